/*
 * Registers the settings that level-building components carry, so that they are known by name to
 * the reflection system. Apart from measuring a mesh, the code here does no work: the Reflect
 * methods just pair a quoted name with a member. Renaming a member therefore leaves its registered
 * name as it was, unless the string is changed too.
 */
#include "game/level/props/setup/BuildingAids.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/level/events/Hitable.h"
#include "game/people/Person.h"

// TerrainScript and Awareness are registered like the rest, though they declare no fields and no
// Reflect of their own.
REGISTER_TYPE(TerrainScript);
REGISTER_TYPE(AutomatorSequence);
REGISTER_TYPE(Awareness);
REGISTER_TYPE(ChildRenamer);
REGISTER_TYPE(TerrainRand);
REGISTER_TYPE(LampAnimation);

engine::Vector2 TerrainScript::getSizeOfMesh() const {
    const auto renderer = GetComponent<engine::MeshRenderer>();
    // Without a renderer or a mesh the size is zero, and that is still logged and returned. The
    // object's own scale is not applied here.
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
    // The elements are described by their own Reflect above, so a new member of SequenceElement
    // has to be added there.
    type.Field("_sequence", &AutomatorSequence::_sequence);
}

void ChildRenamer::Reflect(engine::Type<ChildRenamer>& type) {
    type.Field("_nameFormat", &ChildRenamer::_nameFormat).Field("_numberFormat", &ChildRenamer::_numberFormat);
    type.Field("_startOnZero", &ChildRenamer::_startOnZero).Field("_lastFormat", &ChildRenamer::_lastFormat);
    type.Field("_lastNumberFormat", &ChildRenamer::_lastNumberFormat)
        .Field("_lastStartOnZero", &ChildRenamer::_lastStartOnZero);
    type.Field("_childCount", &ChildRenamer::_childCount);
}

void TerrainRand::Reflect(engine::Type<TerrainRand>& type) {
    type.Field("prefab", &TerrainRand::prefab).Field("count", &TerrainRand::count);
    type.Field("randomRotationX", &TerrainRand::randomRotationX)
        .Field("randomRotationY", &TerrainRand::randomRotationY)
        .Field("randomRotationZ", &TerrainRand::randomRotationZ);
}

void LampAnimation::Reflect(engine::Type<LampAnimation>& type) {
    type.Field("_lightCurve", &LampAnimation::_lightCurve).Field("_globe", &LampAnimation::_globe);
    type.Field("_onMaterial", &LampAnimation::_onMaterial).Field("_offMaterial", &LampAnimation::_offMaterial);
    type.Field("_light", &LampAnimation::_light).Field("_timer", &LampAnimation::_timer);
}
