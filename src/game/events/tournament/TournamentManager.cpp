#include "game/events/tournament/TournamentManager.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/sdk/USDKUtils.h"

REGISTER_TYPE(TournamentManager);

void TournamentManager::SetHeadIconIndex(int index) {
    _headIconIndex = index;
    App::SaveGame();
    OnPlayerHeadChanged();
}

const std::string& TournamentManager::PlayerName() const {
    if (!_nickName) _nickName = USDKUtils::UUser::NickName();
    return *_nickName;
}

void TournamentManager::SetPlayerName(const std::string& name) {
    _nickName = name;
    App::SaveGame();
    OnPlayerNameChanged();
}
