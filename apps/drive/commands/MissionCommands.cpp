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

/// Each loose body of that name, such as a thing that someone shot has dropped, lies on the scenery below it as a
/// fallen thing would: the lowest point of its model within a centimetre of the ground that a ray from above finds,
/// on a face rather than an end or a tip, and in no dead body.
void ExpectOnGround(Session&, const Arguments& arguments) {
    constexpr float Tolerance = 0.01f;
    int found = 0;
    std::string faults;
    const auto check = [&](engine::SceneObject& object) {
        const auto body = object.GetComponent<engine::RigidBody>();
        const bool named = object.Name() == arguments.Rest(0) || object.Name() == arguments.Rest(0) + "(Clone)";
        if (!named || !body || body->IsKinematic() || !object.GetComponentInChildren<engine::Collider>()) return;
        ++found;
        const ThingRest rest = RestOf(object);
        const engine::Vector3 at = object.Position();
        fmt::print("{} at {:.2f} {:.3f} {:.2f}: {}\n", object.Path(), at.x, at.y, at.z, rest.Describe());
        std::vector<std::string> wrong;
        if (!rest.ground)
            wrong.emplace_back("nothing is under it");
        else if (!rest.OnGround(Tolerance))
            wrong.emplace_back(rest.lowest < *rest.ground ? "it is in the ground" : "it floats");
        if (!rest.Flat()) wrong.emplace_back("it stands on an end");
        if (!rest.inBody.empty()) wrong.emplace_back("it stands in a body");
        if (!wrong.empty())
            faults += fmt::format("; the one at {:.2f} {:.3f} {:.2f}: {}", at.x, at.y, at.z, fmt::join(wrong, ", "));
    };
    for (const engine::Ref<engine::SceneObject>& root : engine::SceneObject::Roots()) root->ForEachInTree(check);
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
