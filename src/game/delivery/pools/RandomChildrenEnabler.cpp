/*
 * Decides by chance which direct children show. One draw settles whether anything shows, a second
 * whether that is a single child, and a third then picks the child by weight. Reset hides them all
 * until the next first frame draws again.
 */
#include "game/delivery/pools/RandomChildrenEnabler.h"

#include "engine/scene/Reflect.h"
#include "game/delivery/RandomGenerator.h"

REGISTER_TYPE(Framework::RandomChildrenEnabler);

namespace Framework {

void RandomChildrenEnabler::Reflect(engine::Type<RandomChildrenEnabler>& type) {
    type.Field("_chance", &RandomChildrenEnabler::_chance);
    type.Field("_exclusiveChance", &RandomChildrenEnabler::_exclusiveChance);
}

void RandomChildrenEnabler::OnFirstFrame() {
    IRandom& random = RandomGenerator::Plexa();
    const float value = random.Value();
    // Zero is ruled out on its own, since a draw of 0 would pass the `<=`.
    const bool active = _chance != 0 && value <= _chance;
    const bool exclusive = _exclusiveChance != 0 && random.Value() <= _exclusiveChance;
    if (!active || !exclusive) return SetChildrenActive(active);
    const engine::SceneObject* chosen = PickChild();
    for (const auto& child : Object().Children()) child->SetActive(child == chosen);
}

void RandomChildrenEnabler::SetChildrenActive(bool active) {
    for (const auto& child : Object().Children()) child->SetActive(active);
}

std::vector<std::shared_ptr<const IRandomWeight>> RandomChildrenEnabler::GetChildrenRandomWeights() const {
    std::vector<std::shared_ptr<const IRandomWeight>> weights;
    for (const auto& child : Object().Children()) {
        if (const engine::Ref<RandomWeight> authored = child->GetComponent<RandomWeight>()) {
            // The component belongs to its object; the list only points at it.
            weights.emplace_back(std::shared_ptr<const IRandomWeight>(), authored.Get());
        } else {
            weights.push_back(std::make_shared<DefaultRandomWeight>(child));
        }
    }
    return weights;
}

const engine::SceneObject* RandomChildrenEnabler::PickChild() const {
    const auto weights = GetChildrenRandomWeights();
    float sum = 0;
    for (const auto& entry : weights) sum += entry->Weight();
    // No children, or only zero weights: the caller then matches no child and hides them all.
    if (sum == 0) return nullptr;
    // With weights 1, 2 and 1 the sum is 4. A draw of 2.5 passes the first child, leaves 1.5, and
    // picks the second because 1.5 is below 2.
    float remaining = RandomGenerator::Plexa().Range(0.0f, sum);
    for (const auto& entry : weights) {
        if (remaining < entry->Weight()) return entry->Transform();
        remaining -= entry->Weight();
    }
    // Reached if the draw equals the sum or rounding leaves a remainder. The list has an entry
    // here, since its sum was not 0.
    return weights.front()->Transform();
}

}  // namespace Framework
