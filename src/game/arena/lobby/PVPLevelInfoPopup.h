#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class CenterOnChild;
class Grid;
}  // namespace engine
class PVPLevelInfoPin;

namespace Menu {

/// The ladder of arena levels, opened centred on the player's own.
class PVPLevelInfoPopup : public PopupWindow {
public:
    /// A centring spring this strong jumps at once.
    static constexpr float kSnapStrength = 999;

    static void Reflect(engine::Type<PVPLevelInfoPopup>& type);

    void InitLevelInfoList();
    const std::vector<engine::Ref<PVPLevelInfoPin>>& Pins() const { return _pvpLevelInfoPins; }

protected:
    void OnEnable() override;

private:
    engine::Routine RefreshCenter();

    engine::Ref<engine::Grid> _levelInfoPinParent;
    engine::Ref<PVPLevelInfoPin> _levelInfoPin;
    engine::Ref<engine::CenterOnChild> _contentUICenter;
    std::vector<engine::Ref<PVPLevelInfoPin>> _pvpLevelInfoPins;
};

}  // namespace Menu
