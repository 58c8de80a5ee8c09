#pragma once

#include "engine/scene/Component.h"
#include "game/sdk/SdkCallbacks.h"

class SDKCallbackInf;

/// The receiver "SDKLinkUI": rewards, mail, ranks, missed orders and refused permissions from the Java side.
class SDKLinkUI : public engine::Component {
public:
    static constexpr const char* ObjectName = "SDKLinkUI";

    static void Reflect(engine::Type<SDKLinkUI>& type);
    static engine::Ref<SDKLinkUI> Instance();

    void giveUserReward(const std::string& data);
    void reduceUserItems(const std::string& items);
    void getNeverReadMailNum();
    void OnUploadRankScoreResultReceiver(const std::string& data) { uploadRankCB(data); }
    void OnGetRankDataResultReceiver(const std::string& data) { getRanksDataCB(data); }
    void QVNMissionOrders(const std::string& data);
    void RefuseStoragePermission();

    TextCallback uploadRankCB;
    TextCallback getRanksDataCB;

protected:
    void OnWake() override;

private:
    engine::Ref<SDKCallbackInf> Inf();

    engine::Ref<SDKCallbackInf> _inf;
    /// Found in the scene on first use, and kept.
    static inline engine::Ref<SDKLinkUI> _instance;
};
