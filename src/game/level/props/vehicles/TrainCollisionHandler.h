#pragma once

#include "engine/physics/ContactListener.h"

namespace Person {
class TrainMovement;
}

/// Knocks down a person whom this part of a train runs into, and tells the train.
class TrainCollisionHandler : public engine::Component, public engine::ContactListener {
public:
    static void Reflect(engine::Type<TrainCollisionHandler>& type);

    void OnContactBegin(const engine::Contact& contact) override;

private:
    engine::Ref<Person::TrainMovement> _train;
};
