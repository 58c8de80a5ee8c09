/*
 * Rates an Android device by looking its chip and model up in three fixed tables, each able to
 * overrule the one before.
 */
#include "game/delivery/quality/DeviceLevels.h"

namespace {

struct NamedLevel {
    std::string_view name;
    int level;
};

constexpr NamedLevel LevelByChip[] = {{"Adreno (TM) 320", 2}, {"Adreno (TM) 330", 2}, {"PowerVR SGX 543", 2},
                                      {"PowerVR SGX 540", 2}, {"ULP GeForce 2", 2},   {"Mali-T760", 2},
                                      {"Adreno (TM) 420", 2}, {"Mali-T880 MP12", 2},  {"Mali-400 MP", 1},
                                      {"Adreno (TM) 220", 1}, {"Adreno (TM) 305", 1}, {"ULP GeForce", 1},
                                      {"NVIDIA Tegra", 1}};

// Compared whole, because one name can begin another with a different level: the entry ending in
// "RAZR" gives 0, the one ending in "RAZR HD" gives 1.
constexpr NamedLevel LevelByModel[] = {{"HTC HTC One", 2},
                                       {"asus Nexus 7", 1},
                                       {"samsung SAMSUNG-SGH-I337", 1},
                                       {"motorola DROID RAZR HD", 1},
                                       {"motorola DROID RAZR", 0},
                                       {"samsung SAMSUNG-SGH-I727", 0},
                                       {"samsung GT-P3113", 0},
                                       {"samsung GT-P5113", 0},
                                       {"samsung GT-P7500", 0},
                                       {"samsung GT-P5210", 0},
                                       {"samsung SM-T210R", 0},
                                       {"samsung SM-T310", 0}};

// Fragments that may stand anywhere in the model name, so one entry covers a range of variants,
// with or without a maker's name in front.
constexpr NamedLevel LevelByModelFamily[] = {
    {"SM-G930F", 2}, {"SM-G900", 2}, {"samsung GT-I95", 1}, {"samsung GT-I93", 1}};

}  // namespace

int AndroidQualityLevel(std::string_view graphicsDeviceName, std::string_view model) {
    // The last match wins.
    int level = 0;
    for (const NamedLevel& chip : LevelByChip) {
        if (chip.name == graphicsDeviceName) level = chip.level;
    }
    // A listed 0 counts as a match and lowers the result: a chip rated 2 in a model rated 0 ends
    // at 0, unless a family below matches too.
    for (const NamedLevel& exact : LevelByModel) {
        if (exact.name == model) level = exact.level;
    }
    for (const NamedLevel& family : LevelByModelFamily) {
        if (model.find(family.name) != std::string_view::npos) level = family.level;
    }
    return level;
}
