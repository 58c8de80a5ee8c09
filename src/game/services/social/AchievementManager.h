#pragma once

#include "engine/scene/Component.h"
#include "game/content/levels/LevelData.h"

class ItemData;
class RegionData;
class WeaponData;

namespace Social {

/// Turns the player's progress into achievement progress on the platform's game service. Everything is computed
/// from the profile, and reported only while a player is signed in.
class AchievementManager : public engine::Component {
public:
    NESTED_ENUM(AchievementType, Get20headshots, Get50headshots, Get100headshots, GetDoubleKill, GetTripleKill,
                CompleteCity1, CompleteCity2, CompleteCity3, BuySecondSniper, BuyAnAssaultRifle, BuyAShotgun,
                BuyAPistol, FullUpgradeAWeapon, GetAllWeapons);

    struct Achievement {
        static void Reflect(engine::Type<Achievement>& type);

        /// The identifier that the platform's game service knows it by.
        const std::string& AchievementId() const { return _idGooglePlay; }
        AchievementType GetAchievementType() const { return _achievementType; }

        std::string _idGameCenter;
        std::string _idGooglePlay;
        AchievementType _achievementType{};
    };

    static void Reflect(engine::Type<AchievementManager>& type);

    /// After each of the player's shots, with the people it killed.
    void RegisterKills(int killcount);
    /// The per cent is not capped.
    void RegisterAchievement(AchievementType achievementType, float percent = 100);
    void CheckLevels();
    void CheckWeapons();
    void Refresh();

    void OnHeadShotScored(int numberOfHeadShots);
    void OnLevelCompleted(engine::Ref<RegionData> region, LevelData::Type levelType, engine::Ref<LevelData> levelData);
    void OnInventoryChanged(engine::Ref<ItemData> item, int oldAmount, int newAmount);
    void OnItemUpgradeChanged(engine::Ref<ItemData> item, std::string upgradeType, int oldLevel, int newLevel);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void CheckOwnedWeapon(const WeaponData& weapon);
    void CheckFullyUpgraded(const WeaponData* weapon);

    /// It does not count as a second sniper rifle.
    engine::Ref<WeaponData> _firstWeapon;
    std::vector<Achievement> _achievements;
};

}  // namespace Social
