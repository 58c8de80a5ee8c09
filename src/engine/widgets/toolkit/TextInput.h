#pragma once

#include "engine/scene/Binding.h"
#include "engine/widgets/core/PointerHandler.h"
#include "engine/widgets/toolkit/Label.h"

namespace engine {

/// A line of text that the player types. A tap gives it the focus; Return or a touch elsewhere takes it away.
class TextInput : public PointerHandler {
public:
    static void Reflect(Type<TextInput>& type);

    /// Also raised by `SetValue`.
    Event<> Changed;
    Event<> Submitted;

    const std::string& Value() const { return _value; }
    /// Cut to the character limit.
    void SetValue(const std::string& value);
    bool HasFocus() const { return _focused; }
    void SetFocus(bool focused);

    void OnPointerDown(const Pointer& pointer) override;

protected:
    void OnEnable() override { ShowValue(); }
    void OnFrame() override;
    void OnDisable() override { SetFocus(false); }

private:
    void ShowValue();
    void TakeTyping(const std::string& typed);

    Ref<Label> _label;
    std::string _value;
    int _characterLimit = 0;
    std::vector<Binding> _onChange;
    std::vector<Binding> _onSubmit;
    bool _focused = false;
};

}  // namespace engine
