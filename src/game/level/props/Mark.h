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
    static void Reflect(engine::Type<Mark>& type);

    void Follow(engine::SceneObject* target, Person::Person* person, engine::Camera* markCamera);

protected:
    void OnEnable() override;
    /// Late, so that it does not trail the view by a frame.
    void OnLateFrame() override;

private:
    void Place();

    engine::Ref<Person::Person> _person;
    /// The point followed.
    engine::Ref<engine::SceneObject> tar;
    /// The mark panel's.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::SceneObject> tf;
    /// What is seen of it, hidden while the point is behind the view.
    engine::Ref<engine::SceneObject> child;
    /// Authored with the mark; nothing reads it.
    float y = 0;
};
