#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Puts its object's material into a render queue.
class TarrowRenderQueue : public engine::Component {
public:
    static void Reflect(engine::Type<TarrowRenderQueue>& type);

    void SetQueue();
    /// Writes the queue to the log.
    void GetQueue();

protected:
    void OnFirstFrame() override;

private:
    /// Empty, with an error line, when there is none.
    engine::Ref<engine::Material> GetMaterial() const;

    int renderQueueBase = 3000;
    bool autoPlay = true;
};
