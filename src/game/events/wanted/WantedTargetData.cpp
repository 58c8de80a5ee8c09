/*
 * Works out what the player may know of a target, and how likely it is to turn up, from the number
 * of investigation steps done. Hints, photo, chance and next step time all read that number
 * through InvestigationLevel, so an elimination counts for each of them as every step done. The
 * finished steps are the first entries of the list, and the next one sits at the index equal to
 * the level.
 */
#include "game/events/wanted/WantedTargetData.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/delivery/Bundles.h"
#include "game/events/wanted/WantedControl.h"

namespace Wanted {

REGISTER_TYPE(WantedTargetData);

void WantedTargetData::Investigation::Reflect(engine::Type<Investigation>& type) {
    type.Field("_targetHintText", &Investigation::_targetHintText)
        .Field("_targetShowChance", &Investigation::_targetShowChance)
        .Field("_investigationTime", &Investigation::_investigationTime)
        .Field("_revealPhoto", &Investigation::_revealPhoto);
}

std::string WantedTargetData::Investigation::TargetHintText() const {
    return engine::Localization::Get(_targetHintText);
}

void WantedTargetData::Reflect(engine::Type<WantedTargetData>& type) {
    using Self = WantedTargetData;
    type.Field("_name", &Self::_name)
        .Field("_uniqueId", &Self::_uniqueId)
        .Field("_isBoss", &Self::_isBoss)
        .Field("_investigations", &Self::_investigations)
        .Field("_startingShowChance", &Self::_startingShowChance)
        .Field("_includeInBuild", &Self::_includeInBuild)
        .Field("_characterPrefabName", &Self::_characterPrefabName)
        .Field("_photoName", &Self::_photoName)
        .Field("_photoLockedName", &Self::_photoLockedName);
}

std::string WantedTargetData::Name() const {
    return engine::Localization::Get(_name);
}

int WantedTargetData::InvestigationLevel() const {
    // The field is left alone by an elimination: with 3 steps and 1 done, this returns 3 while
    // _investigationLevel still holds 1.
    return _eliminated ? InvestigationCount() : _investigationLevel;
}

void WantedTargetData::SetInvestigationLevel(int level) {
    // The other methods index the steps by this level without checks of their own. With 3 steps, 5
    // becomes 3 and -1 becomes 0, also for a level read from a save.
    _investigationLevel = std::clamp(level, 0, InvestigationCount());
}

float WantedTargetData::NextInvestigationTime() const {
    const int level = InvestigationLevel();
    return level < InvestigationCount() ? _investigations[level].InvestigationTime() : 0.0f;
}

float WantedTargetData::ShowChance() const {
    const int level = InvestigationLevel();
    // The chance gained by a step sits one index below the level: level 2 reads index 1, and level
    // 0 has no finished step to ask.
    return level == 0 ? _startingShowChance : _investigations.at(level - 1).TargetShowChance();
}

std::vector<std::string> WantedTargetData::Hints() const {
    std::vector<std::string> hints;
    hints.reserve(std::max(InvestigationLevel(), 0));
    for (int step = 0; step < InvestigationLevel(); ++step) hints.push_back(_investigations[step].TargetHintText());
    return hints;
}

bool WantedTargetData::PhotoRevealed() const {
    // Looks at finished steps alone, so a photo revealed by the second step stays locked at level
    // 1. At level 0 the range is empty and the answer is false.
    return std::any_of(_investigations.begin(), _investigations.begin() + InvestigationLevel(),
                       [](const Investigation& step) { return step.RevealPhoto(); });
}

engine::Ref<engine::Texture> WantedTargetData::GetPhoto() const {
    return App::GetBundles()->LoadAsset<engine::Texture>(_photoName);
}

engine::Ref<engine::Texture> WantedTargetData::GetPhotoLocked() const {
    return App::GetBundles()->LoadAsset<engine::Texture>(_photoLockedName);
}

engine::Ref<engine::SceneObject> WantedTargetData::CharacterPrefab() const {
    if (_includeInBuild) return engine::Resources::Load<engine::SceneObject>(_characterPrefabName);
    return App::GetBundles()->LoadAsset<engine::SceneObject>(_characterPrefabName);
}

void WantedTargetData::Eliminate() {
    _eliminated = true;
    // The flag is set first, so the board is told of a target that already counts as eliminated.
    App::GetWantedControl()->NotifyEliminated(this);
}

Framework::SaveValue WantedTargetData::Save(const Framework::SaveDocument&) {
    Framework::SaveObject save;
    save.Set(SaveTag::InvestigationLevel, InvestigationLevel());
    save.Set(SaveTag::Eliminated, _eliminated);
    return save;
}

void WantedTargetData::Load(const Framework::SaveValue& save, const Framework::SaveDocument&) {
    if (save.Has(SaveTag::InvestigationLevel)) SetInvestigationLevel(save[SaveTag::InvestigationLevel].ToInt());
    if (save.Has(SaveTag::Eliminated)) _eliminated = save[SaveTag::Eliminated].ToBool();
}

// Progress is held in the asset object itself, beside its authored fields, so it is put back to
// the starting state here.
void WantedTargetData::OnDisable() {
    _investigationLevel = 0;
    _eliminated = false;
}

}  // namespace Wanted
