/*
 * Answers questions about a card's targets and saves their progress. Lookups scan the target list
 * in order and return null when nothing matches. Download state and requests are passed straight
 * to the app's bundles, with the card itself as the key. Saving delegates to the targets, each
 * stored under its unique id.
 */
#include "game/events/wanted/WantedCardData.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/levels/RegionData.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/Bundles.h"
#include "game/events/wanted/WantedTargetData.h"

namespace Wanted {

REGISTER_TYPE(WantedCardData);

void WantedCardData::Reflect(engine::Type<WantedCardData>& type) {
    type.Field("_title", &WantedCardData::_title)
        .Field("_description", &WantedCardData::_description)
        .Field("_targets", &WantedCardData::_targets)
        .Field("_regions", &WantedCardData::_regions)
        .Field("_prize", &WantedCardData::_prize);
}

// The field holds a localization key, which is resolved on each call and not cached.
std::string WantedCardData::Title() const {
    return engine::Localization::Get(_title);
}

std::string WantedCardData::Description() const {
    return engine::Localization::Get(_description);
}

// Bosses are passed over whether eliminated or not. A card with no targets, or with bosses alone,
// counts as unlocked.
bool WantedCardData::BossUnlocked() const {
    return std::ranges::all_of(_targets, [](const auto& target) { return target->Eliminated() || target->IsBoss(); });
}

// If several targets are marked as boss, the first in the list is returned.
engine::Ref<WantedTargetData> WantedCardData::BossData() const {
    const auto boss = std::ranges::find_if(_targets, [](const auto& target) { return target->IsBoss(); });
    return boss == _targets.end() ? nullptr : *boss;
}

engine::Ref<WantedTargetData> WantedCardData::TargetById(const std::string& id) const {
    const auto found = std::ranges::find_if(_targets, [&](const auto& target) { return target->UniqueId() == id; });
    return found == _targets.end() ? nullptr : *found;
}

bool WantedCardData::IsReady() const {
    return App::GetBundles()->IsMostWantedReady(this);
}

bool WantedCardData::IsCached() const {
    return App::GetBundles()->IsMostWantedCached(this);
}

void WantedCardData::Request() const {
    App::GetBundles()->RequestMostWanted(this);
}

void WantedCardData::Cache() const {
    App::GetBundles()->CacheMostWanted(this);
}

Framework::SaveValue WantedCardData::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject save;
    // Keying by id instead of position lets targets be reordered without mixing up their progress.
    // The ids must therefore differ within a card and stay the same between saves.
    for (const auto& target : _targets) save.Set(target->UniqueId(), target->Save(document));
    return save;
}

void WantedCardData::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    for (const auto& target : _targets) {
        if (save.Has(target->UniqueId())) target->Load(save[target->UniqueId()], document);
    }
}

}  // namespace Wanted
