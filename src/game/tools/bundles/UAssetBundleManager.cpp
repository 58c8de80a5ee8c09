/*
 * Downloads the bundles a server lists and loads assets from the local copies. DownAsset starts
 * DownTime, which compares versions and, if needed, goes on to DownInfo to find bundles without a
 * sound copy; DownItems then fetches them, at once or after a second DownAsset call gives consent.
 * Fetch hands its result over in _fetched, and the steps share errorCount, loadList and the
 * progress counters, so isComplete keeps a second run from starting meanwhile. LoadAsset mounts a
 * bundle and its dependencies on first use.
 */
#include "game/tools/bundles/UAssetBundleManager.h"

#include "engine/bundles/ZipContent.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/services/Device.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Settings.h"
#include "game/sdk/UZentiq.h"
#include "game/tools/TarrowLog.h"

REGISTER_TYPE(UAssetBundleManager);

namespace {

const engine::Setting<std::string> kResourceHost("tools.resourceHost", "");

constexpr const char* kDownloadFailed = "下载出错";
constexpr int kWholeFile = 100;

}  // namespace

void UAssetBundleManager::OnWake() {
    instance = this;
    Object().MakePersistent();
    config = ABConfig::Load();
    if (LoadsFromProject()) {
        editorLoad = GetComponent<IAssetBundleEditorLoad>();
        if (!editorLoad) TarrowLog::Error("ABManager 上需要添加 ABEditorLoad");
    }
    serverPath = ServerPath();
    rootPath = engine::Device::Get().persistentDataPath + "/";
    // GetFilePath needs both config and rootPath, so they are set before the saved list is read.
    CreatInfo();
    isComplete = true;
}

bool UAssetBundleManager::LoadsFromProject() const {
    return engine::Device::Get().isEditor && config.pathType == ABPath::编辑;
}

// Fetch appends the file name directly, so the result has to end in a slash.
std::string UAssetBundleManager::ServerPath() const {
    const engine::Device& device = engine::Device::Get();
    if (device.isEditor && config.pathType == ABPath::测试) {
        return "file://" + engine::path::Parent(device.streamingAssetsPath) + "/Bundle/Release/" + config.version + "/";
    }
    return engine::path::Combine(kResourceHost.Get(), fmt::format("{}/", UZentiq::appId()));
}

// With another configured version, the list and bundles saved under the old prefix are no longer
// found.
std::string UAssetBundleManager::GetFilePath(const std::string& fileName) const {
    return rootPath + config.version + "_" + fileName;
}

void UAssetBundleManager::CreatInfo() {
    engine::FileSystem& files = engine::FileSystem::Get();
    const std::string path = GetFilePath(INFO_NAME);
    // A missing or unreadable list becomes an empty one with version 0.
    LocalInfoData = ABInfoData::Parse(files.FileExists(path) ? files.ReadAll(path) : "").value_or(ABInfoData());
}

std::optional<std::string> UAssetBundleManager::VerifyBytes(std::string_view bytes) {
    verifyCrc = ABEnvelope::SumOf(ABEnvelope::PayloadOf(bytes));
    return ABEnvelope::Unpack(bytes);
}

bool UAssetBundleManager::VerifyBytesAB(std::string_view bytes, std::uint32_t crc) {
    verifyCrc = ABEnvelope::SumOf(bytes);
    // The list holds 32 bits of the sum, so only the low half is compared: 0x100000005 matches 5.
    return static_cast<std::uint32_t>(verifyCrc) == crc;
}

bool UAssetBundleManager::HasSoundCopy(const ABInfoVO& entry) {
    try {
        return VerifyBytesAB(engine::FileSystem::Get().ReadAll(GetFilePath(entry.name)), entry.crc);
    } catch (const engine::FileError&) {
        // A file that cannot be read counts as absent, so DownInfo puts it on the download list.
        return false;
    }
}

bool UAssetBundleManager::Store(const std::string& fileName, std::string_view bytes) {
    const std::string path = GetFilePath(fileName);
    try {
        engine::FileSystem::Get().CreateDirectory(engine::path::Parent(path));
        engine::FileSystem::Get().WriteAtomically(path, bytes);
    } catch (const engine::FileError& error) {
        TarrowLog::Error(error.what());
        return false;
    }
    TarrowLog::Log("SAVE", path);
    return true;
}

int UAssetBundleManager::GetProgress() const {
    if (loadTotal == 0) return 0;
    // Each file counts 100. With two of four done and the third half loaded, the result is (200 +
    // 50) / 4 = 62. A finished request adds nothing, as DownItems adds its share to loadCurr.
    const int running = _request.IsDone() ? 0 : static_cast<int>(_request.Progress() * kWholeFile);
    return std::min(kWholeFile, (loadCurr + running) / loadTotal);
}

void UAssetBundleManager::Complete(bool success, const char* status) {
    if (status) loadLabel = status;
    if (!success) isError = true;
    if (success) loadCurr = loadTotal * kWholeFile;
    // Set before the callback, so that the callback can start a new download.
    isComplete = true;
    mCompleteCallback(success);
}

void UAssetBundleManager::DownAsset(bool down) {
    UAssetBundleManager& self = *instance;
    if (self.LoadsFromProject()) return self.Complete(true);
    // While consent is pending isComplete is still false, and this flag lets the answer through.
    // Exchanging it uses the question up: after a refusal or a lost network, the next call starts
    // again at DownTime.
    const bool consentAsked = std::exchange(self._awaitingConsent, false);
    if (!self.isComplete && !consentAsked) return;
    if (!engine::Web::Get().IsReachable()) return self.Complete(false, "没有网络");
    if (consentAsked && !down) return self.Complete(false);
    self.isComplete = false;
    if (self.LocalInfoData.Count() == 0) self.CreatInfo();
    self.StartRoutine(consentAsked ? self.DownItems() : self.DownTime());
}

engine::Routine UAssetBundleManager::Fetch(std::string fileName, std::string requestError, std::string checkError,
                                           std::optional<std::uint32_t> crc) {
    // Only DownTime resets errorCount, so all files of a run share one budget of ERROR_COUNT_MAX
    // failures.
    for (; errorCount < ERROR_COUNT_MAX; ++errorCount) {
        _request = engine::WebRequest::Get(serverPath + config.version + "_" + fileName);
        AWAIT(_request);
        _fetched = VerifyBytes(_request.Text());
        // The crc covers the unpacked bytes, the same ones that Store writes and HasSoundCopy
        // checks later.
        if (_fetched && (!crc || VerifyBytesAB(*_fetched, *crc))) co_return;
        TarrowLog::Error(_request.Error().empty() ? checkError : requestError);
    }
    // _fetched may still hold bytes that unpacked but failed the crc; callers take an empty value
    // as failure.
    _fetched.reset();
}

engine::Routine UAssetBundleManager::DownTime() {
    loadLabel = "正在连接服务器";
    loadCurr = errorCount = 0;
    loadTotal = 1;
    AWAIT(Fetch(TIME_NAME, "DownTime bytes Error", "DownTime CRC Error"));
    if (!_fetched) co_return Complete(false, kDownloadFailed);

    const std::string online = engine::text::Trim(*_fetched);
    TarrowLog::Log("资源版本", "online", online, "local", std::to_string(LocalInfoData.version));
    const auto isPresent = [this](const ABInfoVO& entry) {
        return engine::FileSystem::Get().FileExists(GetFilePath(entry.name));
    };
    // An equal version is not enough, since a bundle file may have been deleted. Only presence is
    // tested here; LoadBundle checks the contents before mounting.
    if (online == std::to_string(LocalInfoData.version) && std::ranges::all_of(LocalInfoData.infoList, isPresent))
        co_return Complete(true);
    AWAIT(DownInfo());
}

engine::Routine UAssetBundleManager::DownInfo() {
    constexpr int kListShare = 20;
    loadLabel = "正在比较资源列表";
    AWAIT(Fetch(INFO_NAME, "DownInfo bytes Error", "DownInfo CRC Error"));
    // Kept as text so that DownItems can save the list once its bundles are stored. A failed fetch
    // gives an empty text, which ends in the same failure branch as an unreadable list.
    _onlineInfoText = _fetched.value_or("");
    const std::optional<ABInfoData> list = ABInfoData::Parse(_onlineInfoText);
    if (!list) co_return Complete(false, kDownloadFailed);

    onlineInfoData = *list;
    loadList.clear();
    std::uint64_t size = 0;
    for (const ABInfoVO& entry : onlineInfoData.infoList) {
        // loadTotal is 1 here, so this is the percentage itself: for id 2 of four bundles, 20 + 80
        // * 2 / 4 = 60.
        loadCurr = kListShare + (kWholeFile - kListShare) * entry.id / onlineInfoData.Count();
        // Each check reads and sums a whole file, so the work is spread over one frame per bundle.
        AWAIT(engine::NextFrame());
        if (HasSoundCopy(entry)) continue;
        loadList.push_back(entry.id);
        size += entry.size;
    }
    // Without a callback nobody could answer, so even a large download starts unasked. Otherwise
    // the routine ends here, and DownAsset resumes with the loadList built above.
    _awaitingConsent = size >= NET_TIP_SIZE && mNetworkTipCallback;
    if (_awaitingConsent) co_return mNetworkTipCallback();
    AWAIT(DownItems());
}

engine::Routine UAssetBundleManager::DownItems() {
    // Mounted bundles were opened from the paths that are about to be overwritten.
    Unload();
    loadCurr = 0;
    // With nothing to fetch, a total of 0 would hold GetProgress at 0; with 1, Complete brings it
    // to 100.
    loadTotal = std::max(1, static_cast<int>(loadList.size()));
    for (const int id : loadList) {
        const ABInfoVO& entry = onlineInfoData.Item(id);
        loadLabel = fmt::format("正在下载{}/{}", loadCurr / kWholeFile + 1, loadTotal);
        AWAIT(Fetch(entry.name, "DownItem Error", "CRC Error", entry.crc));
        if (!_fetched || !Store(entry.name, *_fetched)) co_return Complete(false, kDownloadFailed);
        loadCurr += kWholeFile;
    }
    // Saved last, so an interrupted run keeps the old list. The next comparison then skips the
    // bundles already stored, because HasSoundCopy accepts them.
    if (!Store(INFO_NAME, _onlineInfoText)) co_return Complete(false, kDownloadFailed);
    // LoadAsset may have mounted bundles during the downloads, and replacing LocalInfoData would
    // lose the pointers needed to unmount them.
    Unload();
    LocalInfoData = onlineInfoData;
    Complete(true);
}

void UAssetBundleManager::Unload() {
    for (ABInfoVO& entry : instance->LocalInfoData.infoList) {
        if (const auto bundle = std::exchange(entry.bundle, nullptr)) engine::Resources::Unmount(*bundle);
    }
}

bool UAssetBundleManager::LoadBundle(ABInfoVO& entry, std::set<int>& visited) {
    // Treating a visited bundle as loaded ends dependency cycles. A failed one is not met again,
    // because the first failure stops the whole walk.
    if (!visited.insert(entry.id).second) return true;
    // Dependencies are mounted before the bundle that needs them.
    if (!std::ranges::all_of(entry.dep, [&](int id) { return LoadBundle(LocalInfoData.Item(id), visited); }))
        return false;
    if (entry.bundle) return true;
    if (!HasSoundCopy(entry)) {
        TarrowLog::Error("CRC Error", entry.name);
        return false;
    }
    entry.bundle = std::make_shared<engine::ZipContent>(GetFilePath(entry.name));
    engine::Resources::MountBeneath(entry.bundle);
    return true;
}

engine::Authored* UAssetBundleManager::LoadAsset(const std::string& path, const engine::Kind& kind) {
    if (LoadsFromProject()) return editorLoad->LoadAsset(path);
    if (LocalInfoData.Count() == 0) CreatInfo();
    // The folder of the path names the bundle: "UI/Icons/Coin" is looked for in "ui/icons".
    ABInfoVO* entry = LocalInfoData.TryGetValue(engine::path::Parent(path));
    std::set<int> visited;
    if (!entry || !LoadBundle(*entry, visited)) return nullptr;

    // Case, folder and extension are ignored, so "Coin" matches "icons/coin.png"; the first match
    // in the bundle wins.
    const auto assetName = [](const std::string& file) {
        const std::string name = engine::text::ToLower(engine::path::FileName(file));
        return name.substr(0, name.rfind('.'));
    };
    for (const std::string& file : entry->bundle->Files()) {
        if (assetName(file) == assetName(path)) return engine::Resources::Load(file, kind);
    }
    return nullptr;
}
