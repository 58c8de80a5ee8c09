/*
 * Fills one player's line through three overloads that all end in the one with six arguments,
 * which does the writing and skips unset widgets. The overload for a PVPUser first asks
 * CountryManager whether the entry is the local player. If so, the values come live from
 * PVPDataManager and the SDK's nickname; otherwise they are unpacked from the entry.
 */
#include "game/arena/widgets/PVPPlayerInfoLabel.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"
#include "game/sdk/USDKUtils.h"

REGISTER_TYPE(PVPPlayerInfoLabel);

void PVPPlayerInfoLabel::Reflect(engine::Type<PVPPlayerInfoLabel>& type) {
    type.Field("_userPVPLevel", &PVPPlayerInfoLabel::_userPVPLevel)
        .Field("_userPVPLevelTexture", &PVPPlayerInfoLabel::_userPVPLevelTexture)
        .Field("_playerRankIndex", &PVPPlayerInfoLabel::_playerRankIndex)
        .Field("_playerName", &PVPPlayerInfoLabel::_playerName)
        .Field("_playerCountryFlag", &PVPPlayerInfoLabel::_playerCountryFlag)
        .Field("_playerWinNum", &PVPPlayerInfoLabel::_playerWinNum)
        .Field("_playerScore", &PVPPlayerInfoLabel::_playerScore);
}

// The argument only selects this overload; true and false give the same result.
void PVPPlayerInfoLabel::RefreshPlayerInfo(bool /*beSelf*/) {
    const auto arena = PVPDataManager::Instance();
    RefreshPlayerInfo(arena->GetPVPRank(), USDKUtils::UUser::NickName(), arena->GetPVPCountry(), arena->GetPVPScore(),
                      arena->GetPVPWinNum(), arena->GetPVPPlayLv());
}

void PVPPlayerInfoLabel::RefreshPlayerInfo(int rankI, const std::string& nickName, const std::string& country,
                                           int score, int winNum, int pvpLevel) {
    const auto tables = CountryManager::Instance();
    // Ranks count from 1: 1 is shown as "1", while 0 and negative values are shown as a dash.
    if (_playerRankIndex) _playerRankIndex->SetText(rankI < 1 ? "——" : std::to_string(rankI));
    if (_playerName) _playerName->SetText(nickName);
    if (_playerCountryFlag && tables) _playerCountryFlag->SetMainTexture(tables->GetCountryFlag(country));
    if (_playerScore) _playerScore->SetText(std::to_string(score));
    if (_playerWinNum) _playerWinNum->SetText(std::to_string(winNum));
    // Levels are kept from 0, so the text is one higher than the value used for the badge lookup
    // below.
    if (_userPVPLevel) _userPVPLevel->SetText(std::to_string(pvpLevel + 1));
    if (_userPVPLevelTexture && tables) {
        const auto* row = tables->GetPVPLevelInfo(pvpLevel);
        // A level without a row sets a null texture, so a line that is used again does not keep
        // the former player's badge. Without tables the badge and the flag are left as they were.
        _userPVPLevelTexture->SetMainTexture(row ? row->_pvpLevelTexture : nullptr);
    }
}

void PVPPlayerInfoLabel::RefreshPlayerInfo(const PVPUser& player) {
    const auto tables = CountryManager::Instance();
    // The entry's own numbers are ignored for the local player. Without tables this check cannot
    // be made, and the entry is shown as it stands.
    if (tables && tables->CheckPVPUserSelf(player.uid)) return RefreshPlayerInfo(false);
    RefreshPlayerInfo(player.rank, player.nickname, player.country, player.score, player.winnum, player.pvpLv);
}
