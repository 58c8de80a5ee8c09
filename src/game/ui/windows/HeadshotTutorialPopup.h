#pragma once

#include "engine/scene/Component.h"

namespace Menu {

/// An overlay that dims the top bars while it is open.
class HeadshotTutorialPopup : public engine::Component {
public:
    static void Reflect(engine::Type<HeadshotTutorialPopup>& type);

    void Show() { Object().SetActive(true); }
    void OnDismiss() { Object().SetActive(false); }
    bool IsActive() const { return Object().IsActiveSelf(); }

protected:
    void OnEnable() override { ShowFades(true); }
    void OnDisable() override { ShowFades(false); }

private:
    void ShowFades(bool shown);

    std::vector<engine::Ref<engine::SceneObject>> _topBarFades;
};

}  // namespace Menu
