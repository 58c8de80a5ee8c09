#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

/// Scripts name an object by its name, with as many of its ancestors' names in front as make it unique:
/// "Hub/Play" is a "Play" anywhere below a "Hub". "Cell#2" is the second match in hierarchy order.
namespace drive {

/// Active, and, if it is a part of the interface, with something of it on the screen.
bool IsVisible(const engine::SceneObject& object);
/// Something that takes touches: a button, a toggle, a slider, a scroll view.
bool IsControl(const engine::SceneObject& object);

/// Of several matches, one whose path has no gaps wins, then the only one that can be touched.
/// Empty when there is none; throws when ambiguous.
engine::Ref<engine::SceneObject> FindVisible(const std::string& path);
/// These throw when there is no match.
engine::SceneObject& RequireVisible(const std::string& path);
/// Finds inactive objects too.
engine::SceneObject& RequireObject(const std::string& path);

/// Its middle on the screen, if a touch there would reach it.
std::optional<engine::Vector2> TouchPointOf(const engine::SceneObject& object);
/// Throws, naming what is in the way, when it would not.
engine::Vector2 RequireTouchPoint(const std::string& path);
/// Without markup: the text on the object, or else the first below it.
std::optional<std::string> TextOf(const engine::SceneObject& object);

}  // namespace drive
