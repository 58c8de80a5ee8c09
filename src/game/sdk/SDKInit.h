#pragma once

#include "engine/scene/Component.h"
#include "game/sdk/channels/payment/SkuDetails.h"

/// Joins the game to the SDK layer: installs the game's data bridge and texts, takes the server's parameters, fetches
/// the store's prices and sends the game's statistics events.
class SDKInit : public engine::Component {
public:
    /// A price label for the editor.
    struct TestGoogleCharges {
        static void Reflect(engine::Type<TestGoogleCharges>& type);

        int chargeId = 0;
        std::string price;
    };

    /// The first-play funnel is still running.
    static inline bool beSendEnterGameLog = true;
    /// Set when the VIP pack is opened.
    static inline bool HasVIP = false;
    /// Once a process: the store's product details were asked for, and the daily pushes were scheduled.
    static inline bool beLoadGoogleCharges = false;
    static inline bool bePurmart = false;

    static void Reflect(engine::Type<SDKInit>& type);
    static engine::Ref<SDKInit> Instance() { return _instance; }

    const std::string& CommentCount() const { return commentCount; }
    static bool BeOpenVideo() { return false; }
    static bool KillEffectShowEnable();
    bool BeUseGoogleCharges() const;
    /// The store's label, such as "USD 4.99", or else the pay table's bare amount. Empty for an unknown charge.
    static std::string GetChargePrice(int chargeId);

    /// A step of the first-play funnel, from 1 (start-up) to 8 (the first mission begins). `end` closes it for good.
    static void SendEnterGameLog(int step, bool end = false);
    /// A step of loading a level.
    static void SendDownLoadBundleLog(int step);
    static void SendFBEventByLevel();
    static void SendFBEventByVideo();
    static void SendFBEventByPay(int charge);
    static void SendPVPGrade();
    static void SendExitGameLog();
    static void ShowCommentCount() {}

    engine::Event<> OnGetPackageListData;
    std::string GameVersion;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnPackageList();
    void ReadParameters();
    void OnChargesDetail(const std::optional<SkuDetailsMap>& details);
    std::optional<std::string> StorePrice(int chargeId) const;

    static constexpr std::string_view FunnelEndedKey = "BeEnterGameEnd";
    static inline engine::Ref<SDKInit> _instance;

    float DelayGetPackageData = 2;
    bool beTestUseGoogleCharges = false;
    std::vector<TestGoogleCharges> _testGoogleCharges;

    float curWaitTime = 0;
    bool hasGetPackageData = false;
    std::string commentCount = "0";
    int videoCoins = -1;
    int videoDiamonds = -1;
    bool _killEffectShow = false;
    bool _beUseGoogleCharges = false;
    SkuDetailsMap googleChargesDetail;
};
