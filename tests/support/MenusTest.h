#pragma once

#include "engine/scene/FieldOverrides.h"
#include "engine/widgets/core/TextFace.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/ui/windows/Control.h"
#include "game/ui/windows/PanelControl.h"
#include "support/WidgetTest.h"

/// The real game, started without its tutorial and standing in the menus. `root` is their root object.
class MenusTest : public WidgetTest {
protected:
    /// `overrides` are as for `--set`.
    void StartGame(std::initializer_list<std::string_view> overrides = {}) {
        MountContent();
        engine::FieldOverrides::Add("TestController.beCancleGuide=true");
        engine::FieldOverrides::Add("TestController.beUnlockAllLevel=true");
        for (const std::string_view assignment : overrides) engine::FieldOverrides::Add(assignment);
        LoadScene("Main");
        ASSERT_TRUE(RunUntil([] { return PanelControl::Instance() && !App::ChangingScene(); }));
        root = PanelControl::Instance()->Object();
        RunSeconds(2);
    }

    void GoTo(const std::string& screen) {
        Menu::Control::Instance()->ShowScreenByName(screen + "Screen");
        RunSeconds(1);
    }

    /// By its path from the root.
    engine::SceneObject& At(std::string_view path) const { return *root->FindChild(path); }
    bool IsShown(std::string_view path) const { return At(path).IsActiveInHierarchy(); }
    /// The first text on or below the object.
    std::string TextAt(std::string_view path) const {
        return At(path).GetComponentInChildren<engine::TextFace>(engine::Inactive::Include)->Text();
    }

    static UserSelf::Profile& User() { return *App::User(); }
};
