#pragma once

#include "engine/scene/SceneObject.h"

/// Hides the car's placeholder and gives it one of the models, a quarter turn round, at that local position.
/// Empty when there is none to pick, and when the pick is missing or has "Car" in its name.
engine::Ref<engine::SceneObject> SpawnCarModel(engine::SceneObject& car,
                                               const std::vector<engine::Ref<engine::SceneObject>>& models,
                                               engine::Vector3 position);
