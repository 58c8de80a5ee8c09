#pragma once

#include "engine/scene/World.h"

namespace engine {

/// Joins the services to the frame: web and Java answers arrive at its start, preferences are written at its end.
/// Whoever makes a world calls `SystemOf<ServicePump>()`.
class ServicePump : public System {
public:
    void BeginFrame() override;
    void EndFrame() override;
};

}  // namespace engine
