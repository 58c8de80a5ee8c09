#pragma once

#include "engine/scene/Component.h"

namespace GameScreen {

/// The result of an arena match.
// TODO(#15)
class PVPSettle : public engine::Component {
public:
    engine::Event<> Menu;

    /// Whether the server has answered the last upload with a score.
    static inline bool hasUpdateScoreSuccess = false;
    static void Show(int /*rank*/, int /*change*/) {}
    void UpdateScoreCallBack() {}
};

}  // namespace GameScreen
