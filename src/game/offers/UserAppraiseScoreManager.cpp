#include "game/offers/UserAppraiseScoreManager.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(UserAppraiseScoreManager);

void UserAppraiseScoreManager::Reflect(engine::Type<UserAppraiseScoreManager>& type) {
    type.Field("_appVersion", &UserAppraiseScoreManager::_appVersion);
}
