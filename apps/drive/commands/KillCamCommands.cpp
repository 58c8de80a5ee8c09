#include <filesystem>

#include "apps/drive/Command.h"
#include "apps/drive/commands/Campaign.h"
#include "apps/play/BodyBounds.h"
#include "apps/play/BodyPose.h"
#include "apps/play/Marksman.h"
#include "apps/play/Session.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/gl/GlRenderer.h"
#include "game/content/levels/LevelData.h"
#include "game/hud/endgame/WinChooser.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/mission/LevelController.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"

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

/// Deeper than this into one another, and two bodies read as one lying through the other.
constexpr float DeepestOverlap = 0.04f;
/// Nearer than this, and two bodies lie side by side.
constexpr float SideBySide = 1;

/// Throws, naming them, when two of the mission's dead lie through each other, or lie side by side with one look.
void ExpectBodiesApart(const std::string& name) {
    const LevelController& mission = *LevelController::Instance();
    std::vector<std::pair<std::string, BodyBounds>> bodies;
    for (const auto& person : mission.PersonList())
        if (person && !person->IsAlive() && person->Object().IsActiveInHierarchy() && person->Model())
            bodies.emplace_back(fmt::format("{} at ({:.1f}, {:.1f})", person->Object().Name(),
                                            person->Object().Position().x, person->Object().Position().z),
                                BoundsOf(*person));

    std::string faults;
    float deepest = 0;
    for (size_t i = 0; i < bodies.size(); ++i) {
        for (size_t j = i + 1; j < bodies.size(); ++j) {
            const auto& [oneName, one] = bodies[i];
            const auto& [otherName, other] = bodies[j];
            const float overlap = one.OverlapWith(other);
            deepest = std::max(deepest, overlap);
            if (overlap > DeepestOverlap)
                faults += fmt::format("; {} and {} lie {:.2f} m into each other", oneName, otherName, overlap);
            else if (one.look == other.look && one.GapTo(other) < SideBySide)
                faults += fmt::format("; {} and {} lie side by side as twins ({})", oneName, otherName, one.look);
        }
    }
    fmt::print("  {}: {} bodies, at most {:.2f} m into one another\n", name, bodies.size(), deepest);
    if (!faults.empty()) throw std::runtime_error(faults.substr(2));
}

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

const Command BodiesApart(
    "bodies-apart LEVEL SEEDS [FOLDER]",
    "Win that level with the random source seeded 1, 2 and on to SEEDS (or FIRST-LAST), the last shot at head, "
    "heart and body in turn, and watch each kill camera as bodies-lie does; at the win screen no two of the dead may "
    "lie through each other, nor side by side with one look. Pictures of the last frames go to FOLDER",
    [](Session& session, const Arguments& arguments) {
        static constexpr KillType Zones[] = {KillType::Head, KillType::Heart, KillType::Body};
        LevelData& level = RequireLevel(session, arguments.Word(0));
        // "5" is seeds 1 to 5; "6-10" those from 6 to 10.
        const std::string& range = arguments.Word(1);
        const size_t dash = range.find('-');
        const int first = dash == std::string::npos ? 1 : std::stoi(range.substr(0, dash));
        const int seeds = std::stoi(dash == std::string::npos ? range : range.substr(dash + 1));
        const std::filesystem::path pictures = arguments.Has(2) ? arguments.Rest(2) : "";
        std::string failures;
        for (int seed = first; seed <= seeds; ++seed) {
            engine::Random::Seed(static_cast<std::uint32_t>(seed));
            const std::string name = fmt::format("{} seed {}", level.MissionCode(), seed);
            try {
                WinWithinAFewTries(session, level, Zones[(seed - 1) % std::size(Zones)]);
                WatchTheBodiesFall(session, level,
                                   pictures.empty() ? pictures : pictures / fmt::format("seed{}", seed));
                ExpectBodiesApart(name);
            } catch (const std::runtime_error& error) {
                failures += fmt::format("\n  {}: {}", name, error.what());
            }
        }
        if (!failures.empty()) throw std::runtime_error("bodies lie through each other or as twins:" + failures);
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
