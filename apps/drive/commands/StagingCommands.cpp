// These reach past the player's controls, to put a screen or a scene in front of whoever is making it.

#include "apps/drive/Command.h"
#include "apps/play/ScenePaths.h"
#include "apps/play/Session.h"
#include "engine/core/Json.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Localization.h"

namespace drive {
namespace {

// Reads the word as JSON to find its type: true becomes a bool, 7 an integer and 2.5 a float.
// Anything else is passed on as the text it was, so a JSON string keeps its quotes. Integers are
// tested before numbers in general, or 7 could arrive as a float.
engine::Argument ArgumentFrom(const std::string& word) {
    const std::optional<engine::Json> json = engine::Json::TryParse(word);
    if (json && json->IsBool()) return json->AsBool();
    if (json && json->IsInteger()) return json->AsInt();
    if (json && json->IsNumber()) return json->AsFloat();
    return word;
}

void LoadScene(Session& session, const Arguments& arguments) {
    using engine::Scenes::Mode;
    const bool additive = arguments.Has(1) && arguments.Word(1) == "additive";
    const engine::RoutineHandle load =
        engine::Scenes::Load(arguments.Word(0), additive ? Mode::Additive : Mode::Single);
    // Loading goes on while frames run, so the command waits for its end; the frames after it let
    // the new scene settle before the next command.
    session.RunUntil([&] { return load.IsDone(); }, "the scene has not loaded");
    session.RunFrames();
}

void SpawnTemplate(Session& session, const Arguments& arguments) {
    const auto original = engine::Resources::Load<engine::SceneObject>(arguments.Word(0));
    if (!original) throw std::runtime_error("there is no such template");
    // The copy takes the template's own name, so that a later command can find it by a path with
    // that name.
    engine::Instantiate(original, arguments.Has(1) ? &RequireObject(arguments.Word(1)) : nullptr)
        ->SetName(original->Name());
    session.RunFrames();
}

void CallOperation(Session& session, const Arguments& arguments) {
    // The rest of the line makes up the value, so a text may contain spaces. Without a value an
    // empty argument is sent.
    const engine::Argument argument = arguments.Has(2) ? ArgumentFrom(arguments.Rest(2)) : engine::Argument();
    if (!RequireObject(arguments.Word(0)).SendMessage(arguments.Word(1), argument)) {
        throw std::runtime_error("nothing on it has such an operation");
    }
    session.RunFrames();
}

// The state is a template parameter so that show and hide share this body and each still has a
// plain function to register. The path takes the whole line and may contain spaces.
template <bool Active>
void SwitchObject(Session& session, const Arguments& arguments) {
    RequireObject(arguments.Rest(0)).SetActive(Active);
    session.RunFrames();
}

const Command Load("load SCENE [additive]", "Load any scene", LoadScene);
const Command Spawn("spawn TEMPLATE [PARENT]", "Instantiate a template", SpawnTemplate);
const Command Call("call PATH OPERATION [VALUE]", "Call an operation by name, such as a popup's Show", CallOperation);
const Command Show("show PATH", "Activate an object", SwitchObject<true>);
const Command Hide("hide PATH", "Deactivate an object", SwitchObject<false>);

const Command Language("language NAME", "Switch the texts to English or Chinese",
                       [](Session& session, const Arguments& arguments) {
                           engine::Localization::SetLanguage(arguments.Word(0));
                           session.RunFrames();
                       });

}  // namespace
}  // namespace drive
