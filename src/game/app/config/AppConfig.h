#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/app/App.h"

/// Takes a level out of the game; a repeatable one only at one number of wins.
struct App::LevelBan {
    static void Reflect(engine::Type<LevelBan>& type);

    LevelBan() = default;
    explicit LevelBan(std::string id, int repetitionNumber = -1)
        : Id(std::move(id)), RepetitionNumber(repetitionNumber) {}

    std::string Id;
    int RepetitionNumber = 0;
};

/// The remote configuration's section "App".
struct App::Config {
    static void Reflect(engine::Type<Config>& type);

    Config();
    std::vector<float> GetABTestChances(ABTest test) const;

    /// By test name: the chance of each group from 0 up, and the group that ends the test.
    std::map<std::string, std::vector<float>> ABTests;
    std::map<std::string, int> ABFinish;
    std::vector<LevelBan> BannedLevels;
    bool DefaultControlTouch = true;
};

/// The remote configuration's section "LevelsConfig".
struct App::LevelsConfig {
    static void Reflect(engine::Type<LevelsConfig>& type);

    /// The record that stands in while there is no configuration to read.
    static const LevelsConfig Default;

    bool SpecialLevelsRequireSniper = false;
};
