#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/menus/map/Region.h"

namespace engine {
class ScrollBase;
}

namespace Menu {

class TutorialPopups;

/// Makes the pins of every region page but the first, which is authored with its pins, from one template of each
/// kind.
class RegionsPinsPopulator : public engine::Component {
public:
    struct PinPrefab {
        static void Reflect(engine::Type<PinPrefab>& type);

        engine::Ref<engine::SceneObject> pinInstance;
        Region::PinType pinType = Region::PinType::Main;
    };

    static void Reflect(engine::Type<RegionsPinsPopulator>& type);

    /// Once, when the menus wake.
    void Init();
    void CreateRegionPins();
    void CreatePins(Region& region);
    engine::Ref<engine::SceneObject> CreatePinByType(Region::PinType type, engine::SceneObject& parent);

private:
    /// The first template of that kind, or an empty one.
    PinPrefab PrefabOf(Region::PinType type) const;

    std::vector<PinPrefab> _pinPrefabs;
    engine::Ref<TutorialPopups> _tutorialPopups;
    engine::Ref<engine::ScrollBase> _mapsScrollView;
};

}  // namespace Menu
