/*
 * Meets the settings interface with an empty action and a constant false, and names the iOS
 * address for an app's settings.
 */
#pragma once

#include <string>

#include "game/services/presenters/ISettingsPresenter.h"

/// The form for iOS, which shows nothing.
class IosSettingsPresenter : public ISettingsPresenter {
public:
    static void openSettings() {}
    static std::string getSettingsURL() { return "app-settings:"; }

    void Present() override {}
    bool HasRejectedNotifications() const override { return false; }
};
