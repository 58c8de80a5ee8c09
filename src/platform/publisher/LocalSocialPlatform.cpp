#include "platform/publisher/LocalSocialPlatform.h"

#include "engine/core/Log.h"

namespace platform {

void LocalSocialPlatform::Authenticate(const std::function<void(bool)>& answer) {
    _signedIn = true;
    answer(true);
}

void LocalSocialPlatform::ReportProgress(const std::string& achievementId, double percent) {
    engine::Log::Info("Achievement: {} {:.0f}%", achievementId, percent);
}

}  // namespace platform
