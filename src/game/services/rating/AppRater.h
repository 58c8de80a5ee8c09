#pragma once

/// The prompt to rate the game.
// TODO(#13)
class AppRater {
public:
    static bool AskForRating(int /*levelNumber*/) { return false; }
};
