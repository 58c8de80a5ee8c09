#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}
namespace Person {
class Person;
}

/// An arrow that stays where the main camera shows a point of a person. Its last child is what is seen of it.
class Mark : public engine::Component {
public:
    void Follow(engine::SceneObject* target, Person::Person* person, engine::Camera* markCamera);

protected:
    /// Late, so that it does not trail the view by a frame.
    void OnLateFrame() override;

private:
    void Place();

    engine::Ref<Person::Person> _person;
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<engine::Camera> _camera;
};
