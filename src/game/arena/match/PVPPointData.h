#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// One spawn set of an arena map: where the opponents and the player may appear.
class PVPPointData : public engine::Component {
public:
    using Point = engine::Ref<engine::SceneObject>;

    static void Reflect(engine::Type<PVPPointData>& type);

    /// Places a preview figure on every opponent point.
    void ShowMan();
    void HideMan();
    void ShowPoint() { showPoint = true; }
    void HidePoint() { showPoint = false; }

    std::vector<Point> Points;
    std::vector<Point> PlayerPoints;
    bool showPoint = false;
    bool showMan = false;
    std::vector<engine::Ref<engine::SceneObject>> pvpManInstance;

protected:
    void OnWake() override;
    void OnDestroy() override;
};
