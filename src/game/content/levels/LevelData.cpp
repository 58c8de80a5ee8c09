/*
 * Keeps the progress of one mission and announces its results. SetPlace must supply a region
 * before Start or BaseSceneName, which both dereference it. Start, Win and Fail update the
 * counters and raise the events through which a LevelList follows its levels. Load and Save carry
 * the lasting counters, while recent fails and recent hits last only for the run.
 */
#include "game/content/levels/LevelData.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/TestController.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/levels/RegionData.h"

void LevelData::Reflect(engine::Type<LevelData>& type) {
    type.Field("UniqueId", &LevelData::_uniqueId);
}

void LevelData::SetPlace(engine::Ref<RegionData> region, Type levelType, int number) {
    _region = region;
    _levelType = levelType;
    _number = number;
}

std::string LevelData::Title() {
    return engine::Localization::Get(MissionCode() + "Title");
}

std::string LevelData::BriefMenus() {
    return engine::Localization::Get(MissionCode() + "BriefFull");
}

std::string LevelData::BaseSceneName() const {
    return _region->SceneName();
}

// An empty list means that no category is preferred, so the answer is false for any weapon.
bool LevelData::HasRecommendedWeaponCategory(WeaponCategory category) {
    const std::vector<WeaponCategory> allowed = AllowedWeaponCategories();
    return !allowed.empty() && !Utils::Contains(allowed, category);
}

// Only coins take coinShare; diamonds take just their own multiplier, and energy passes unchanged.
// With a multiplier of 1, 99 coins at 0.8 make 79.2, paid as 79.
RewardsData::Info LevelData::ReducedReward(const RewardsData::Info& authored, int defaultXP, float coinShare) {
    const float soft = static_cast<float>(authored.SoftCurrency()) * TestController::SoftMul() * coinShare;
    const float hard = static_cast<float>(authored.HardCurrency()) * TestController::HardMul();
    return {engine::TruncateToInt(soft), engine::TruncateToInt(hard), authored.Energy(),
            authored.XP() != 0 ? authored.XP() : defaultXP};
}

// Only the step from current to not current clears the fails, so marking a current level again
// keeps them.
void LevelData::SetIsCurrent(bool isCurrent) {
    if (_isCurrent && !isCurrent) ResetRecentFails();
    _isCurrent = isCurrent;
}

void LevelData::Start() {
    ++_numberOfStarts;
    _region->OnLevelPlayed(this);
}

// WillWin comes first so that its listeners can still tell a first win from a replay. Levels that
// are neither progress nor PVP levels are never marked completed here. When Completed is raised
// the flag and the attempts are up to date but the win is not yet counted; Won sees everything
// updated.
void LevelData::Win() {
    WillWin();
    if (IsProgressLevel() || _levelType == Type::PVP) {
        const bool wasCompleted = std::exchange(_isCompleted, true);
        _numberOfAttempts = _numberOfStarts;
        if (!wasCompleted) Completed();
    }
    ++_numberOfWins;
    ResetRecentFails();
    Won();
}

void LevelData::Fail() {
    ++_numberOfRecentFails;
    ++_numberOfFails;
    Failed();
}

void LevelData::Load(const Framework::SaveValue& save, const Framework::SaveDocument&) {
    if (!save.IsObject()) return;
    _isCompleted = save[SaveTag::Completed].ToBool() || TestController::Switches().beUnlockAllLevel;
    _numberOfWins = save[SaveTag::NumberOfWins].ToInt();
    _numberOfFails = save[SaveTag::NumberOfFails].ToInt();
    // Without a saved number of starts, the wins stand in for it: 3 wins load as 3 starts. This
    // and the next default rely on the fields read above them.
    _numberOfStarts = save.Entries().Get(SaveTag::NumberOfStarts, _numberOfWins).ToInt();
    _numberOfAttempts = save.Entries().Get(SaveTag::NumberOfAttempts, _isCompleted ? 1 : 0).ToInt();
}

Framework::SaveValue LevelData::Save(const Framework::SaveDocument&) {
    Framework::SaveObject save;
    save.Set(SaveTag::UniqueId, _uniqueId);
    save.Set(SaveTag::Completed, _isCompleted);
    save.Set(SaveTag::NumberOfWins, _numberOfWins);
    save.Set(SaveTag::NumberOfFails, _numberOfFails);
    save.Set(SaveTag::NumberOfStarts, _numberOfStarts);
    save.Set(SaveTag::NumberOfAttempts, _numberOfAttempts);
    return save;
}

// Takes the level out of its list and drops the handlers, among them those by which a LevelList
// captured itself.
void LevelData::OnDisable() {
    SetPlace(nullptr, _levelType, -1);
    for (engine::Event<>* event : {&WillWin, &Completed, &Won, &Failed}) event->Clear();
    _isCompleted = false;
    _numberOfStarts = _numberOfWins = _numberOfFails = _numberOfAttempts = _numberOfRecentFails = 0;
    _recentHeadshots = _recentHeartshots = 0;
}
