#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// A button of a friend's cell that counts down while it may not be used, with an alert that fades in and out.
class FriendsCellButton : public engine::Component {
public:
    static void Reflect(engine::Type<FriendsCellButton>& type);

    bool isEnabled() const;
    void UpdateButton(engine::DateTime release, bool enabled);
    void ShowAlert(const std::string& message);

protected:
    void OnWake() override;

private:
    engine::Routine FadeAlert();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Label> _label;
    engine::Ref<engine::Label> _labelTimeLeft;
    engine::Ref<engine::SceneObject> _groupTimer;
    engine::Ref<engine::Label> _labelSent;
    engine::RoutineHandle _alert;
};
