/*
 * Plays the game with random input drawn from a seeded generator, to bring out faults and dead
 * ends. The command checks its arguments and makes one Monkey, whose loop acts, lets a few frames
 * run and then looks for a control that can still be touched. Taps and key presses run frames
 * between going down and coming up, so that the game sees both. The real time at which a way on
 * was last seen is carried from check to check, and a run that stays stuck for too long ends in an
 * exception.
 */
#include <fmt/format.h>

#include <random>

#include "apps/drive/Command.h"
#include "apps/play/ScenePaths.h"
#include "apps/play/Session.h"
#include "engine/core/Text.h"
#include "engine/input/InputDevice.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"

namespace drive {
namespace {

using engine::Ref;
using engine::SceneObject;

/// Loading, a kill camera or a cut scene may leave nothing to touch for a while, but never for this long.
constexpr double StuckSeconds = 90;
/// After this long with nothing to touch, the back key is tried too.
constexpr double BackKeySeconds = 10;
// Jumps are drawn from half an hour up to this, so the longer ones are sure to cross into another
// day.
constexpr float LongestClockJumpHours = 30;

engine::InputDevice& Hands() {
    return engine::InputDevice::Current();
}

// Walks the scene trees afresh on each call, since the frames in between may add, hide or destroy
// objects. A control counts when it is visible and has a point to touch, so the result may be
// empty.
std::vector<Ref<SceneObject>> TouchableControls() {
    std::vector<Ref<SceneObject>> found;
    for (const auto& root : SceneObject::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            if (IsControl(object) && IsVisible(object) && TouchPointOf(object)) found.emplace_back(object);
        });
    }
    return found;
}

std::string ShownRoots() {
    std::vector<std::string> names;
    for (const auto& root : SceneObject::Roots()) {
        if (root->IsActiveInHierarchy()) names.push_back(root->Name());
    }
    return engine::text::Join(", ", names);
}

/// Random play: taps on whatever can be touched, taps and drags anywhere, the back key, the wheel, firing, reloading,
/// pauses and jumps of the clock. A fault in any callback ends the run, as does a screen with nothing to touch.
class Monkey {
public:
    Monkey(Session& session, uint32_t seed, bool trace) : _session(session), _random(seed), _trace(trace) {}

    void Play(int actions) {
        // Stuck time is measured from here; from the initial 0, the first check could take the
        // whole clock reading for time without a way on.
        _lastWayOn = engine::Time::RealNow();
        for (int done = 0; done < actions && !_session.IsOver(); ++done) {
            Act();
            _session.RunFrames(Between(2, 10));
            CheckThereIsAWayOn();
        }
        fmt::print("monkey: {} taps on controls, {} elsewhere, {} drags, {} back keys, {} clock jumps{}\n", _taps,
                   _strayTaps, _drags, _backKeys, _clockJumps, _session.IsOver() ? "; the game quit" : "");
        std::fflush(stdout);
    }

private:
    // Both ends can be drawn here, so an index needs the size less one as its high end. The float
    // version below leaves its high end out.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }

    engine::Vector2 AnyPoint() {
        const engine::Vector2 size = engine::Screen::Size();
        return {Between(0.0f, size.x), Between(0.0f, size.y)};
    }

    void Press(engine::Key key) {
        Hands().PressKey(key);
        _session.RunFrames();
        Hands().ReleaseKey(key);
    }

    void Act() {
        // One roll picks the action by share: 55 in 100 go to controls, 10 to stray taps, 10 to
        // drags, 8 to the back key, 4 to the wheel, 4 to holding Space, 2 to R, 5 to waiting and 2
        // to clock jumps. A roll of 70 fails the tests for 55 and 65 and so drags.
        const int roll = Between(0, 99);
        if (roll < 55) {
            const auto controls = TouchableControls();
            // With nothing to touch, half a second passes and no tap is counted; the check after
            // the action decides whether this has lasted too long.
            if (controls.empty()) return _session.RunSeconds(0.5f);
            const auto& control = controls[Between(0, static_cast<int>(controls.size()) - 1)];
            if (const auto point = TouchPointOf(*control)) Tap(*point);
            if (_trace) fmt::print("monkey taps {}\n", control->Path());
            ++_taps;
        } else if (roll < 65) {
            Tap(AnyPoint());
            ++_strayTaps;
        } else if (roll < 75) {
            _session.Drag(AnyPoint(), AnyPoint(), Between(0.1f, 0.8f));
            ++_drags;
        } else if (roll < 83) {
            Press(engine::Key::Escape);
            ++_backKeys;
        } else if (roll < 87) {
            Hands().Hover(AnyPoint());
            Hands().TurnWheel(static_cast<float>(Between(-3, 3)));
            _session.RunFrames();
            // Takes the pointer away again, so that the hover does not last into the next actions.
            Hands().Hover(std::nullopt);
        } else if (roll < 91) {
            Hands().PressKey(engine::Key::Space);
            _session.RunSeconds(Between(0.05f, 1.5f));
            Hands().ReleaseKey(engine::Key::Space);
        } else if (roll < 93) {
            Press(engine::Key::R);
        } else if (roll < 98) {
            _session.RunSeconds(Between(0.2f, 4.0f));
        } else {
            _session.Clock().Advance(engine::TimeSpan::FromHours(Between(0.5f, LongestClockJumpHours)));
            ++_clockJumps;
        }
    }

    void Tap(engine::Vector2 point) {
        Hands().BeginTouch(Session::Finger, point);
        _session.RunFrames();
        Hands().EndTouch(Session::Finger);
    }

    // If a way on was last seen at 100 s, calls before 110 s just return, later ones press the
    // back key, and one after 190 s throws if that press has not helped either.
    void CheckThereIsAWayOn() {
        const double now = engine::Time::RealNow();
        if (_session.IsOver() || !TouchableControls().empty()) {
            _lastWayOn = now;
            return;
        }
        if (now - _lastWayOn < BackKeySeconds) return;
        // The back key may be the way on, as on a video card that it skips.
        Press(engine::Key::Escape);
        _session.RunFrames(2);
        if (_session.IsOver() || !TouchableControls().empty()) {
            _lastWayOn = engine::Time::RealNow();
        } else if (now - _lastWayOn > StuckSeconds) {
            throw std::runtime_error(
                fmt::format("for {:.0f} s there has been nothing to touch and the back key has "
                            "changed nothing; on the screen: {}",
                            now - _lastWayOn, ShownRoots()));
        }
    }

    Session& _session;
    std::mt19937 _random;
    bool _trace;
    double _lastWayOn = 0;
    int _taps = 0, _strayTaps = 0, _drags = 0, _backKeys = 0, _clockJumps = 0;
};

void PlayAtRandom(Session& session, const Arguments& arguments) {
    const float seed = arguments.Number(0), actions = arguments.Number(1);
    if (seed < 0 || actions < 0) throw std::invalid_argument("expected two counts");
    if (arguments.Has(2) && arguments.Word(2) != "trace") throw std::invalid_argument("expected trace");
    Monkey(session, static_cast<uint32_t>(seed), arguments.Has(2)).Play(static_cast<int>(actions));
}

const Command MonkeyCommand("monkey SEED ACTIONS [trace]",
                            "Play at random for that many actions, or until the game quits; fails on a fault or a "
                            "screen with no way on. With trace it names each control it taps",
                            PlayAtRandom);

}  // namespace
}  // namespace drive
