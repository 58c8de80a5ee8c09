#pragma once

#include "engine/core/OrderedMap.h"
#include "game/app/singletons/AutoCreateSingleton.h"

/// Asks the player to rate the game, once for each installation.
class AppRater : public Framework::AutoCreateSingleton<AppRater> {
public:
    struct Config {
        /// The built-in configuration, made on first use, once the build's settings have been read.
        static const Config& Default();

        /// Nothing when no key occurs in the operating system's description and there is no "*".
        std::optional<std::string> GetOSUrl() const;

        bool Enabled = true;
        // Text keys.
        std::string Title = "RatingTitle";
        std::string Message = "RatingSoftMessage";
        std::string ButtonYes = "Yes";
        std::string ButtonNo = "No";
        bool HardMessage = false;
        int MinimumLevelNumber = 5;
        /// The store's address, by a fragment of the operating system's description.
        engine::OrderedMap<std::string, std::string> Url;
    };

    /// The preference key of the flag, a plain integer: absent or 0 until the player was asked, then 1.
    struct SaveTag {
        static constexpr const char* AskedForRating = "AppRaterAskedForRating";
    };

    static void Reflect(engine::Type<AppRater>& type);

    /// True when the prompt was opened; the caller's own action then does not run.
    static bool AskForRating(int levelNumber);
    static bool AskedForRating();
    static const Config& GetConfig() { return Config::Default(); }

    void ShowRatingPopup(const Config& config);
    /// Only the title, the message and the yes and no texts reach the popup.
    void AskForReview(const std::string& title, const std::string& message, const std::string& storeUrl, bool showLater,
                      const std::string& yes, const std::string& no, const std::string& later);
    static void ContinueToRateURL();
    /// The answers of a platform's own dialogs, as messages.
    void AppLikeOptionSelected(const std::string& option);
    void AppReviewOptionSelected(const std::string& option);

private:
    // The platform's own dialogs, which this platform does not have.
    static void AskLikeGame(const std::string& /*title*/, const std::string& /*message*/, const std::string& /*yes*/,
                            const std::string& /*no*/) {}
    static void _askForReview(const std::string& /*title*/, const std::string& /*message*/,
                              const std::string& /*storeUrl*/, bool /*showLater*/) {}
    static void _continueToRateURL() {}

    engine::Routine RatingProcess(std::string title, std::string message, std::string buttonYes, std::string buttonNo);
};
