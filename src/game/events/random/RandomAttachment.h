#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Person {
class Person;
}

namespace RandomMission {

/// One accessory and one colour for the whole mission, worn by every person placed with attachments, so that the
/// briefing's description fits them all.
class RandomAttachment : public engine::Component {
public:
    struct TargetAttachment {
        NESTED_ENUM(Location, Head, Body, LeftHand, RightHand, Belly);
        struct RandomColor {
            static void Reflect(engine::Type<RandomColor>& type);
            engine::Color Color;
        };
        static void Reflect(engine::Type<TargetAttachment>& type);

        engine::Ref<engine::SceneObject> AttachmentPrefab;
        Location AttachmentLocation = Location::Head;
        std::vector<RandomColor> Colors;
        RandomColor SelectedColor;
    };

    static void Reflect(engine::Type<RandomAttachment>& type);

    const TargetAttachment* SelectedAttachment() const {
        return _selectedAttachment ? &_targetAttachments.at(*_selectedAttachment) : nullptr;
    }
    void SelectTargetAttachment();
    void ApplyAttachment(Person::Person& person);

protected:
    void OnWake() override { SelectTargetAttachment(); }

private:
    std::vector<TargetAttachment> _targetAttachments;
    std::optional<std::size_t> _selectedAttachment;
};

}  // namespace RandomMission
