/*
 * Decides whether the player may be asked for a rating, opens the popup and passes the answers to
 * the analytics and the store page. AskForRating is the gate: it checks the saved flag, the
 * platform, the connection and the level, and ShowRatingPopup, AskForReview and RatingProcess then
 * follow in turn. The two option handlers are entry points of their own, and the one for likes
 * opens the popup without passing that gate.
 */
#include "game/services/rating/AppRater.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Browser.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "engine/services/Web.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/save/FileSystemFinder.h"
#include "game/menus/popups/RatingPopup.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/presenters/StorePresenterFactory.h"
#include "game/ui/windows/FindPopup.h"

REGISTER_TYPE(AppRater);

std::optional<std::string> AppRater::Config::GetOSUrl() const {
    // The loop looks for each key as plain text, so "*" works as the fallback through the lookup
    // after it. The default configuration has only that key, and its address is what the fallback
    // returns.
    for (const auto& [fragment, url] : Url) {
        if (engine::text::Contains(engine::Device::Get().operatingSystem, fragment)) return url;
    }
    return Url.Contains("*") ? std::optional(Url.At("*")) : std::nullopt;
}

void AppRater::Reflect(engine::Type<AppRater>& type) {
    type.Method("AppLikeOptionSelected", &AppRater::AppLikeOptionSelected)
        .Method("AppReviewOptionSelected", &AppRater::AppReviewOptionSelected);
}

const AppRater::Config& AppRater::Config::Default() {
    static const Config config{.Url = {{"*", StorePresenter::MarketUrl(FileSystemFinder::PackageId())}}};
    return config;
}

bool AppRater::AskedForRating() {
    return engine::Preferences::Get().GetInt(SaveTag::AskedForRating) != 0;
}

bool AppRater::AskForRating(int levelNumber) {
    if (AskedForRating() || UserAppraiseScoreManager::IsDomesticAndroid() || !engine::Web::Get().IsReachable())
        return false;
    const Config& config = GetConfig();
    // With the default minimum of 5, level 4 is refused and level 5 is asked.
    if (!config.Enabled || levelNumber < config.MinimumLevelNumber) return false;
    Instance()->ShowRatingPopup(config);
    // Saved at once, so the question does not return after a restart. The refusals above leave the
    // flag alone, and a later call can still ask.
    engine::Preferences::Get().SetInt(SaveTag::AskedForRating, 1);
    engine::Preferences::Get().Save();
    return true;
}

void AppRater::ShowRatingPopup(const Config& config) {
    using engine::Localization::Get;
    AskForReview(Get(config.Title), Get(config.HardMessage ? "RatingHardMessage" : config.Message),
                 config.GetOSUrl().value_or(""), false, Get(config.ButtonYes), Get(config.ButtonNo), "");
    Analytics::ShowReviewPopup();
}

void AppRater::AskForReview(const std::string& title, const std::string& message, const std::string& /*storeUrl*/,
                            bool /*showLater*/, const std::string& yes, const std::string& no,
                            const std::string& /*later*/) {
    StartRoutine(RatingProcess(title, message, yes, no));
}

// The texts are taken by value because a coroutine keeps its parameters in its own frame, while
// references could outlive the caller's strings.
engine::Routine AppRater::RatingProcess(std::string title, std::string message, std::string buttonYes,
                                        std::string buttonNo) {
    const auto popup = Menu::FindPopup<Menu::RatingPopup>();
    // A scene without the popup asks nothing, and the end screen carries on with the next press.
    if (!popup) co_return;
    popup->Show(title, message, buttonYes, buttonNo);
    while (popup && popup->Object().IsActiveSelf()) AWAIT(engine::NextFrame());
}

void AppRater::ContinueToRateURL() {
    if (const auto url = GetConfig().GetOSUrl()) engine::Browser::Get().OpenUrl(*url);
}

void AppRater::AppLikeOptionSelected(const std::string& option) {
    if (option != "like") return Analytics::LikeGameNoSelected();
    Analytics::LikeGameYesSelected();
    ShowRatingPopup(GetConfig());
}

void AppRater::AppReviewOptionSelected(const std::string& option) {
    // The steps after this use static functions and no member, so they do not depend on the object
    // that is given up here.
    engine::Destroy(&Object());
    if (option != "review") return Analytics::CancelReviewSelected();
    Analytics::ReviewAppSelected();
    ContinueToRateURL();
}
