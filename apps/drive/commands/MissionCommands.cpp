#include "apps/drive/Command.h"
#include "apps/play/Marksman.h"
#include "apps/play/MissionPlay.h"
#include "apps/play/ScenePaths.h"
#include "apps/play/Session.h"
#include "game/content/profile/Profile.h"
#include "game/mission/LevelController.h"

namespace drive {
namespace {

void PlayLevel(Session& session, const Arguments& arguments) {
    LevelData& level = RequireLevel(session, arguments.Word(0));
    if (arguments.Has(1)) level.SetSceneName(arguments.Word(1));
    StartLevel(session, level);
}

Marksman MarksmanFor(Session& session, const Arguments& arguments) {
    const KillType zone = ZoneNamed(arguments.Word(0));
    if (!LevelController::Instance()) throw std::runtime_error("no mission is running");
    if (arguments.Has(1)) return {session, RequireVisible(arguments.Rest(1)), zone};

    session.RunUntil([] { return !LevelController::Instance()->TargetList().empty(); }, "there is no target");
    return {session, *LevelController::Instance()->TargetList().front(), zone};
}

const Command Play("play LEVEL [SCENE]",
                   "Start the level with that id, or another mission in its place, up to the briefing", PlayLevel);

const Command Arm("arm LEVEL", "Open that level, fill the energy and take a weapon that just meets its needs",
                  [](Session& session, const Arguments& arguments) {
                      ArmFor(RequireLevel(session, arguments.Word(0)));
                  });

const Command Win("win", "Play the running mission as a marksman would; fails unless it is won",
                  [](Session& session, const Arguments&) { WinMission(session); });

const Command Aim("aim head|heart|body [PATH]",
                  "Drag the view until a shot would land there, on the first target or on PATH",
                  [](Session& session, const Arguments& arguments) { MarksmanFor(session, arguments).Aim(); });

const Command Shoot("shoot head|heart|body [PATH]", "Follow it likewise, and fire as soon as the shot is clear",
                    [](Session& session, const Arguments& arguments) { MarksmanFor(session, arguments).Shoot(); });

}  // namespace
}  // namespace drive
