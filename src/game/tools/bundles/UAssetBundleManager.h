#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "engine/services/Web.h"
#include "game/tools/bundles/ABConfig.h"
#include "game/tools/bundles/ABInfoData.h"

/// Loads an asset straight from the project, in the editor.
class IAssetBundleEditorLoad {
public:
    virtual ~IAssetBundleEditorLoad() = default;

    virtual engine::Ref<engine::Authored> LoadAsset(const std::string& path) = 0;
};

/// Keeps local copies of a set of bundles in step with a server, and loads assets from them. The new list is stored
/// only after its last bundle, so an interrupted update is taken up again.
class UAssetBundleManager : public engine::Component {
public:
    static constexpr const char* INFO_NAME = "info";
    static constexpr const char* TIME_NAME = "time";
    static constexpr int ERROR_COUNT_MAX = 8;
    /// From this summed size on, the player is asked first.
    static constexpr std::uint64_t NET_TIP_SIZE = 2;

    /// Starts an update; or, after the network tip, goes on with it or gives it up.
    static void DownAsset(bool down = true);
    /// `path` is the bundle's name, "/" and the asset's. Empty when either is missing or damaged.
    template <class T>
    static engine::Ref<T> GetAsset(const std::string& path) {
        return dynamic_cast<T*>(instance->LoadAsset(path, engine::Kind::Of<T>()));
    }
    static void Unload();
    static void InitAB() { instance->isComplete = true; }
    static void SetCompleteCallback(engine::Callback<bool> callback) {
        instance->mCompleteCallback = std::move(callback);
    }
    /// Called on every frame with the per cent done and a status text.
    static void SetProgressCallback(engine::Callback<int, const std::string&> callback) {
        instance->mProgressCallback = std::move(callback);
    }
    static void SetNetworkTipCallback(engine::Callback<> callback) {
        instance->mNetworkTipCallback = std::move(callback);
    }

    /// The content of a fetched file, or nothing when its sum is wrong or it does not unpack.
    std::optional<std::string> VerifyBytes(std::string_view bytes);
    bool VerifyBytesAB(std::string_view bytes, std::uint32_t crc);
    std::string GetFilePath(const std::string& fileName) const;
    int GetProgress() const;
    /// Whether the last run ended without its files.
    bool IsError() const { return isError; }

protected:
    void OnWake() override;
    void OnFrame() override { mProgressCallback(GetProgress(), loadLabel); }

private:
    bool LoadsFromProject() const;
    std::string ServerPath() const;
    void CreatInfo();
    bool HasSoundCopy(const ABInfoVO& entry);
    bool Store(const std::string& fileName, std::string_view bytes);
    void Complete(bool success, const char* status = nullptr);

    /// Leaves the content in `_fetched`, or nothing once the run has had too many errors.
    engine::Routine Fetch(std::string fileName, std::string requestError, std::string checkError,
                          std::optional<std::uint32_t> crc = {});
    engine::Routine DownTime();
    engine::Routine DownInfo();
    engine::Routine DownItems();

    engine::Authored* LoadAsset(const std::string& path, const engine::Kind& kind);
    bool LoadBundle(ABInfoVO& entry, std::set<int>& visited);

    static inline engine::Ref<UAssetBundleManager> instance;

    ABConfig config;
    ABInfoData LocalInfoData;
    ABInfoData onlineInfoData;
    std::string _onlineInfoText;
    std::vector<int> loadList;
    engine::WebRequest _request;
    std::optional<std::string> _fetched;
    int loadCurr = 0;
    int loadTotal = 0;
    int errorCount = 0;
    std::string loadLabel;
    bool isComplete = false;
    bool isError = false;
    /// The last sum computed over a file's bytes.
    std::uint64_t verifyCrc = 0;
    /// Where files are fetched from and kept; set on waking.
    std::string serverPath;
    std::string rootPath;
    bool _awaitingConsent = false;
    engine::Ref<IAssetBundleEditorLoad> editorLoad;
    engine::Callback<> mNetworkTipCallback;
    engine::Callback<bool> mCompleteCallback;
    engine::Callback<int, const std::string&> mProgressCallback;
};
