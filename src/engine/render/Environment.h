#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace engine {

/// Puts its lighting and its global shader values in force. Of several, the one enabled last holds.
class Environment : public Component, private Lighting, private Fog {
public:
    static void Reflect(Type<Environment>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Type<Environment>;

    void Apply() const;

    ShaderValues _values;
};

}  // namespace engine
