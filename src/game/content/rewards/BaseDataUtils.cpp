/*
 * Raises coin amounts by the special levels won so far, and adds reward lines to the player's item
 * counts one by one.
 */
#include "game/content/rewards/BaseDataUtils.h"

#include "engine/core/Math.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/tools/UDataSupport.h"

namespace {

constexpr float kGrowthPerSpecialLevel = 0.1f;

}  // namespace

int BaseDataUtils::CountMulByLevel(int itemId, int amount) {
    // Every amount goes through single precision, so that a huge one comes back as the nearest float holds.
    return itemId == static_cast<int>(ItemID::Coin) ? ScaleByProgress(amount)
                                                    : engine::RoundToInt(static_cast<float>(amount));
}

// Counts special levels up to the top unlocked region: a finished region adds all of its levels,
// any other the number of its top special level. With 5 from a finished region and 2 from the
// next, the factor is 1.7 and 100 becomes 170. With asIfAllWon each of these regions counts in
// full.
int BaseDataUtils::ScaleByProgress(int amount, bool asIfAllWon) {
    const UserSelf::RegionList& regions = App::User()->Regions();
    int specialLevelsWon = 0;
    for (int number = 0; number <= regions.Top()->Number(); ++number) {
        const LevelList& special = regions[number]->SpecialLevels();
        specialLevelsWon += asIfAllWon || special.IsAllCompleted() ? special.Count() : special.Top()->Number();
    }
    const float factor = static_cast<float>(specialLevelsWon) * kGrowthPerSpecialLevel + 1;
    return engine::RoundToInt(static_cast<float>(amount) * factor);
}

void BaseDataUtils::AddLItemData(const std::vector<LItemData>& lines) {
    for (const LItemData& line : lines) UDataSupport::Instance()->AddItemCount(line.id(), line.Count());
}
