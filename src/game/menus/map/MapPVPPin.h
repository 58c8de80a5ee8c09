#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TextFace;
}

/// The arena's pin on the map: the time left in the season, and the way into the lobby.
class MapPVPPin : public engine::Component {
public:
    static void Reflect(engine::Type<MapPVPPin>& type);

    void SetTutorialTip(bool shown);
    void OnClickToPVP();

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::TextFace> _pvpTime;
    engine::Ref<engine::SceneObject> tutorialTip;
};
