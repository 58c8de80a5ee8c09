/*
 * Draws one accessory and one colour when the component wakes, then hangs a tinted copy on each
 * person passed in. Both draws use the mission's seeded generator, so the level controller must
 * have woken first; Seeded() throws otherwise.
 */
#include "game/events/random/RandomAttachment.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "game/events/random/RandomLevelController.h"
#include "game/people/Person.h"

namespace RandomMission {

REGISTER_TYPE(RandomAttachment);

void RandomAttachment::TargetAttachment::RandomColor::Reflect(engine::Type<RandomColor>& type) {
    type.Field("Color", &RandomColor::Color);
}

void RandomAttachment::TargetAttachment::Reflect(engine::Type<TargetAttachment>& type) {
    type.Field("AttachmentPrefab", &TargetAttachment::AttachmentPrefab)
        .Field("AttachmentLocation", &TargetAttachment::AttachmentLocation)
        .Field("Colors", &TargetAttachment::Colors);
}

void RandomAttachment::Reflect(engine::Type<RandomAttachment>& type) {
    type.Field("_targetAttachments", &RandomAttachment::_targetAttachments);
}

void RandomAttachment::SelectTargetAttachment() {
    if (_targetAttachments.empty()) return;
    Framework::IRandom* random = &RandomLevelController::Seeded();
    const int count = static_cast<int>(_targetAttachments.size());
    // A single entry is taken without a draw, so it uses up no number of the seeded sequence; the
    // colour below is drawn even when there is just one.
    _selectedAttachment = count > 1 ? random->Range(0, count) : 0;
    TargetAttachment& chosen = _targetAttachments.at(*_selectedAttachment);
    if (chosen.Colors.empty()) throw engine::ContentError(Object().Path() + " has an accessory without colours");
    chosen.SelectedColor = chosen.Colors.at(random->Range(0, static_cast<int>(chosen.Colors.size())));
}

void RandomAttachment::ApplyAttachment(Person::Person& person) {
    const TargetAttachment* chosen = SelectedAttachment();
    // With an empty list nothing was selected, and the person stays as is.
    if (!chosen) return;
    const auto copy = engine::Instantiate(chosen->AttachmentPrefab);
    const auto renderers = copy->GetComponentsInChildren<engine::Renderer>();
    if (!renderers.empty()) {
        // The first renderer's material is tinted and then given to all renderers of the copy, so
        // an accessory of several parts has one colour. This also replaces the materials the other
        // parts had. A copy without renderers is attached untinted.
        const engine::Ref<engine::Material> material = renderers.front()->OwnMaterial();
        material->SetColor(chosen->SelectedColor.Color);
        for (const auto& renderer : renderers) renderer->SetSharedMaterial(material);
    }
    using Location = TargetAttachment::Location;
    switch (chosen->AttachmentLocation) {
        case Location::Head: return person.AttachInstanceToHead(copy);
        case Location::Body: return person.AttachInstanceToBody(copy);
        case Location::LeftHand: return person.AttachInstanceToLeftHand(copy);
        case Location::RightHand: return person.AttachInstanceToRightHand(copy);
        case Location::Belly: return person.AttachInstanceToBelly(copy);
    }
}

}  // namespace RandomMission
