#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

class TournamentManager;

namespace engine {
class ButtonBase;
class TextFace;
}  // namespace engine

/// The tournament's pin on the region map: hidden until the second region opens and tournaments are on, locked while
/// the clock is not trusted, counting down to the first tournament and then through each one.
class TournamentMapPin : public engine::Component {
public:
    static void Reflect(engine::Type<TournamentMapPin>& type);

    bool CanShow() const;
    bool HasTournamentStarted() const;
    void UpdatePinState();
    void ShowTournamentTimeLeftBeforeStart(engine::TimeSpan left);
    void SetActive(bool enabled) { Object().SetActive(enabled); }
    void OnClickTournamentMapPin();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::TextFace> _labelTimeLeft;
    engine::Ref<engine::SceneObject> _hint;
    engine::Ref<engine::SceneObject> _lockMask;
    engine::Ref<engine::ButtonBase> _pinButton;
    std::string _tournamentWilLBeginIn = "TournamentWillStartTimeKey";
    engine::DateTime _firstTournamentDate;
    bool isPinEnabled = false;
    engine::Ref<TournamentManager> _manager;
};
