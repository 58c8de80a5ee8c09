/*
 * Shows the level and experience that the caller passes in, and looks up the name and badge for
 * that level in CountryManager's tables.
 */
#include "game/arena/widgets/PVPLevelItem.h"

#include <fmt/format.h>

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/Sprite.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"

REGISTER_TYPE(PVPLevelItem);

void PVPLevelItem::Reflect(engine::Type<PVPLevelItem>& type) {
    type.Field("_level", &PVPLevelItem::_level)
        .Field("_levelName", &PVPLevelItem::_levelName)
        .Field("_levelTexture", &PVPLevelItem::_levelTexture)
        .Field("_levelExp", &PVPLevelItem::_levelExp)
        .Field("_levelProgress", &PVPLevelItem::_levelProgress);
}

void PVPLevelItem::RefreshLevelInfo(int lv, int exp) {
    const auto tables = CountryManager::Instance();
    // Without tables, or without a row for lv, the name and badge keep what they showed before,
    // while the number and the experience are still updated.
    const auto* config = tables ? tables->GetPVPLevelInfo(lv) : nullptr;
    const int need = PVPDataManager::LevelUpExp(lv);
    // Only the text is shifted, so level 0 reads "1"; the lookups above use lv itself.
    if (_level) _level->SetText(std::to_string(lv + 1));
    if (_levelName && config) _levelName->SetText(config->PVPLevelName());
    if (_levelTexture && config) _levelTexture->SetMainTexture(config->_pvpLevelTexture);
    if (_levelExp) _levelExp->SetText(fmt::format("{}/{}", exp, need));
    // Divides as floats: 45 of 60 fills 0.75, where integer division would give 0.
    if (_levelProgress) _levelProgress->SetFillAmount(static_cast<float>(exp) / static_cast<float>(need));
}
