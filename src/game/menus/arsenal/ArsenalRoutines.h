#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ScrollBase;
}

/// Steps that the upgrades and the weapon books have in common.
namespace Menu {

class DialogPopup;

/// Holds a list within its bounds for two seconds, while its window and its cells settle.
engine::Routine ResetScroll(engine::Ref<engine::ScrollBase> scroll, bool instant);

/// Explains the silencer after a moment, and notes that the player has seen it.
engine::Routine ExplainSilencer(engine::Ref<DialogPopup> dialog);

}  // namespace Menu
