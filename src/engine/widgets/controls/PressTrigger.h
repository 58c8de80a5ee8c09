#pragma once

#include "engine/scene/Binding.h"
#include "engine/widgets/core/PointerHandler.h"

namespace engine {

/// Calls bindings when its object is pressed, released or clicked. Every finger counts by itself.
class PressTrigger : public PointerHandler {
public:
    static void Reflect(Type<PressTrigger>& type);

    void OnPointerDown(const Pointer& /*pointer*/) override { CallAll(_onPress); }
    void OnPointerUp(const Pointer& /*pointer*/) override { CallAll(_onRelease); }
    void OnPointerClick(const Pointer& /*pointer*/) override { CallAll(_onClick); }
    bool CapturesPointer() const override { return _capturesPointer; }

private:
    std::vector<Binding> _onPress;
    std::vector<Binding> _onRelease;
    std::vector<Binding> _onClick;
    bool _capturesPointer = false;
};

}  // namespace engine
