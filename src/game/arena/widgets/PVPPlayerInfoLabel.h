#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class TextureWidget;
}  // namespace engine
struct PVPUser;

/// One player of an arena list: level, badge, world rank, name, flag, wins and rank score. Every part is optional.
class PVPPlayerInfoLabel : public engine::Component {
public:
    static void Reflect(engine::Type<PVPPlayerInfoLabel>& type);

    /// The local player's live values.
    void RefreshPlayerInfo(bool beSelf);
    void RefreshPlayerInfo(int rankI, const std::string& nickName, const std::string& country, int score, int winNum,
                           int pvpLevel);
    void RefreshPlayerInfo(const PVPUser& player);

private:
    engine::Ref<engine::Label> _userPVPLevel;
    engine::Ref<engine::TextureWidget> _userPVPLevelTexture;
    engine::Ref<engine::Label> _playerRankIndex;
    engine::Ref<engine::Label> _playerName;
    engine::Ref<engine::TextureWidget> _playerCountryFlag;
    engine::Ref<engine::Label> _playerWinNum;
    engine::Ref<engine::Label> _playerScore;
};
