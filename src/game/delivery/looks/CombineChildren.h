#pragma once

#include "engine/scene/Component.h"

namespace Framework {

/// A marker with no behaviour; static renderers are merged by the engine.
class CombineChildren : public engine::Component {};

}  // namespace Framework
