#pragma once

#include "engine/services/SocialPlatform.h"

namespace platform {

/// Stands in for the game service: a sign-in succeeds, and achievement progress goes to the log.
class LocalSocialPlatform : public engine::SocialPlatform {
public:
    bool IsAuthenticated() const override { return _signedIn; }
    void Authenticate(const std::function<void(bool)>& answer) override;
    void ReportProgress(const std::string& achievementId, double percent) override;

private:
    bool _signedIn = false;
};

}  // namespace platform
