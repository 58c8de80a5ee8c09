#pragma once

#include <functional>
#include <string>

#include "engine/core/Service.h"

namespace engine {

/// The platform's game service: the local player's sign-in and achievements. In this form nobody can sign in.
class SocialPlatform : public Service<SocialPlatform> {
public:
    virtual bool IsAuthenticated() const { return false; }
    virtual void Authenticate(const std::function<void(bool success)>& answer) { answer(false); }
    virtual void ReportProgress(const std::string& /*achievementId*/, double /*percent*/) {}
};

}  // namespace engine
