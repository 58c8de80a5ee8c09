#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Hitable;
namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine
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

/// Settings of a tool that numbers the children of an object.
class ChildRenamer : public engine::Component {
public:
    static void Reflect(engine::Type<ChildRenamer>& type);

private:
    std::string _nameFormat = "Name{0}";
    std::string _numberFormat;
    bool _startOnZero = false;
    std::string _lastFormat;
    std::string _lastNumberFormat;
    bool _lastStartOnZero = false;
    int _childCount = 0;
};

/// Settings of a tool that scatters copies of a template over the ground.
class TerrainRand : public engine::Component {
public:
    static void Reflect(engine::Type<TerrainRand>& type);

private:
    engine::Ref<engine::SceneObject> prefab;
    int count = 1000;
    float randomRotationX = 0;
    float randomRotationY = 0;
    float randomRotationZ = 0;
};

/// A street lamp's parts. The game leaves it as it is.
class LampAnimation : public engine::Component {
public:
    static void Reflect(engine::Type<LampAnimation>& type);

private:
    engine::Curve _lightCurve;
    engine::Ref<engine::MeshRenderer> _globe;
    engine::Ref<engine::Material> _onMaterial;
    engine::Ref<engine::Material> _offMaterial;
    engine::Ref<engine::SceneObject> _light;
    float _timer = 0;
};
