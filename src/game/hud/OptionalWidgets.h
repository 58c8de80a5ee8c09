#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class CanvasText;
class Label;
}  // namespace engine

/// The in-mission screens serve two scenes, each of which leaves out the widgets of the other's family.
/// These skip a reference that is not set.
namespace GameScreen {

void ShowIfSet(engine::SceneObject* object, bool shown);
void ShowIfSet(engine::Component* component, bool shown);
void WriteIfSet(engine::Label* label, const std::string& text);
void WriteIfSet(engine::Label* label, engine::CanvasText* twin, const std::string& text);

/// Switches an effect off and on, so that it plays again.
void Restart(engine::SceneObject& effect);

}  // namespace GameScreen
