#pragma once

#include "engine/scene/Binding.h"
#include "engine/widgets/core/PointerHandler.h"

namespace engine {

/// A control that reports changes of its value, whether the player or code made them. A handler may set the value
/// back: that write is not reported again.
class ValueControl : public PointerHandler {
public:
    static void Reflect(Type<ValueControl>& type);

    /// Raised after the authored bindings.
    Event<> Changed;

protected:
    /// The control whose change is being reported.
    static Ref<ValueControl> Current();
    /// Bindings without an argument of their own get `value`.
    void ReportChange(const Argument& value);

private:
    std::vector<Binding> _onChange;
    bool _reporting = false;
};

}  // namespace engine
