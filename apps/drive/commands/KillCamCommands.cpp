#include <filesystem>

#include "apps/drive/Command.h"
#include "apps/drive/commands/Campaign.h"
#include "apps/play/BodyPose.h"
#include "apps/play/Marksman.h"
#include "apps/play/MissionPlay.h"
#include "apps/play/Session.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/particles/Decal.h"
#include "engine/scene/Time.h"
#include "game/content/levels/LevelData.h"
#include "game/hud/endgame/WinChooser.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/mission/Layers.h"
#include "game/mission/LevelController.h"
#include "game/mission/killcam/KillCam.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"
#include "game/people/PersonModel.h"

namespace drive {
namespace {

/// One that the winning shot killed, from the kill camera's impact to the win screen.
struct Fall {
    KillType zone;
    float uprightKneelSeconds = 0;
};

/// The state of those who die where they are, seated, driving or on a rope, with no fall to the ground.
constexpr std::string_view DeathInPlace = "Dead";

/// Watches the kill camera of the level just won until the win screen covers it, with a picture of its last frame in
/// `pictures` when that is not empty. Throws, naming them, when a body that fell knelt upright on the way or does
/// not lie on the ground at the end.
void WatchTheBodiesFall(Session& session, LevelData& level, const std::filesystem::path& pictures) {
    constexpr float LongestDeathSeconds = 20;
    const std::string name = fmt::format("{} ({})", level.UniqueId(), level.MissionCode());
    const LevelController& mission = *LevelController::Instance();
    std::map<engine::Ref<Person::Person>, Fall> falls;
    for (const Player::HitInfo& hit : mission.GetPlayer()->LastHits())
        if (hit.person && !hit.person->IsAlive()) falls.try_emplace(hit.person, Fall{hit.killType});
    if (falls.empty()) return fmt::print("  {}: nobody in the kill camera\n", name);

    const bool drawing = !pictures.empty() && session.Renderer(), drawingBefore = session.DrawsEveryFrame();
    session.SetDrawEveryFrame(drawing || drawingBefore);
    std::optional<engine::Image> lastFrame;
    const auto covered = [&] {
        return mission.GetScreenManager()->GetActiveScreen()->GetComponent<GameScreen::WinChooser>();
    };
    session.RunUntil(
        [&] {
            for (auto& [body, fall] : falls)
                if (body && PoseOf(*body).KneelsUpright()) fall.uprightKneelSeconds += engine::Time::Delta();
            if (covered()) return true;
            if (drawing) lastFrame = session.Renderer()->ReadScreen();
            return false;
        },
        "the win screen does not come", LongestDeathSeconds);
    session.SetDrawEveryFrame(drawingBefore);
    if (lastFrame) {
        std::filesystem::create_directories(pictures);
        lastFrame->SavePng(pictures / (level.UniqueId() + ".png"));
    }

    std::string faults;
    for (const auto& [body, fall] : falls) {
        const std::string death = body->GetAnimator()->CurrentState().name;
        const BodyPose pose = PoseOf(*body);
        fmt::print("  {}, {} shot: {} {}: {}\n", name, fall.zone, body->Object().Name(), death, pose.Describe());
        if (death == DeathInPlace) continue;
        if (fall.uprightKneelSeconds > LongestUprightKneelSeconds)
            faults += fmt::format("; {} knelt upright for {:.2f} s", body->Object().Name(), fall.uprightKneelSeconds);
        if (!pose.Lies()) faults += fmt::format("; {} does not lie on the ground", body->Object().Name());
    }
    if (!faults.empty()) throw std::runtime_error(faults.substr(2));
}

/// What a camera's view of a victim can be hidden behind: the scenery and the props, vehicles among them.
constexpr engine::LayerMask Solid = engine::LayerMask{1} | engine::LayerMask{1} << Layers::Props;
/// The parts of a victim that a player looks for; the camera keeps its victim while it frames the first two, the face
/// and the wound.
constexpr std::array VictimParts = {"Head", "Chest", "Hips"};

bool OnScreen(engine::Vector3 viewport) {
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

/// Those of the victim's parts that the camera frames with nothing solid in front of them.
std::vector<std::string> PartsInView(const engine::Camera& camera, const Person::Person& victim) {
    std::vector<std::string> seen;
    const engine::Vector3 eye = camera.Object().Position();
    for (const char* name : VictimParts) {
        const auto part = victim.Model()->Object().FindDescendant(name);
        if (!part) throw std::runtime_error(fmt::format("{} has no {}", victim.Object().Name(), name));
        if (OnScreen(camera.WorldToViewportPoint(part->Position())) &&
            !engine::Physics::Linecast(eye, part->Position(), Solid))
            seen.emplace_back(name);
    }
    return seen;
}

engine::Ref<engine::Camera> KillCamera(const LevelController& mission) {
    for (const auto& camera : mission.GetKillCam()->MainCamera()->GetComponentsInChildren<engine::Camera>())
        if (camera->IsEnabled() && camera->Object().IsActiveInHierarchy()) return camera;
    throw std::runtime_error("the kill camera has no camera on");
}

/// Watches the kill camera of the level just won until the win screen covers it, and throws unless, in its last frame,
/// the camera still frames every victim of the winning shot. A picture of that frame goes to `pictures` when the game
/// draws.
void WatchTheVictims(Session& session, const std::filesystem::path& pictures) {
    constexpr float LongestKillCamSeconds = 20;
    const LevelController& mission = *LevelController::Instance();
    std::vector<engine::Ref<Person::Person>> victims;
    for (const Player::HitInfo& hit : mission.GetPlayer()->LastHits())
        if (hit.person && !hit.person->IsAlive() && std::ranges::count(victims, hit.person) == 0)
            victims.push_back(hit.person);
    if (victims.empty()) throw std::runtime_error("the last shot killed nobody");

    const bool drawing = !pictures.empty() && session.Renderer(), drawingBefore = session.DrawsEveryFrame();
    session.SetDrawEveryFrame(drawing || drawingBefore);
    std::optional<engine::Image> lastFrame;
    std::map<engine::Ref<Person::Person>, std::vector<std::string>> seen;
    session.RunUntil(
        [&] {
            if (mission.GetScreenManager()->GetActiveScreen()->GetComponent<GameScreen::WinChooser>()) return true;
            if (!mission.GetKillCam()->Death()) return false;
            const engine::Ref<engine::Camera> camera = KillCamera(mission);
            for (const auto& victim : victims)
                if (victim) seen[victim] = PartsInView(*camera, *victim);
            if (drawing) lastFrame = session.Renderer()->ReadScreen();
            return false;
        },
        "the win screen does not come", LongestKillCamSeconds);
    session.SetDrawEveryFrame(drawingBefore);
    const std::string level = LevelController::GetLevelData()->UniqueId();
    if (lastFrame) {
        std::filesystem::create_directories(pictures);
        lastFrame->SavePng(pictures / (level + ".png"));
    }

    std::string faults;
    for (const auto& victim : victims) {
        if (!victim) continue;
        const std::vector<std::string>& parts = seen[victim];
        fmt::print("  {}: at the cut the kill camera shows {}'s {}\n", level, victim->Object().Name(),
                   parts.empty() ? "nothing" : fmt::format("{}", fmt::join(parts, ", ")));
        if (std::ranges::count(parts, "Head") == 0 || std::ranges::count(parts, "Chest") == 0)
            faults += fmt::format("; at the cut the kill camera has lost {}", victim->Object().Name());
    }
    if (!faults.empty()) throw std::runtime_error(faults.substr(2));
}

/// Largest change of the time scale between two frames, either way, and when it came.
struct TimeScaleWatch {
    std::optional<float> last;
    float largest = 1;
    float at = 0;
    float seconds = 0;

    /// Takes the scale that this frame ran at, as the player saw it.
    void Frame() {
        if (engine::Time::UnscaledDelta() <= 0) return;
        const float scale = engine::Time::Delta() / engine::Time::UnscaledDelta();
        seconds += engine::Time::UnscaledDelta();
        if (last && std::min(*last, scale) > 0) {
            const float change = std::max(*last, scale) / std::min(*last, scale);
            if (change > largest) largest = change, at = seconds;
        }
        last = scale;
    }

    void Expect(float ratio, std::string_view over) const {
        fmt::print("  {}: the time scale changes at most x{:.2f} between two frames, {:.2f} s into {}\n",
                   LevelController::GetLevelData()->UniqueId(), largest, at, over);
        if (largest > ratio)
            throw std::runtime_error(
                fmt::format("the time scale jumps x{:.2f} in one frame, {:.2f} s into {}", largest, at, over));
    }
};

/// Watches the time scale from the kill camera's first frame in slow motion to the win screen.
TimeScaleWatch WatchTheKillCamsTimeScale(Session& session) {
    constexpr float LongestKillCamSeconds = 20;
    const LevelController& mission = *LevelController::Instance();
    TimeScaleWatch watch;
    bool shown = false;
    session.RunUntil(
        [&] {
            if (mission.GetScreenManager()->GetActiveScreen()->GetComponent<GameScreen::WinChooser>()) return true;
            const engine::Ref<KillCam> killCam = mission.GetKillCam();
            // The frame that shows the kill camera ran at the mission's speed: the cut to the bullet is no jump.
            if (std::exchange(shown, killCam && (killCam->Running() || killCam->Death()))) watch.Frame();
            return false;
        },
        "the win screen does not come", LongestKillCamSeconds);
    return watch;
}

const Command VictimInView(
    "victim-in-view LEVEL [head|heart|body] [FOLDER]",
    "Win the mission with the last shot at that zone (the head by default), and watch its kill "
    "camera to the win screen: its last frame must show the head and the chest of each victim, on "
    "screen and behind nothing solid. A picture of that frame goes to FOLDER when the "
    "game draws",
    [](Session& session, const Arguments& arguments) {
        LevelData& level = RequireLevel(session, arguments.Word(0));
        WinWithinAFewTries(session, level, arguments.Has(1) ? ZoneNamed(arguments.Word(1)) : KillType::Head);
        WatchTheVictims(session, arguments.Has(2) ? arguments.Rest(2) : "");
    });

const Command TimeEases("time-eases RATIO [SECONDS]",
                        "The time scale must not change between two frames by more than RATIO either way: from the "
                        "frame that has just run over the next SECONDS, or else from the kill camera's first frame in "
                        "slow motion to the win screen",
                        [](Session& session, const Arguments& arguments) {
                            if (!arguments.Has(1))
                                return WatchTheKillCamsTimeScale(session).Expect(arguments.Number(0),
                                                                                 "the kill camera");
                            TimeScaleWatch watch;
                            // From the frame that has just run, that of a shot, say.
                            watch.Frame();
                            const double end = engine::Time::RealNow() + arguments.Number(1);
                            while (engine::Time::RealNow() < end) {
                                session.RunFrames();
                                watch.Frame();
                            }
                            watch.Expect(arguments.Number(0), "the watch");
                        });

/// Each loose body of that name, such as a thing that someone shot has dropped, casts a shadow: drawn, on the ground
/// that a ray from above the body finds, under the body, and as wide as the body at least.
void ExpectShadow(Session&, const Arguments& arguments) {
    constexpr float Lift = 0.08f, Tolerance = 0.03f;
    constexpr engine::LayerMask Scenery = 1;
    int found = 0;
    const auto check = [&](engine::SceneObject& object) {
        const bool named = object.Name() == arguments.Rest(0) || object.Name() == arguments.Rest(0) + "(Clone)";
        const auto body = object.GetComponent<engine::RigidBody>();
        const auto collider = object.GetComponent<engine::Collider>();
        if (!named || !body || body->IsKinematic() || !collider) return;
        ++found;
        const engine::Vector3 at = object.Position();
        const auto shadow = object.FindChild("Shadow");
        const auto decal = shadow ? shadow->GetComponent<engine::Decal>() : nullptr;
        if (!decal || !decal->IsEnabled())
            throw std::runtime_error(fmt::format("the one at {:.2f} {:.2f} {:.2f} casts no shadow", at.x, at.y, at.z));
        const engine::Bounds bounds = collider->GetBounds();
        const engine::Vector3 above(bounds.center.x, bounds.Max().y + 2, bounds.center.z);
        const auto ground = engine::Physics::Raycast(engine::Ray(above, -engine::Up), 50, Scenery);
        if (!ground) throw std::runtime_error(fmt::format("nothing is under the one at {} {} {}", at.x, at.y, at.z));
        const engine::Vector3 place = shadow->Position();
        const float across = engine::Length(engine::Vector2(place.x - bounds.center.x, place.z - bounds.center.z));
        const float width = std::min(bounds.Size().x, bounds.Size().z);
        const float shadowWidth = std::max(decal->WorldBounds().Size().x, decal->WorldBounds().Size().z);
        fmt::print("{} at {:.2f} {:.3f} {:.2f}: a shadow {:.2f} wide, {:.3f} above the ground, {:.2f} aside\n",
                   object.Path(), at.x, at.y, at.z, shadowWidth, place.y - ground->point.y, across);
        if (std::abs(place.y - ground->point.y - Lift) > Tolerance || across > engine::Length(bounds.Size()) / 2 ||
            shadowWidth < width)
            throw std::runtime_error(
                fmt::format("the shadow of the one at {:.2f} {:.2f} {:.2f} is not under it", at.x, at.y, at.z));
    };
    for (const engine::Ref<engine::SceneObject>& root : engine::SceneObject::Roots()) root->ForEachInTree(check);
    if (found == 0) throw std::runtime_error("nothing loose has that name");
}

const Command Shadow("expect-shadow NAME", "Each loose body of that name casts its shadow on the ground under it",
                     ExpectShadow);

const Command BodiesLie("bodies-lie [FOLDER]",
                        "Once a mission is won, watch its kill camera to the win screen: each body that falls must not "
                        "kneel upright on the way and must lie on the ground at the end. A picture of the last frame "
                        "goes to FOLDER when the game draws",
                        [](Session& session, const Arguments& arguments) {
                            const LevelController* mission = LevelController::Instance();
                            if (!mission || mission->MissionResult() != LevelController::MissionResultState::Win)
                                throw std::runtime_error("no mission has been won");
                            WatchTheBodiesFall(session, *LevelController::GetLevelData(),
                                               arguments.Has(0) ? arguments.Rest(0) : "");
                        });

const Command KillCams(
    "kill-cams REGION [head|heart|body|each] [FOLDER]",
    "Win each of its story missions and special operations with the last shot at that zone, or at head, heart and "
    "body in turn, and watch each kill camera as bodies-lie does",
    [](Session& session, const Arguments& arguments) {
        std::vector<KillType> zones = {KillType::Head, KillType::Heart, KillType::Body};
        if (arguments.Has(1) && arguments.Word(1) != "each") zones = {ZoneNamed(arguments.Word(1))};
        const std::filesystem::path pictures = arguments.Has(2) ? arguments.Rest(2) : "";
        size_t played = 0;
        TryEveryMission(session, arguments.Word(0), [&](Session& session, LevelData& level) {
            WinWithinAFewTries(session, level, zones[played++ % zones.size()]);
            WatchTheBodiesFall(session, level, pictures);
        });
    });

}  // namespace
}  // namespace drive
