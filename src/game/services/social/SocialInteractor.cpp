/*
 * Signs the player in and passes the platform's answer to the caller, then to the listeners, and
 * on success refreshes the achievements.
 */
#include "game/services/social/SocialInteractor.h"

#include "game/app/App.h"
#include "game/services/social/AchievementManager.h"

SocialInteractor::SocialInteractor(std::shared_ptr<ISocialInitializer> initializer)
    : _initializer(std::move(initializer)) {
    if (!_initializer->WasInitialized())
        throw std::invalid_argument("SocialInteractor requires an initialized ISocialInitializer");
}

void SocialInteractor::Connect(engine::Callback<bool> callback) {
    const auto onAnswer = [this, callback](bool success) mutable {
        // The stored callback is emptied before it is called, so a second answer, even one
        // arriving during the call, does not reach the caller again.
        std::exchange(callback, {})(success);
        AuthenticationChanged(success);
        if (success) App::Achievements()->Refresh();
    };
    User().Authenticate(engine::Callback<bool>(this, onAnswer));
}
