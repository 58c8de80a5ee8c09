#pragma once

#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Label.h"

/// The busy state of the button on its object: an indicator, no clicks and another label colour.
class ButtonProcess : public engine::Component {
public:
    static void Reflect(engine::Type<ButtonProcess>& type);

    void SetProcessing(bool processing);
    const std::string& Text() const { return _label->Text(); }
    void SetText(const std::string& text) { _label->SetText(text); }

protected:
    void OnWake() override { ShowProcessing(false); }

private:
    void ShowProcessing(bool processing);

    engine::Ref<engine::Label> _label;
    engine::Ref<engine::SceneObject> _loading;
    engine::Color _idleLabelColor = engine::Color::White();
    engine::Color _processingLabelColor = engine::Color::White();
};
