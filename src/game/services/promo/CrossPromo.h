#pragma once

#include "engine/scene/Component.h"

/// Promotes the publisher's other games.
// TODO(#13)
class CrossPromo : public engine::Component {};
