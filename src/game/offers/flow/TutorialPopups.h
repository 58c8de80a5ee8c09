#pragma once

#include "game/menus/home/Home.h"
#include "game/ui/windows/Control.h"

namespace Menu {

class MapMissionPinMostWanted;

/// Decides what the player is guided to, or offered, on each screen of the menus.
// TODO(#13): everything but starting the tutorial missions from the hub.
class TutorialPopups : public engine::Component {
public:
    static void Reflect(engine::Type<TutorialPopups>& type);

    /// Every most-wanted pin of the map, handed over once the map's pins are made.
    std::vector<engine::Ref<MapMissionPinMostWanted>> MostWantedPins;

protected:
    void OnWake() override { _control->ScreenChanged.Add(this, &TutorialPopups::OnScreenChanged); }

private:
    void OnScreenChanged(engine::Ref<Screen> screen);
    void PlayTutorialMission();

    engine::Ref<Control> _control;
    engine::Ref<Home> _home;
    engine::Ref<Screen> _hubScreen;
};

}  // namespace Menu
