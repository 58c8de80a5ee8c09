#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "game/sdk/channels/SdkJavaClass.h"

/// A back end of the rank module. Each request answers whether it was handed on; its answer comes later, as a message
/// to the facades on the SDK's answer object.
class ICommonRank {
public:
    virtual ~ICommonRank() = default;

    virtual bool SetPvpArchive(const std::string& jsonData) = 0;
    virtual bool GetPvpArchive(const std::string& rank_type) = 0;
    virtual bool GetPvpRank(const std::string& rank_type, int startRank, int endRank, bool getOldRank) = 0;
    virtual bool SetPvpRank(const std::string& rank_type, float scoreChange) = 0;
    virtual bool GetPvpRival(const std::string& rank_type, const std::string& fuid) = 0;
    virtual bool GetPvpUserList(const std::string& rank_type, float score) = 0;
    virtual bool getCommonPVPData(const std::string& action, const std::string& param) = 0;
    virtual bool SetRanks(const std::string& rank_type, float score, float score_ext,
                          const std::string& blackExtRulesJson) = 0;
    virtual bool GetRanks(const std::string& rank_type, int limit, const std::string& blackExtRulesJson) = 0;
};

/// Calls the static methods of the SDK's Java class; refuses everything while the class is missing.
class UCommonPVP_AND : public ICommonRank {
public:
    explicit UCommonPVP_AND(const std::string& javaClass) { mJavaClass.Load(javaClass); }

    bool SetPvpArchive(const std::string& jsonData) override;
    bool GetPvpArchive(const std::string& rank_type) override;
    bool GetPvpRank(const std::string& rank_type, int startRank, int endRank, bool getOldRank) override;
    bool SetPvpRank(const std::string& rank_type, float scoreChange) override;
    bool GetPvpRival(const std::string& rank_type, const std::string& fuid) override;
    bool GetPvpUserList(const std::string& rank_type, float score) override;
    bool getCommonPVPData(const std::string& action, const std::string& param) override;
    bool SetRanks(const std::string& rank_type, float score, float score_ext,
                  const std::string& blackExtRulesJson) override;
    bool GetRanks(const std::string& rank_type, int limit, const std::string& blackExtRulesJson) override;

protected:
    template <class... Args>
    bool Send(const std::string& method, Args&&... args) {
        if (!mJavaClass) return false;
        mJavaClass.Call(method, std::forward<Args>(args)...);
        return true;
    }

    SdkJavaClass mJavaClass;
};

/// The publisher's rank service on Android, which has no generic action channel.
class UCommonPVP_GP : public UCommonPVP_AND {
public:
    UCommonPVP_GP() : UCommonPVP_AND("account.RankAPI") {}
    bool getCommonPVPData(const std::string& action, const std::string& param) override;
};

/// The editor's back end: every request goes to the editor's test hook, which answers the facades directly.
class UCommonPVP_Editor : public ICommonRank {
public:
    bool SetPvpArchive(const std::string& jsonData) override;
    bool GetPvpArchive(const std::string& rank_type) override;
    bool GetPvpRank(const std::string& rank_type, int startRank, int endRank, bool getOldRank) override;
    bool SetPvpRank(const std::string& rank_type, float scoreChange) override;
    bool GetPvpRival(const std::string& rank_type, const std::string& fuid) override;
    bool GetPvpUserList(const std::string& rank_type, float score) override;
    bool getCommonPVPData(const std::string& action, const std::string& param) override;
    bool SetRanks(const std::string& rank_type, float score, float score_ext,
                  const std::string& blackExtRulesJson) override;
    bool GetRanks(const std::string& rank_type, int limit, const std::string& blackExtRulesJson) override;
};

NAMED_ENUM(UPlatType, GP = 0, IOS = 1, CN = 2);

/// Chooses the rank module's back end once per process.
struct URankModuleHelper {
    static ICommonRank& getImpl();
    /// Lets a test start from no back end again.
    static void Reset() { mCommonPVP.reset(); }

    static inline std::unique_ptr<ICommonRank> mCommonPVP;
    static inline UPlatType mPlat = UPlatType::GP;
};

struct URankModule_Version {
    static constexpr int version = 5;
    static constexpr const char* channel = "GP";
};
