/*
 * Turns script verbs into touches, wheel turns and key presses. The commands that work on the
 * device directly change its state and then run frames, so that the game can take in the change
 * before the next script line; taps and drags leave this to Session. The held finger and a key
 * pressed with "down" stay as they are between commands until another command lifts them.
 */
#include "apps/drive/Command.h"
#include "apps/play/ScenePaths.h"
#include "apps/play/Session.h"
#include "engine/input/InputDevice.h"
#include "engine/render/Screen.h"

namespace drive {
namespace {

constexpr float DragSeconds = 0.3f;
/// Not the finger of taps and drags, so that those can go on while it holds.
constexpr int HoldingFinger = 1;

engine::InputDevice& Device() {
    return engine::InputDevice::Current();
}

const Command Tap("tap PATH", "Press and release at its middle; fails if it is hidden or covered",
                  [](Session& session, const Arguments& arguments) {
                      // The path comes last, so Rest lets it contain spaces without quotes: `tap
                      // Main Menu/Play` looks for "Main Menu/Play".
                      session.Tap(RequireTouchPoint(arguments.Rest(0)));
                  });

const Command Hold("hold PATH", "Put a second finger on it", [](Session& session, const Arguments& arguments) {
    Device().BeginTouch(HoldingFinger, RequireTouchPoint(arguments.Rest(0)));
    session.RunFrames();
});

const Command Release("release", "Lift that finger", [](Session& session, const Arguments&) {
    Device().EndTouch(HoldingFinger);
    session.RunFrames(2);
});

const Command Drag("drag PATH DX DY [SECONDS]", "Drag from its middle by that many pixels, y up",
                   [](Session& session, const Arguments& arguments) {
                       // Numbers follow the path here, so it has to be a single word; one with
                       // spaces needs double quotes in the script.
                       const engine::Vector2 from = RequireTouchPoint(arguments.Word(0));
                       const engine::Vector2 by(arguments.Number(1), arguments.Number(2));
                       session.Drag(from, from + by, arguments.Has(3) ? arguments.Number(3) : DragSeconds);
                   });

const Command Wheel("wheel NOTCHES [PATH]", "Turn the wheel, up if positive, over that object or the screen's middle",
                    [](Session& session, const Arguments& arguments) {
                        // The pointer is placed before the wheel turns and stays there while the
                        // frames run, so that the turn has a target. It is taken away afterwards
                        // so as not to hover through later commands.
                        Device().Hover(arguments.Has(1) ? RequireTouchPoint(arguments.Rest(1))
                                                        : engine::Screen::Size() / 2.0f);
                        Device().TurnWheel(arguments.Number(0));
                        session.RunFrames();
                        Device().Hover(std::nullopt);
                    });

void WorkKey(Session& session, const Arguments& arguments) {
    const std::optional<engine::Key> key = engine::ParseKey(arguments.Word(0));
    if (!key) throw std::invalid_argument("there is no key " + arguments.Word(0));
    const std::string half = arguments.Has(1) ? arguments.Word(1) : "";
    if (!half.empty() && half != "down" && half != "up") throw std::invalid_argument("expected down or up");
    // Without a second word both halves are done and three frames follow. `key R down` only
    // presses and runs one frame, leaving the key held until `key R up`.
    if (half != "up") Device().PressKey(*key);
    // Backspace goes in both as a key and as typed text; with "up" only the release is sent, so
    // nothing is typed twice.
    if (*key == engine::Key::Backspace && half != "up") Device().Type("\b");
    if (half != "down") Device().ReleaseKey(*key);
    session.RunFrames(half.empty() ? 3 : 1);
}

const Command KeyCommand("key NAME [down|up]", "Press and release a key: Escape, Space, Return, R, 1...", WorkKey);

const Command TypeCommand("type TEXT", "Type into the text field that has the focus",
                          [](Session& session, const Arguments& arguments) {
                              if (!Device().WantsText()) throw std::runtime_error("no text field has the focus");
                              Device().Type(arguments.Rest(0));
                              session.RunFrames();
                          });

}  // namespace
}  // namespace drive
