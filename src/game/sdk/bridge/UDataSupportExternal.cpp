/*
 * Folds the selected region, level and level type into one signed number and keeps it in
 * `currentGameLevel`, where UDataSupportImpl reads it. The item lookups fall back to an empty text
 * when there is no row. The number changes when SetGameLevel is called, not when the selection
 * does.
 */
#include "game/sdk/bridge/UDataSupportExternal.h"

#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/tools/UDataManager.h"
#include "game/tools/UDataSupport.h"

namespace UDataSupportExternal {
namespace {

constexpr int kLevelsPerRegion = 100;
constexpr int kDailyLevelCode = -2000;
constexpr int kRepetitionLevelCode = -3000;
constexpr int kArenaLevelCode = 10000;

const UDataItem* ItemRow(int itemId) {
    // Tests the upper bound alone; ids below 1 still go to the table lookup.
    return itemId <= UDataItem::MAX_ID ? UDataManager::GetValueById<UDataItem>(itemId) : nullptr;
}

std::optional<int> SelectedLevelCode() {
    const auto region = App::User()->Regions().Selected();
    const auto type = region->SelectedLevelType();
    const int number = region->Number();
    // The level's number counts from 0 here, hence the + 1: region 3 with level number 4 gives
    // 305, and the same place in a Special level gives -305.
    const auto place = [&] { return number * kLevelsPerRegion + region->SelectedLevel()->Number() + 1; };
    if (type == LevelData::Type::Normal) return place();
    if (type == LevelData::Type::Special) return -place();
    // Region 3 gives -2003.
    if (type == LevelData::Type::Daily) return kDailyLevelCode - number;
    // The repetition index takes the hundreds: region 3 with index 2 gives -3000 - (3 + 200) =
    // -3203.
    if (type == LevelData::Type::Repetition)
        return kRepetitionLevelCode - (number + kLevelsPerRegion * region->SelectedRepetitionIndex());
    // The region's types are exhausted, so the running level decides. If it is not PVP either, or
    // none is running, there is no code.
    const auto current = App::CurrentLevel();
    return current && current->LevelType() == LevelData::Type::PVP ? std::optional(kArenaLevelCode) : std::nullopt;
}

}  // namespace

void SetGameLevel(int /*repetitionIndex*/) {
    // Without a code the previous value stays, rather than being reset to 0.
    currentGameLevel = SelectedLevelCode().value_or(currentGameLevel);
}

bool IsItemMaxLevel(const UDataSupport& uds, int itemId) {
    return uds.GetItemLevel(itemId) == GetItemMaxLevel(uds, itemId);
}

std::string GetIcon(int itemId) {
    const UDataItem* row = ItemRow(itemId);
    return row ? row->icon : "";
}

std::string GetDescribe(int itemId) {
    const UDataItem* row = ItemRow(itemId);
    return row ? row->describe : "";
}

void DeleteAllChildren(engine::SceneObject& trans) {
    for (const auto& child : trans.Children()) engine::Destroy(child);
}

void SetLayer(engine::SceneObject& go, int layer) {
    go.ForEachInTree([layer](engine::SceneObject& object) { object.SetLayer(layer); });
}

}  // namespace UDataSupportExternal
