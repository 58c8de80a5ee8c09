/*
 * Maps each outcome of an ad to a success flag and an AdPlayResultCode, then hands both to
 * OnResultEvt along with the ad type. Whoever creates the object must subscribe to the event
 * before giving its name to Java. The object does not limit the number of answers; that is up to
 * the subscriber.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/sdk/channels/ads/AdRecords.h"

/// Receives the answers to one ad call. Each message carries the ad's PushType as a number, and two of them
/// "_" and an amount; a malformed one is dropped.
class QzvAdResultCallback : public engine::Component {
public:
    static void Reflect(engine::Type<QzvAdResultCallback>& type);

    void OnSuccess(const std::string& data) { Report("OnSuccess", true, AdPlayResultCode::成功, data); }
    // A VIP skip counts as success, so only the code tells it from an ad that was played.
    void OnVIPSkip(const std::string& data) { Report("OnSuccess", true, AdPlayResultCode::VIP跳过, data); }
    void OnFail(const std::string& data) { Report("OnFail", false, AdPlayResultCode::未知, data); }
    void OnSkip(const std::string& data) { Report("OnSkip", false, AdPlayResultCode::跳过, data); }
    void OnNoData(const std::string& data) { Report("OnNoData", false, AdPlayResultCode::无数据, data); }
    void OnPlaying(const std::string& data) { Report("OnPlaying", false, AdPlayResultCode::其他广告播放中, data); }
    void OnLimit(const std::string& data) { Report("OnLimit", false, AdPlayResultCode::上限, data); }
    void OnCD(const std::string& data) { ReportAmount("OnCD:", false, AdPlayResultCode::CD, data); }
    // The reward shares the code 成功 with OnSuccess. The subscriber tells them apart by the type
    // and the amount.
    void OnQVNWallReward(const std::string& data) {
        ReportAmount("OnQVNWallReward:", true, AdPlayResultCode::成功, data);
    }
    static std::string toString();

    // The float is the amount from OnCD and OnQVNWallReward, and 0 for the other messages.
    engine::Callback<bool, PushType, AdPlayResultCode, float> OnResultEvt;

private:
    void Report(std::string_view label, bool result, AdPlayResultCode code, const std::string& data) const;
    void ReportAmount(std::string_view label, bool result, AdPlayResultCode code, const std::string& data) const;
};
