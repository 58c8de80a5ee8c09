/*
 * Runs the authored bindings and then Changed for a new value, ignoring reports a control makes
 * during its own.
 */
#include "engine/widgets/controls/ValueControl.h"

#include "engine/scene/Reflect.h"

namespace engine {

namespace {

Ref<ValueControl> reportingControl;

}  // namespace

void ValueControl::Reflect(Type<ValueControl>& type) {
    type.Field("onChange", &ValueControl::_onChange);
}

Ref<ValueControl> ValueControl::Current() {
    return reportingControl;
}

void ValueControl::ReportChange(const Argument& value) {
    if (_reporting) return;
    _reporting = true;
    // A handler may change another control; its nested report then hands Current back to this one.
    const Ref<ValueControl> outer = std::exchange(reportingControl, this);
    CallAll(_onChange, value);
    Guarded(this, [&] { Changed(); });
    reportingControl = outer;
    _reporting = false;
}

}  // namespace engine
