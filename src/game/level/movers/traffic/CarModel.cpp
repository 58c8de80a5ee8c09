/*
 * Picks a random model for a car, puts a copy under it and turns off the car's own renderer.
 */
#include "game/level/movers/traffic/CarModel.h"

#include "engine/render/Renderer.h"
#include "game/app/utils/RandomUtils.h"

engine::Ref<engine::SceneObject> SpawnCarModel(engine::SceneObject& car,
                                               const std::vector<engine::Ref<engine::SceneObject>>& models,
                                               engine::Vector3 position) {
    if (models.empty()) return nullptr;
    // This comes before the pick is tested, so a refused pick leaves the car with neither; only an
    // empty list keeps the placeholder.
    if (const auto placeholder = car.GetComponent<engine::Renderer>()) placeholder->SetEnabled(false);
    const auto& original = models.at(Utils::RandomIndex(models.size()));
    if (!original || original->Name().find("Car") != std::string::npos) return nullptr;
    const auto model = engine::Instantiate(original, &car);
    model->SetLocalPose(position, engine::FromEuler(0, 90, 0), engine::Vector3(1));
    return model;
}
