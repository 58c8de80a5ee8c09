/*
 * On its first frame the component makes its object persistent and stores itself as the instance.
 */
#include "game/tools/utilities/UCheckLUG.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(UCheckLUG);

void UCheckLUG::OnFirstFrame() {
    engine::Log::Error("UCheckLUG");
    Object().MakePersistent();
    instance = this;
}
