#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/services/SocialPlatform.h"

namespace Social {

/// The sign-in front, as the application knows it.
class ISocialInteractor : public engine::Entity {
public:
    virtual void Connect(engine::Callback<bool> callback = {}) = 0;
};

}  // namespace Social

/// Prepares the platform's game service and decides whether to sign in unasked.
class ISocialInitializer {
public:
    virtual ~ISocialInitializer() = default;

    virtual bool WasInitialized() const = 0;
    virtual void TryAutoConnect(engine::SocialPlatform& user, Social::ISocialInteractor& social) = 0;
};

class DefaultSocialInitializer : public ISocialInitializer {
public:
    bool WasInitialized() const override { return true; }
    void TryAutoConnect(engine::SocialPlatform& /*user*/, Social::ISocialInteractor& social) override {
        social.Connect();
    }
};

/// Signs the local player in, and then reports the progress made while signed out. The game makes none.
class SocialInteractor : public Social::ISocialInteractor {
public:
    /// Throws for an initializer that is not ready.
    explicit SocialInteractor(std::shared_ptr<ISocialInitializer> initializer);

    static engine::SocialPlatform& User() { return engine::SocialPlatform::Get(); }
    void TryAutoConnect() { _initializer->TryAutoConnect(User(), *this); }
    /// The callback runs at most once, however often the platform answers.
    void Connect(engine::Callback<bool> callback = {}) override;
    void AuthenticationChanged(bool success) const { OnAuthenticationChanged(success); }

    engine::Event<bool> OnAuthenticationChanged;

private:
    std::shared_ptr<ISocialInitializer> _initializer;
};
