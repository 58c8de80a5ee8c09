/*
 * Builds the capsules of a person's body from its posed model, and a look string from the model's
 * name and the active objects under its head bone.
 */
#include "apps/play/BodyBounds.h"

#include <set>

#include "engine/scene/SceneObject.h"
#include "game/people/Person.h"
#include "game/people/PersonModel.h"

namespace drive {

BodyBounds BoundsOf(const Person::Person& person) {
    const engine::SceneObject& model = person.Model()->Object();
    BodyBounds bounds{.capsules = Person::BodyRest::AsPosed(model, person.Object()).Placed(person.Object())};
    if (bounds.capsules.empty()) throw std::runtime_error("the model of " + person.Object().Name() + " has no bones");
    // The set sorts the names and drops repeats, so the order of the children does not matter:
    // model M with B and A on its head gives "M A B" either way.
    std::set<std::string> worn;
    if (const auto bone = model.FindDescendant("Head"))
        for (const auto& child : bone->Children())
            if (child->IsActiveInHierarchy()) worn.insert(child->Name());
    bounds.look = model.Name();
    for (const std::string& name : worn) bounds.look += " " + name;
    return bounds;
}

}  // namespace drive
