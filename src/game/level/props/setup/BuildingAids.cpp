#include "game/level/props/setup/BuildingAids.h"

#include "engine/assets/Mesh.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/level/events/Hitable.h"
#include "game/people/Person.h"

REGISTER_TYPE(TerrainScript);
REGISTER_TYPE(AutomatorSequence);
REGISTER_TYPE(Awareness);
REGISTER_TYPE(ChildRenamer);
REGISTER_TYPE(TerrainRand);
REGISTER_TYPE(LampAnimation);

engine::Vector2 TerrainScript::getSizeOfMesh() const {
    const auto renderer = GetComponent<engine::MeshRenderer>();
    const engine::Vector3 size =
        renderer && renderer->GetMesh() ? renderer->GetMesh()->GetBounds().Size() : engine::Vector3();
    engine::Log::Info("({}, {})", size.x, size.z);
    return {size.x, size.z};
}

void AutomatorSequence::SequenceElement::Reflect(engine::Type<SequenceElement>& type) {
    type.Field("_targetPerson", &SequenceElement::_targetPerson)
        .Field("_targetHitable", &SequenceElement::_targetHitable);
    type.Field("_waitTime", &SequenceElement::_waitTime);
}

void AutomatorSequence::Reflect(engine::Type<AutomatorSequence>& type) {
    type.Field("_sequence", &AutomatorSequence::_sequence);
}
