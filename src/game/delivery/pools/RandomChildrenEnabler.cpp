#include "game/delivery/pools/RandomChildrenEnabler.h"

#include "engine/scene/Reflect.h"
#include "game/delivery/RandomGenerator.h"
#include "game/delivery/pools/RandomWeight.h"

REGISTER_TYPE(Framework::RandomChildrenEnabler);

namespace Framework {

void RandomChildrenEnabler::Reflect(engine::Type<RandomChildrenEnabler>& type) {
    type.Field("_chance", &RandomChildrenEnabler::_chance);
    type.Field("_exclusiveChance", &RandomChildrenEnabler::_exclusiveChance);
}

void RandomChildrenEnabler::OnFirstFrame() {
    IRandom& random = RandomGenerator::Plexa();
    const bool active = _chance != 0 && random.Value() <= _chance;
    const bool exclusive = _exclusiveChance != 0 && random.Value() <= _exclusiveChance;
    if (!active || !exclusive) return SetChildrenActive(active);
    const engine::SceneObject* chosen = PickChild();
    for (const auto& child : Object().Children()) child->SetActive(child == chosen);
}

void RandomChildrenEnabler::SetChildrenActive(bool active) {
    for (const auto& child : Object().Children()) child->SetActive(active);
}

std::vector<ChildWeight> RandomChildrenEnabler::GetChildrenRandomWeights() const {
    std::vector<ChildWeight> weights;
    for (const auto& child : Object().Children()) {
        const auto authored = child->GetComponent<RandomWeight>();
        weights.push_back({child, authored ? authored->Weight() : 1});
    }
    return weights;
}

const engine::SceneObject* RandomChildrenEnabler::PickChild() const {
    const std::vector<ChildWeight> weights = GetChildrenRandomWeights();
    float sum = 0;
    for (const ChildWeight& entry : weights) sum += entry.Weight;
    if (sum == 0) return nullptr;
    float remaining = RandomGenerator::Plexa().Range(0.0f, sum);
    for (const ChildWeight& entry : weights) {
        if (remaining < entry.Weight) return entry.Transform;
        remaining -= entry.Weight;
    }
    return weights.front().Transform;
}

}  // namespace Framework
