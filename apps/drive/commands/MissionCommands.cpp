#include <fmt/format.h>
#include <fmt/ranges.h>

#include "apps/drive/Command.h"
#include "apps/play/Marksman.h"
#include "apps/play/MissionPlay.h"
#include "apps/play/ScenePaths.h"
#include "apps/play/Session.h"
#include "apps/play/ThingRest.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/content/profile/Profile.h"
#include "game/hud/endgame/WinChooser.h"
#include "game/hud/screens/ScreenManager.h"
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

/// Within a centimetre of the ground, and no further into it.
constexpr float GroundTolerance = 0.01f;

/// Calls the function on each loose body of that name, such as a thing that someone shot has dropped.
void ForEachLoose(const std::string& name, const std::function<void(engine::SceneObject&)>& call) {
    for (const engine::Ref<engine::SceneObject>& root : engine::SceneObject::Roots()) {
        root->ForEachInTree([&](engine::SceneObject& object) {
            const auto body = object.GetComponent<engine::RigidBody>();
            const bool named = object.Name() == name || object.Name() == name + "(Clone)";
            if (named && body && !body->IsKinematic() && object.GetComponentInChildren<engine::Collider>())
                call(object);
        });
    }
}

/// Whether the win screen has come over the kill camera, which has then handed back.
bool KillCamHasCut() {
    const LevelController* mission = LevelController::Instance();
    const auto screen = mission ? mission->GetScreenManager()->GetActiveScreen() : nullptr;
    return screen && screen->GetComponent<GameScreen::WinChooser>();
}

/// How deep the things of one name went into the ground, each at its deepest, from their drop to the kill camera's cut.
struct Dips {
    struct Deepest {
        float depth = -std::numeric_limits<float>::infinity();
        engine::Vector3 at;
        /// Since it was first seen loose: game seconds and frames, then and in all.
        float seconds = 0, secondsLoose = 0;
        int frame = 0, frames = 0, framesInGround = 0;
    };

    void Watch(const std::string& name) {
        cut = cut || KillCamHasCut();
        if (cut) return;
        ForEachLoose(name, [&](engine::SceneObject& thing) {
            Deepest& deepest = things[engine::Ref<engine::SceneObject>(&thing)];
            const float depth = DepthInGround(thing);
            if (deepest.frames++ > 0) deepest.secondsLoose += engine::Time::Delta();
            if (depth > GroundTolerance) ++deepest.framesInGround;
            if (depth <= deepest.depth) return;
            deepest.depth = depth;
            deepest.at = thing.Position();
            deepest.seconds = deepest.secondsLoose;
            deepest.frame = deepest.frames;
        });
    }

    std::map<engine::Ref<engine::SceneObject>, Deepest> things;
    bool cut = false;
};

std::map<std::string, Dips>& Watches() {
    static std::map<std::string, Dips> watches;
    return watches;
}

/// Watching again begins anew, as for the next mission.
void WatchDips(Session& session, const Arguments& arguments) {
    const std::string name = arguments.Rest(0);
    const bool watched = Watches().contains(name);
    Watches()[name] = {};
    if (!watched) session.WatchFrames([name] { Watches().at(name).Watch(name); });
}

/// Each thing of that name that was watched went no more than a centimetre into the ground on any frame from its drop
/// to the kill camera's cut, as `expect-on-ground` measures a centimetre.
void ExpectNoDips(Session&, const Arguments& arguments) {
    const auto watch = Watches().find(arguments.Rest(0));
    if (watch == Watches().end()) throw std::runtime_error("those things are not watched: watch-dips them first");
    if (!watch->second.cut) throw std::runtime_error("the kill camera has not cut to the win screen yet");
    if (watch->second.things.empty()) throw std::runtime_error("nothing loose had that name before the cut");
    std::string faults;
    for (const auto& [thing, deepest] : watch->second.things) {
        const std::string where = fmt::format("{:.2f} {:.3f} {:.2f}", deepest.at.x, deepest.at.y, deepest.at.z);
        const std::string seen = fmt::format(
            "at its deepest {:.1f} cm into the ground at {}, {:.2f} s and {} frames after its drop; in it "
            "on {} of {} frames over {:.2f} s",
            deepest.depth * 100, where, deepest.seconds, deepest.frame - 1, deepest.framesInGround, deepest.frames,
            deepest.secondsLoose);
        fmt::print("{}: {}\n", thing ? thing->Path() : "(gone)", seen);
        if (deepest.depth > GroundTolerance) faults += fmt::format("; the one {}", seen);
    }
    if (!faults.empty()) throw std::runtime_error(faults.substr(2));
}

const Command WatchDipsCommand("watch-dips NAME",
                               "From now to the kill camera's cut, watch on every frame how deep the model of each "
                               "loose body of that name is in the ground",
                               WatchDips);

const Command NoDips("expect-no-dips NAME",
                     "Once the kill camera has cut, each loose body of that name that was watched went no more than a "
                     "centimetre into the ground on any frame from its drop; says the deepest frame",
                     ExpectNoDips);

/// Each loose body of that name, such as a thing that someone shot has dropped, lies on the scenery below it as a
/// fallen thing would: the lowest point of its model within a centimetre of the ground that a ray from above finds,
/// on a face rather than an end or a tip, and in no dead body.
void ExpectOnGround(Session&, const Arguments& arguments) {
    int found = 0;
    std::string faults;
    const auto check = [&](engine::SceneObject& object) {
        ++found;
        const ThingRest rest = RestOf(object);
        const engine::Vector3 at = object.Position();
        fmt::print("{} at {:.2f} {:.3f} {:.2f}: {}\n", object.Path(), at.x, at.y, at.z, rest.Describe());
        std::vector<std::string> wrong;
        if (!rest.ground)
            wrong.emplace_back("nothing is under it");
        else if (!rest.OnGround(GroundTolerance))
            wrong.emplace_back(rest.lowest < *rest.ground ? "it is in the ground" : "it floats");
        if (!rest.Flat()) wrong.emplace_back("it stands on an end");
        if (!rest.inBody.empty()) wrong.emplace_back("it stands in a body");
        if (!wrong.empty())
            faults += fmt::format("; the one at {:.2f} {:.3f} {:.2f}: {}", at.x, at.y, at.z, fmt::join(wrong, ", "));
    };
    ForEachLoose(arguments.Rest(0), check);
    if (found == 0) throw std::runtime_error("nothing loose has that name");
    if (!faults.empty()) throw std::runtime_error(faults.substr(2));
}

const Command OnGround("expect-on-ground NAME",
                       "Each loose body of that name lies on the scenery below it as a fallen thing would: within a "
                       "centimetre of it, on a face rather than an end, and in no dead body",
                       ExpectOnGround);

const Command Aim("aim head|heart|body [PATH]",
                  "Drag the view until a shot would land there, on the first target or on PATH",
                  [](Session& session, const Arguments& arguments) { MarksmanFor(session, arguments).Aim(); });

const Command Shoot("shoot head|heart|body [PATH]", "Follow it likewise, and fire as soon as the shot is clear",
                    [](Session& session, const Arguments& arguments) { MarksmanFor(session, arguments).Shoot(); });

}  // namespace
}  // namespace drive
