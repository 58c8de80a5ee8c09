/*
 * Stands in for the platform account in the editor, so that screens which wait for an answer can
 * go on without Java. Most requests run their callback before they return, so callers must have
 * their state ready before they ask. The nickname update is the exception: it is sent out, and its
 * answer comes through mUpdateNicknameCallback.
 */
#pragma once

#include "game/sdk/channels/account/IUser.h"

/// The editor's account: fixed answers, given at once.
class User_Editor : public QVNSDKUSER::IUser {
public:
    using IUser::getCDKey;

    std::string getNickName() override { return "pc"; }
    std::string getChannelId() override { return "9999999"; }
    void updateUserInfo(const std::string& nickname, const std::string& phone) override;
    std::string getUid() override { return "123456789"; }
    // The same answer as for a refused code, so no rewards can be tried this way.
    void getCDKey(const std::string&, GiftCodeCallback callback) override { callback("", {}); }
    int getNeverReadMailNum() override { return 1; }
    std::string getHelp() override { return "help_pc"; }
    std::string getAbout() override { return "about_pc"; }
    void sendGameRequest(const std::string&, IntCallback callback) override { callback(1); }
    void shareFackbook(BoolCallback result, const std::string&) override { result(true); }
    bool isInstallFB() override { return true; }
    void uploadRankScore(int, TextCallback callback) override { callback(""); }
    void getRankData(TextCallback callback) override { callback(""); }
    // No value means that there is no offer.
    void getDynamicChargeConfig(DynamicChargeCallback callback) override { callback(std::nullopt); }
    std::string getCountry() override { return "CN"; }
};
