#pragma once

#include "engine/widgets/controls/ScrollBase.h"

namespace engine {

/// The toolkit's scroll view.
class ScrollView : public ScrollBase {};

}  // namespace engine
