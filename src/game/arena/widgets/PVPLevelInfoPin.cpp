/*
 * Fills one row of the level ladder from its configuration and compares the row's level with the
 * player's. Each row gets its number, name and badge, written to two widgets each; only the
 * player's own row goes on to the experience text and bar. Scale and active states are set for
 * both outcomes, so a row can be refreshed again after the player has moved to another level.
 */
#include "game/arena/widgets/PVPLevelInfoPin.h"

#include <fmt/format.h>

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/Sprite.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/arena/PVPDataManager.h"

REGISTER_TYPE(PVPLevelInfoPin);

namespace {

constexpr float kCurrentScale = 1.3f;

}  // namespace

void PVPLevelInfoPin::Reflect(engine::Type<PVPLevelInfoPin>& type) {
    type.Field("_pvpLevel", &PVPLevelInfoPin::_pvpLevel)
        .Field("bg", &PVPLevelInfoPin::bg)
        .Field("_level", &PVPLevelInfoPin::_level)
        .Field("_level1", &PVPLevelInfoPin::_level1)
        .Field("_levelName", &PVPLevelInfoPin::_levelName)
        .Field("_levelName1", &PVPLevelInfoPin::_levelName1)
        .Field("_levelTexture", &PVPLevelInfoPin::_levelTexture)
        .Field("_levelTexture1", &PVPLevelInfoPin::_levelTexture1)
        .Field("_levelExpShow", &PVPLevelInfoPin::_levelExpShow)
        .Field("_levelExp", &PVPLevelInfoPin::_levelExp)
        .Field("_levelProgress", &PVPLevelInfoPin::_levelProgress)
        .Field("_levelInfo1", &PVPLevelInfoPin::_levelInfo1)
        .Field("_levelInfo2", &PVPLevelInfoPin::_levelInfo2);
}

void PVPLevelInfoPin::RefreshLevelInfo(const CountryManager::PVPLevelInfoConfig& levelInfo) {
    const auto arena = PVPDataManager::Instance();
    const int current = arena->GetPVPPlayLv();
    const int n = levelInfo._pvpLevel;
    const bool isCurrent = n == current;
    // The configuration counts levels from 0 and the row shows them from 1: level 4 is shown as 5.
    // The comparison above and LevelUpExp below take the unshifted n.
    _pvpLevel = n + 1;
    if (bg) bg->SetLocalScale(engine::Vector3(isCurrent ? kCurrentScale : 1.0f));
    const std::string number = std::to_string(_pvpLevel);
    const std::string name = levelInfo.PVPLevelName();
    for (const auto& label : {_level, _level1}) {
        if (label) label->SetText(number);
    }
    for (const auto& label : {_levelName, _levelName1}) {
        if (label) label->SetText(name);
    }
    for (const auto& texture : {_levelTexture, _levelTexture1}) {
        if (texture) texture->SetMainTexture(levelInfo._pvpLevelTexture);
    }
    // Exactly one of these two is meant to be active: the first on other rows, the second on the
    // player's own.
    if (_levelInfo1) _levelInfo1->SetActive(!isCurrent);
    if (_levelInfo2) _levelInfo2->SetActive(isCurrent);
    if (_levelExpShow) _levelExpShow->SetActive(isCurrent);
    // Other rows keep whatever their experience text and bar held before; _levelExpShow has just
    // been switched off for them.
    if (!isCurrent) return;
    const int exp = arena->GetPVPPlayExp();
    const int need = PVPDataManager::LevelUpExp(n);
    if (_levelExp) _levelExp->SetText(fmt::format("{}/{}", exp, need));
    // Both sides are cast before the division to keep the fraction: 30 of 120 fills 0.25, where
    // integer division would give 0.
    if (_levelProgress) _levelProgress->SetFillAmount(static_cast<float>(exp) / static_cast<float>(need));
}
