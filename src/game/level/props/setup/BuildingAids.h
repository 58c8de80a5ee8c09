#pragma once

#include "engine/scene/Component.h"

class Hitable;
namespace Person {
class Person;
}

// What level-building tools leave in a scene. None of it does anything in the running game.

class TerrainScript : public engine::Component {
public:
    /// The size of its object's mesh along x and z, which is also logged.
    engine::Vector2 getSizeOfMesh() const;
};

/// The shots that an automatic player would take.
class AutomatorSequence : public engine::Component {
public:
    struct SequenceElement {
        static void Reflect(engine::Type<SequenceElement>& type);

        engine::Ref<Person::Person> _targetPerson;
        engine::Ref<Hitable> _targetHitable;
        float _waitTime = 0;
    };

    static void Reflect(engine::Type<AutomatorSequence>& type);

    const std::vector<SequenceElement>& Sequence() const { return _sequence; }

private:
    std::vector<SequenceElement> _sequence;
};

class Awareness : public engine::Component {};
class ChildRenamer : public engine::Component {};
class TerrainRand : public engine::Component {};
class LampAnimation : public engine::Component {};
