#include "apps/drive/Command.h"
#include "apps/play/Marksman.h"
#include "apps/play/Session.h"
#include "engine/input/InputDevice.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "game/arena/match/PVPKiller.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/arena/match/PVPPlayer.h"

namespace drive {
namespace {

/// How long a shot at one rival may take before the next is tried.
constexpr float PatiencePerRival = 3;
/// Shots that could not even be tried, in a row, before the command gives up.
constexpr int MostFailures = 30;
constexpr float ZoomNotches = 8;

bool IsStanding(const PVPManBase& fighter) {
    return !fighter.dead && fighter.Object().IsActiveInHierarchy();
}

bool IsDown(const PVPLevelController& match) {
    return !match._pvpPlayer || match._pvpPlayer->dead || match.IsPlayerWaitingToRelive();
}

/// A relive starts without the scope's zoom, so the player zooms in again.
void ZoomIn(Session& session) {
    engine::InputDevice& device = engine::InputDevice::Current();
    device.Hover(engine::Screen::Size() / 2.0f);
    device.TurnWheel(ZoomNotches);
    session.RunFrames();
    device.Hover(std::nullopt);
}

void Fight(Session& session, const Arguments& arguments) {
    const double until = engine::Time::RealNow() + std::stod(arguments.Word(0));
    const auto match = PVPLevelController::Instance();
    if (!match) throw std::runtime_error("no arena match is running");
    int failures = 0;
    bool wasDown = false;
    while (engine::Time::RealNow() < until && !match->IsEnd()) {
        const bool down = IsDown(*match);
        if (std::exchange(wasDown, down) && !down) ZoomIn(session);
        bool shot = false;
        for (const auto& fighter : match->Fighters()) {
            const auto rival = fighter.As<PVPKiller>();
            if (!rival || !IsStanding(*rival) || engine::Time::RealNow() >= until) continue;
            if (IsDown(*match)) break;
            try {
                shot |= Marksman(session, rival->Object(), KillType::Head).TryShoot(PatiencePerRival);
                failures = 0;
            } catch (const std::exception&) {
                // Shot down while aiming: the scoreboard covers the view until the relive, and the view takes a moment
                // to come back after it.
                if (!IsDown(*match) && ++failures > MostFailures) throw;
                session.RunSeconds(0.5f);
                break;
            }
        }
        if (!shot) session.RunSeconds(0.5f);
    }
}

const Command FightCommand("fight SECONDS", "In an arena match, shoot at each standing rival in turn for that long",
                           Fight);

}  // namespace
}  // namespace drive
