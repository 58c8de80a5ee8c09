/*
 * Paces unasked offers through PushControl, with ShowGiftsBox beside it for the gift pushes named
 * in a server's text. In PushControl the Can, Check and Has queries are const and the recording is
 * left to separate Set calls, so asking whether an offer may appear does not by itself mark it as
 * shown. Both classes are scene components reached through a static reference, and they share no
 * state with each other.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/content/levels/LevelData.h"

/// Decides whether an offer that nobody asked for may pop now: the weapon offers after a lost or won mission, the
/// weapon push dialog, the gift pushes of the map and the start, mid-game, sniper and VIP packs. Each place
/// ("region_level_type") pushes each weapon offer at most once.
class PushControl : public engine::Component {
public:
    static engine::Ref<PushControl> Instance() { return _instance; }

    int WeaponOfferByLoseLastTime() const { return _weaponOfferByLoseLastTime; }
    void SetWeaponOfferByLoseLastTime(int missions) { _weaponOfferByLoseLastTime = missions; }

    bool CanShowWeaponOfferPop() const;
    bool CanShowWeaponOfferPopByWin() const;
    bool CanShowWeaponPushDialogPop() const;
    bool CanShowStartPack() const;
    bool CanShowMidPackage() const;
    bool CanShowPushGiftSniperPackage() const;
    bool CanShowPushGiftSniperPackage2() const;
    bool beHasPuspVipByCity1() const;
    void SetbeHasPuspVipByCity1(bool value);
    bool beHasPuspVipByCity2() const;
    void SetbeHasPuspVipByCity2(bool value);

    bool CheckHasPushWeaponOffer(int regionI, int levelI, LevelData::Type type) const;
    bool CheckHasPushWeaponOfferByWin(int regionI, int levelI, LevelData::Type type) const;
    bool CheckHasWeaponPushDialog(int regionI, int levelI, LevelData::Type type) const;
    void SetPushWeaponOffer(int regionI, int levelI, LevelData::Type type);
    void SetPushWeaponOfferByWin(int regionI, int levelI, LevelData::Type type);
    void SetWeaponPushDialog(int regionI, int levelI, LevelData::Type type);
    void SetShowStartPack();
    void SetShowMidPackage();
    // Keyed by region and level alone, so unlike the weapon checks above it cannot tell apart two
    // missions that differ only in type.
    bool CheckPushGiftByRegionLevel(int regionId, int level) const;
    void SetPushGiftByRegionLevel(int regionId, int level);

    int PushStartPackage() const;
    bool HasPushStartPackage() const;
    int PushMidPackageTime() const;
    bool HasPushMidPackage() const;
    bool HasPushGiftSniperPackage() const;
    void SetHasPushGiftSniperPackage(bool value);
    bool HasPushGiftSniperPackage2() const;
    void SetHasPushGiftSniperPackage2(bool value);
    int WeaponOfferPopTimes() const;
    int WeaponOfferPopTimesByWin() const;
    int WeaponPushDialogTimes() const;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void ResetDaily(engine::DateTime now);
    bool CanShowSniperPackage(const char* pushedKey, int regionNumber) const;

    static inline engine::Ref<PushControl> _instance;

    // Starts at -1 rather than 0, so a counter nobody has set yet can be told from one set to zero
    // missions.
    int _weaponOfferByLoseLastTime = -1;
    // One list for each kind of push, so a place recorded for a lost mission can still push its
    // offer for a won one.
    std::vector<std::string> WeaponOfferLevels, WeaponOfferLevelsByWin, WeaponPushDialogLevels;
    engine::DateTime _nextDateTime;
    bool checkNextDay = false;
};

NAMED_ENUM(GiftPushType, None, Gift1, Gift2, Gift3, Gift4, Gift5, Gift6, Gift7, Gift8, Gift9, Gift10, Gift11);
NAMED_ENUM(GiftPushPath, None, 每日登陆界面关闭, 选择队长界面, 组成战队界面, 地图界面, 结算界面);

/// Reads a server's list of gift pushes ("type_path_percent_times", joined by ","). Nothing delivers one yet, and no
/// push is ever shown from it.
class ShowGiftsBox : public engine::Component {
public:
    struct ShowGiftAttr {
        GiftPushType type = GiftPushType::None;
        GiftPushPath path = GiftPushPath::None;
        int giftPercent = 0;
        int showTimes = 0;
    };

    static void Reflect(engine::Type<ShowGiftsBox>& type);
    // Holds no component until OnWake has run, so code that can run earlier must check the result.
    static engine::Ref<ShowGiftsBox> instance() { return _instance; }

    void ReadShowGiftsBoxData(const std::string& data);
    void SetShowGiftAttr(const std::string& str);
    // Returns its own copy, which stays valid when the list is read again, while ShowGiftAttrs
    // hands out a reference to the live list.
    std::vector<ShowGiftAttr> GetShowGiftAttrs(GiftPushPath path) const;
    bool ShowPushGift(GiftPushPath path) const;
    void ShowGiftPanel(GiftPushType) const {}
    void Read() {}
    const std::vector<ShowGiftAttr>& ShowGiftAttrs() const { return showGiftAttrs; }

protected:
    // The component that wakes last wins: a second one in the scene replaces the first as the
    // shared instance.
    void OnWake() override { _instance = this; }

private:
    static inline engine::Ref<ShowGiftsBox> _instance;

    bool beTest = false;
    std::string testGift;
    std::vector<ShowGiftAttr> showGiftAttrs;
};
