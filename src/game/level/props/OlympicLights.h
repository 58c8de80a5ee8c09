#pragma once

#include "engine/scene/Component.h"

/// One start lamp, which shows exactly one of its three looks.
class LightControl : public engine::Component {
public:
    static void Reflect(engine::Type<LightControl>& type);

    void SetRed() { Show(_red); }
    void SetGreen() { Show(_green); }
    void SetOff() { Show(_off); }

protected:
    void OnFirstFrame() override { SetOff(); }

private:
    void Show(const engine::SceneObject* look);

    engine::Ref<engine::SceneObject> _green;
    engine::Ref<engine::SceneObject> _red;
    engine::Ref<engine::SceneObject> _off;
};

/// The HUD's row of at least two start lamps.
class OlympicLights : public engine::Component {
public:
    static void Reflect(engine::Type<OlympicLights>& type);

    void SetOff();
    void SetFirstRed() { _lights.at(0)->SetRed(); }
    void SetSecondRed() { _lights.at(1)->SetRed(); }
    void SetAllGreen();

private:
    std::vector<engine::Ref<LightControl>> _lights;
};
