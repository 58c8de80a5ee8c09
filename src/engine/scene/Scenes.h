#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

/// Scenes by name: "Main" is the file Main.scene in any folder of the content.
namespace engine::Scenes {

enum class Mode { Single, Additive };

/// The load happens at the start of a later frame, in the order asked. A single load first destroys all that is not
/// persistent. A routine awaiting the handle resumes after the new objects wake and before their first frame.
/// A missing or bad scene is a fault that leaves the present scene as it is.
RoutineHandle Load(std::string name, Mode mode = Mode::Single);

/// Starts reading, on other threads, the files that the scene names itself and whose loaders prepare them, so that
/// its load finds them ready: for the time that the screen fades out before it. What its load does not take is let
/// go once it has loaded, and what was read ahead for another scene is let go at once. Nothing for a scene that does
/// not exist or does not parse: its load tells.
void ReadAhead(std::string_view name);

/// Reads a scene without waking it and shows each root to the visitor. Throws `ContentError` for a bad one.
void Inspect(const std::string& name, const std::function<void(SceneObject& root)>& visit);

bool Exists(std::string_view name);
bool IsLoading();
/// The last single load.
const std::string& CurrentName();
/// How many single loads have happened.
int SingleLoadCount();
/// Raised by a single load between destroying the old objects and waking the new.
Event<>& Unloaded();
/// Raised after the new objects wake.
Event<const std::string&, Mode>& Loaded();

}  // namespace engine::Scenes
