/*
 * Declares the component whose event handlers raise flags that its routine waits for, along with
 * the hints and the dialog it shows on the way.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Wanted {
class WantedTargetData;
}

namespace Menu {

class DialogPopup;
class WantedMenu;

/// The board's first opening: pick a photo, then start an investigation. Closing the board early starts it over.
class WantedTutorial : public engine::Component {
public:
    static void Reflect(engine::Type<WantedTutorial>& type);

    void HandleOnPhotoSelected(engine::Ref<Wanted::WantedTargetData> target);
    // The target is ignored, as starting any investigation completes this step.
    void HandleOnInvestigationStarted(engine::Ref<Wanted::WantedTargetData>) { _investigate = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TutorialProcess();
    static bool FirstTargetEliminated();
    static void ShowHint(const engine::Ref<engine::SceneObject>& hint, bool shown);
    void ShowDialog(const char* key);

    engine::Ref<engine::SceneObject> _firstKill;
    engine::Ref<engine::SceneObject> _selectedCardHint;
    engine::Ref<engine::SceneObject> _selectedCardHint2;
    engine::Ref<engine::SceneObject> _investigateHint;
    engine::Ref<engine::SceneObject> _bossHint;
    engine::Ref<DialogPopup> _dialogPopup;

    // This flag and the next are raised by the handlers, read by TutorialProcess and lowered in
    // OnDisable.
    bool _selectPhoto = false;
    bool _investigate = false;
    // Looked up on the same object in OnEnable; without it the tutorial does not start.
    engine::Ref<WantedMenu> _wantedMenu;
};

}  // namespace Menu
