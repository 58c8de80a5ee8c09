/*
 * Turns a script's path into one object of the running scene, and finds where to touch it. A path
 * gathers all the objects that fit, hidden ones are dropped where the caller wants that, and
 * Choose settles on one or throws. Touch points come from the interface's router, which knows what
 * lies on top. Nothing is kept between calls, so an answer holds only for the moment it was asked.
 */
#include "apps/play/ScenePaths.h"

#include <algorithm>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/core/UiSystem.h"

namespace drive {
namespace {

using engine::Ref;
using engine::SceneObject;
using Objects = std::vector<Ref<SceneObject>>;

engine::UiSystem& Interface() {
    return engine::SystemOf<engine::UiSystem>();
}

// Walks from the object up to its root, striking names off the end of its own copy of the list and
// passing ancestors that fit none. For "Hub/Play", Hub/Menu/Play strikes Play, passes Menu and
// strikes Hub. Without the first check, everything below a Play would match too.
bool Matches(const SceneObject& object, std::vector<std::string> names) {
    if (object.Name() != names.back()) return false;
    for (const SceneObject* step = &object; step && !names.empty(); step = step->Parent()) {
        if (step->Name() == names.back()) names.pop_back();
    }
    return names.empty();
}

Objects AllMatches(const std::string& path) {
    const std::vector<std::string> names = engine::text::Split(path.substr(0, path.find('#')), '/');
    Objects found;
    for (const auto& root : SceneObject::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            if (Matches(object, names)) found.emplace_back(object);
        });
    }
    return found;
}

Ref<SceneObject> Choose(const std::string& path, Objects matches) {
    if (const size_t mark = path.find('#'); mark != path.npos) {
        // Counts within the matches handed in: visible ones from FindVisible, all of them from
        // RequireObject. "#0" wraps round to a huge index and finds nothing.
        const size_t index = engine::ParseInt(path.substr(mark + 1)) - 1;
        return index < matches.size() ? matches[index] : nullptr;
    }
    // The slashes make whole names compare: for "Hub/Play", Hub/MyHub/Play has a gap, though it
    // ends in the same letters.
    const auto hasGaps = [&](const auto& match) { return !("/" + match->Path()).ends_with("/" + path); };
    // Only when some match is free of gaps, or none would be left.
    if (!std::ranges::all_of(matches, hasGaps)) std::erase_if(matches, hasGaps);
    if (matches.size() <= 1) return matches.empty() ? nullptr : matches.front();

    std::string message = path + " is ambiguous:";
    for (const auto& match : matches) message += "\n  " + match->Path();
    std::erase_if(matches, [](const auto& match) { return !TouchPointOf(*match); });
    if (matches.size() != 1) throw std::runtime_error(message);
    return matches.front();
}

const engine::ShownElement* ShownOn(const SceneObject& object) {
    const auto element = object.GetComponent<engine::Element>();
    return element ? Interface().Tree().Find(*element) : nullptr;
}

// Only the part inside the clip counts: a row from 0 to 100 that is clipped to 60 and above is
// touched at 80, not at 50.
engine::Vector2 MiddleOf(const engine::ShownElement& shown) {
    return engine::Intersection(shown.ScreenRect(), shown.clip).Center();
}

}  // namespace

bool IsVisible(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return false;
    // Without elements, being active is enough. An element with a face must not be fully
    // transparent; one without a face counts whatever its tint.
    const auto elements = object.GetComponentsInChildren<engine::Element>();
    return elements.empty() || std::ranges::any_of(elements, [](const auto& element) {
               const engine::ShownElement* shown = Interface().Tree().Find(*element);
               return shown && shown->IsVisible() && (shown->tint.a > 0 || !element->GetFace());
           });
}

bool IsControl(const SceneObject& object) {
    return std::ranges::any_of(object.GetComponents<engine::PointerHandler>(), &engine::PointerHandler::TakesTouches);
}

Ref<SceneObject> FindVisible(const std::string& path) {
    Objects matches = AllMatches(path);
    std::erase_if(matches, [](const auto& match) { return !IsVisible(*match); });
    return Choose(path, matches);
}

SceneObject& RequireVisible(const std::string& path) {
    if (const auto object = FindVisible(path)) return *object;
    // Searches again with hidden ones included, to tell a wrong path from a hidden object.
    throw std::runtime_error(AllMatches(path).empty() ? "there is no " + path : path + " is hidden");
}

SceneObject& RequireObject(const std::string& path) {
    if (const auto object = Choose(path, AllMatches(path))) return *object;
    throw std::runtime_error("there is no " + path);
}

std::optional<engine::Vector2> TouchPointOf(const SceneObject& object) {
    if (auto point = Interface().Router().FindTouchPoint(object)) return point;
    // A caption or an icon stands for the control that it lies on.
    const engine::ShownElement* shown = ShownOn(object);
    const SceneObject* hit = shown ? Interface().Router().HitTest(MiddleOf(*shown)).Get() : nullptr;
    // An object with a handler of its own does not qualify: the router has just found no point for
    // it, so the hit is not its own.
    const bool onControl = hit && object.IsWithin(hit) && !object.GetComponent<engine::PointerHandler>();
    return onControl ? std::optional(MiddleOf(*shown)) : std::nullopt;
}

engine::Vector2 RequireTouchPoint(const std::string& path) {
    const SceneObject& object = RequireVisible(path);
    if (const auto point = TouchPointOf(object)) return *point;
    const engine::ShownElement* shown = ShownOn(object);
    const SceneObject* cover = shown ? Interface().Router().HitTest(MiddleOf(*shown)).Get() : nullptr;
    throw std::runtime_error(object.Path() + (cover ? " is covered by " + cover->Path() : " takes no touches now"));
}

std::optional<std::string> TextOf(const SceneObject& object) {
    const auto face = object.GetComponentInChildren<engine::TextFace>();
    return face ? std::optional(engine::StripMarkup(face->Text())) : std::nullopt;
}

}  // namespace drive
