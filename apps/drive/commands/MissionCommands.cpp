#include <fmt/format.h>

#include "apps/drive/Command.h"
#include "apps/play/Marksman.h"
#include "apps/play/MissionPlay.h"
#include "apps/play/ScenePaths.h"
#include "apps/play/Session.h"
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

/// Each loose body of that name, such as a thing that someone shot has dropped, lies on the scenery below it: its
/// lowest point within 3 cm of the ground that a ray from above it finds, neither in the ground nor under it.
void ExpectOnGround(Session&, const Arguments& arguments) {
    constexpr float Tolerance = 0.03f;
    constexpr engine::LayerMask Scenery = 1;
    int found = 0;
    const auto check = [&](engine::SceneObject& object) {
        const auto body = object.GetComponent<engine::RigidBody>();
        const auto collider = object.GetComponentInChildren<engine::Collider>();
        const bool named = object.Name() == arguments.Rest(0) || object.Name() == arguments.Rest(0) + "(Clone)";
        if (!named || !body || body->IsKinematic() || !collider) return;
        ++found;
        const engine::Bounds bounds = collider->GetBounds();
        const engine::Vector3 above(bounds.center.x, bounds.Max().y + 2, bounds.center.z);
        const auto ground = engine::Physics::Raycast(engine::Ray(above, -engine::Up), 50, Scenery);
        const engine::Vector3 at = object.Position();
        if (!ground) throw std::runtime_error(fmt::format("nothing is under the one at {} {} {}", at.x, at.y, at.z));
        const float lowest = bounds.Min().y, height = ground->point.y;
        fmt::print("{} at {:.2f} {:.3f} {:.2f}: lowest point {:.3f}, ground {:.3f}\n", object.Path(), at.x, at.y, at.z,
                   lowest, height);
        if (std::abs(lowest - height) > Tolerance)
            throw std::runtime_error(fmt::format("the one at {} {} {} has its lowest point at {}, the ground at {}",
                                                 at.x, at.y, at.z, lowest, height));
    };
    for (const engine::Ref<engine::SceneObject>& root : engine::SceneObject::Roots()) root->ForEachInTree(check);
    if (found == 0) throw std::runtime_error("nothing loose has that name");
}

const Command OnGround("expect-on-ground NAME",
                       "Each loose body of that name lies on the scenery below it, neither in it nor under it",
                       ExpectOnGround);

const Command Aim("aim head|heart|body [PATH]",
                  "Drag the view until a shot would land there, on the first target or on PATH",
                  [](Session& session, const Arguments& arguments) { MarksmanFor(session, arguments).Aim(); });

const Command Shoot("shoot head|heart|body [PATH]", "Follow it likewise, and fire as soon as the shot is clear",
                    [](Session& session, const Arguments& arguments) { MarksmanFor(session, arguments).Shoot(); });

}  // namespace
}  // namespace drive
