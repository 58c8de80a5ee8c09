/*
 * Declares how the SDK reports to the game and asks for its data, with a fallback that logs the
 * reports and gives fixed answers. QVNSDK::Init keeps one such object, and a later call does not
 * replace it.
 */
#pragma once

#include <string>
#include <vector>

#include "game/sdk/answers/GRewardItem.h"

/// What the SDK asks of the game.
class SDKCallback {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~SDKCallback() = default;

    virtual void OnMailCountChanged(int count) = 0;
    virtual void UseUIMode(int modeId) = 0;
    // Both arguments are references, so an implementation that needs them later must copy them.
    virtual void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& items) = 0;
    virtual std::string GetUserData() = 0;
    virtual void JumpPage(const std::string& data) = 0;
    virtual int GetMaxScore() = 0;
    virtual int GetGameLevel(bool isMax) = 0;
    virtual void ShowTips(const std::string& tip) = 0;
};

/// Stands in when the game gives none; it only writes to the log.
class DefaultSDKCallback : public SDKCallback {
public:
    void OnMailCountChanged(int count) override;
    void UseUIMode(int modeId) override;
    void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& items) override;
    std::string GetUserData() override { return ""; }
    void JumpPage(const std::string& data) override;
    int GetMaxScore() override { return 1; }
    int GetGameLevel(bool /*isMax*/) override { return 1; }
    void ShowTips(const std::string& tip) override;
};
