#pragma once

#include <string>
#include <vector>

#include "game/people/BodyRest.h"

namespace Person {
class Person;
}

namespace drive {

/// What a dead person's body fills where it now lies, read off the bones of its model, and how it looks.
struct BodyBounds {
    std::vector<Person::BodyRest::Capsule> capsules;
    /// The model's name and what it wears on its head: two bodies with the same look are twins.
    std::string look;

    /// How deep the two reach into each other, 0 when they are apart.
    float OverlapWith(const BodyBounds& other) const { return Person::BodyRest::Overlap(capsules, other.capsules); }
    /// The gap between the nearest parts of the two, 0 when they touch or overlap.
    float GapTo(const BodyBounds& other) const { return Person::BodyRest::Gap(capsules, other.capsules); }
};

BodyBounds BoundsOf(const Person::Person& person);

}  // namespace drive
