/*
 * Gathers weighted samples in slots, one for each animated value, and writes them out together.
 * Add finds the slots of a clip's tracks and adds to their sums; Apply fills up the missing weight
 * with the rest value, writes, and clears the sums for the next pose. Slots and bindings outlive a
 * pose, and clips that animate the same value share its slot. Bindings are kept by clip alone, so
 * one mixer belongs to one root.
 */
#include "engine/animation/PoseMixer.h"

#include <algorithm>

#include "engine/scene/TypeInfo.h"

namespace engine {
namespace {

using Channel = AnimationTrack::Channel;

constexpr int NoSlot = -1;

// An empty name means the root. A descendant of that name is preferred to the root itself.
Ref<SceneObject> FindAnimated(SceneObject& root, const std::string& name) {
    if (name.empty()) return &root;
    if (const Ref<SceneObject> found = root.FindDescendant(name)) return found;
    return root.Name() == name ? &root : nullptr;
}

}  // namespace

void PoseMixer::Add(SceneObject& root, const AnimationClip& clip, float seconds, float weight) {
    // Returns before binding, so a clip without weight creates no slots.
    if (weight <= 0) return;
    const std::vector<int>& slots = SlotsOf(root, clip);
    for (size_t track = 0; track < slots.size(); ++track) {
        if (slots[track] != NoSlot) _slots[slots[track]].Mix(clip.Tracks()[track].Sample(seconds), weight);
    }
}

void PoseMixer::Apply(Unkeyed unkeyed) {
    // By index, since switching an object on runs callbacks that may animate again.
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        const bool keyed = slot.weight > 0;
        if (!keyed && !(slot.displaced && unkeyed == Unkeyed::ReturnToRest)) continue;
        // With a rest value of 4 and a sample of 8 at weight 0.25, the sum goes from 2 to 2 + 0.75
        // * 4 = 5. A slot that nothing was added to gets its rest value alone.
        if (slot.weight < 1) slot.Mix(slot.rest, 1 - slot.weight);
        // The slot is reset before the write, because callbacks may use this mixer again and move
        // the slots. Once back at rest it is no longer displaced, so later poses leave it alone
        // until a clip keys it.
        slot.displaced = keyed;
        slot.weight = 0;
        slot.Write(std::exchange(slot.sum, Vector4(0)));
    }
}

const std::vector<int>& PoseMixer::SlotsOf(SceneObject& root, const AnimationClip& clip) {
    const auto [binding, isNew] = _bindings.try_emplace(clip.InstanceId());
    // Tracks are looked up only the first time a clip is added, and the results stay in the order
    // of its tracks.
    if (isNew) {
        for (const AnimationTrack& track : clip.Tracks()) binding->second.push_back(FindSlot(root, track));
    }
    return binding->second;
}

int PoseMixer::FindSlot(SceneObject& root, const AnimationTrack& track) {
    Slot slot{.object = FindAnimated(root, track.target),
              .channel = track.IsRotation() ? Channel::Rotation : track.channel};
    if (!slot.object) return NoSlot;
    if (slot.channel == Channel::Field) {
        slot.component = slot.object->GetComponent(track.component);
        if (!slot.component) return NoSlot;
        slot.number = FieldAddress<float>(*slot.component, track.field);
        slot.color = FieldAddress<Color>(*slot.component, track.field);
        // Only float and Color fields can be animated.
        if (!slot.number && !slot.color) return NoSlot;
    }
    const auto same = std::ranges::find_if(_slots, [&](const Slot& other) {
        return other.object == slot.object && other.channel == slot.channel && other.number == slot.number &&
               other.color == slot.color;
    });
    if (same != _slots.end()) return static_cast<int>(same - _slots.begin());
    // Read when the slot is made, before this mixer has written to it.
    slot.rest = slot.Read();
    _slots.push_back(slot);
    return static_cast<int>(_slots.size()) - 1;
}

void PoseMixer::Slot::Mix(Vector4 value, float share) {
    // A quaternion and its negative are the same rotation. Without the flip, equal shares of (0,
    // 0, 0, 1) and (0, 0, 0, -1) would cancel out to zero.
    const bool opposed = channel == Channel::Rotation && Dot(sum, value) < 0;
    sum += value * (opposed ? -share : share);
    weight += share;
}

Vector4 PoseMixer::Slot::Read() const {
    const Quaternion rotation = object->LocalRotation();
    switch (channel) {
        case Channel::Position: return {object->LocalPosition(), 0};
        case Channel::Scale: return {object->LocalScale(), 0};
        case Channel::Field: return number ? Vector4(*number) : color->ToVector();
        case Channel::Active: return Vector4(object->IsActiveSelf() ? 1.0f : 0.0f);
        default: return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
}

void PoseMixer::Slot::Write(Vector4 value) const {
    if (!object) return;
    switch (channel) {
        case Channel::Position: return object->SetLocalPosition(value);
        case Channel::Scale: return object->SetLocalScale(value);
        // An object can't be partly active, so a blend of 0.5 or more switches it on.
        case Channel::Active: return object->SetActive(value.x >= 0.5f);
        case Channel::Field:
            // The pointers lead into the component, so they are used only while it exists.
            if (component && number) *number = value.x;
            if (component && color) *color = {value.r, value.g, value.b, value.a};
            return;
        // A weighted sum of different rotations is shorter than 1, hence the normalising. The
        // constructor takes w first, while Read stores it last.
        default: return object->SetLocalRotation(glm::normalize(Quaternion(value.w, value.x, value.y, value.z)));
    }
}

}  // namespace engine
