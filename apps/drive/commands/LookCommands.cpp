/*
 * Commands that read the interface as text, wait for it to change, check it or save a picture of
 * it. Printing, waiting and checking share one reading of an object, StateOf, so the text `ui`
 * prints in quotes is what `until` and `expect` compare with. A check that fails throws, with what
 * was found in the message.
 */
#include <fmt/format.h>

#include <filesystem>

#include "apps/drive/Command.h"
#include "apps/play/ScenePaths.h"
#include "apps/play/Session.h"
#include "engine/core/Text.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/widgets/controls/ButtonBase.h"
#include "engine/widgets/controls/RangeBase.h"
#include "engine/widgets/controls/ToggleBase.h"
#include "engine/widgets/core/TextFace.h"

namespace drive {
namespace {

using engine::SceneObject;

/// What `expect` compares: a toggle is "on" or "off", a bar its value, anything else its text.
std::string StateOf(const SceneObject& object) {
    // The order matters: a toggle or bar that also carries text is read by its value, never by
    // that text.
    if (const auto toggle = object.GetComponent<engine::ToggleBase>()) return toggle->Value() ? "on" : "off";
    // Two decimals are part of the reading: 0.5 gives "0.50", so an expected "0.5" does not match.
    if (const auto bar = object.GetComponent<engine::RangeBase>()) return fmt::format("{:.2f}", bar->Value());
    // Line breaks become spaces so that a label stays on one printed line and can be matched by a
    // one-line argument; an object without text reads as empty.
    return engine::text::Replace(TextOf(object).value_or(""), "\n", " ");
}

void PrintLine(const SceneObject& object) {
    const auto button = object.GetComponent<engine::ButtonBase>();
    const char* kind = "label";
    // Being covered wins over being disabled, and only a ButtonBase can be reported as disabled.
    if (IsControl(object))
        kind = !TouchPointOf(object) ? "covered" : button && !button->IsInteractable() ? "disabled" : "control";
    fmt::print("{:<9}{}  \"{}\"\n", kind, object.Path(), StateOf(object));
}

void PrintInterface(Session&, const Arguments& arguments) {
    const auto roots = arguments.Has(0) ? std::vector{engine::Ref<SceneObject>(RequireVisible(arguments.Rest(0)))}
                                        : SceneObject::Roots();
    for (const auto& root : roots) {
        root->ForEachInTree([](SceneObject& object) {
            const bool listed =
                object.GetComponent<engine::TextFace>() || object.GetComponent<engine::PointerHandler>();
            if (listed && IsVisible(object)) PrintLine(object);
        });
    }
    std::fflush(stdout);
}

void AwaitObject(Session& session, const Arguments& arguments) {
    const std::string& path = arguments.Word(0);
    const auto ready = [&] {
        const auto object = FindVisible(path);
        // With a text given, only the reading counts: a covered control passes once it matches.
        if (object && arguments.Has(1)) return StateOf(*object) == arguments.Rest(1);
        return object && (!IsControl(*object) || TouchPointOf(*object));
    };
    session.RunUntil(ready, path + " is not there as expected");
}

void ExpectObject(Session&, const Arguments& arguments) {
    const std::string state = StateOf(RequireVisible(arguments.Word(0)));
    if (arguments.Has(1) && state != arguments.Rest(1)) throw std::runtime_error("it reads \"" + state + "\"");
}

void TakeScreenshot(Session& session, const Arguments& arguments) {
    const std::filesystem::path file = arguments.Rest(0);
    session.RunFrames(1, true);
    // Without a renderer the frame has still run, but the command ends quietly and writes no file.
    if (!session.Renderer()) return;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    session.Renderer()->ReadScreen().SavePng(file);
}

const Command Ui("ui [PATH]", "Print each visible control and label", PrintInterface);
const Command UntilCommand("until PATH [TEXT]", "Wait until it is visible, and can be touched or reads so",
                           AwaitObject);
const Command Expect("expect PATH [TEXT]", "It is visible, and reads so (a toggle: on, off; a bar: 0.50)",
                     ExpectObject);
const Command Screenshot("screenshot FILE.png", "Save a picture of the screen", TakeScreenshot);

const Command UntilGone("until-gone PATH", "Wait until it is hidden", [](Session& session, const Arguments& arguments) {
    session.RunUntil([&] { return !FindVisible(arguments.Rest(0)); }, "it is still visible");
    // A window that has faded out may still have a longer tween to end.
    session.RunSeconds(0.1f);
});

const Command ExpectGone("expect-gone PATH", "It is hidden", [](Session&, const Arguments& arguments) {
    // Looks once, without waiting, unlike `until-gone`.
    if (FindVisible(arguments.Rest(0))) throw std::runtime_error("it is visible");
});

}  // namespace
}  // namespace drive
