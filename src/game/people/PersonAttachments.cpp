/*
 * Dresses a person's bones and lets held things fall loose again. For each slot Dress prefers the
 * person's own item to one drawn from the level's region, and Attach copies it onto the bone,
 * where AttachInstance records it as worn. At death LeaveAttachment turns a held thing into a free
 * physics body and remembers it as dropped, so that others who die near by can fall clear of it.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/utils/RandomUtils.h"
#include "game/app/utils/SceneUtils.h"
#include "game/content/levels/RegionData.h"
#include "game/level/props/Umbrella.h"
#include "game/people/ArenaHits.h"
#include "game/people/Person.h"

namespace Person {
namespace {

RegionData::GlobalAttachments RegionalDress(bool female) {
    const auto level = App::CurrentLevel();
    // Without a level or a region the lists are empty, and only the person's own items are worn.
    if (!level || !level->Region()) return {};
    return female ? level->Region()->WomanGlobalAttachments() : level->Region()->ManGlobalAttachments();
}

void RemoveDecorations(const engine::SceneObject& bone) {
    for (engine::SceneObject* child : bone.Children()) {
        if (!child->GetComponent<engine::Collider>()) engine::Destroy(child);
    }
}

}  // namespace

engine::Ref<engine::SceneObject> Person::BoneOf(Slot slot) const {
    switch (slot) {
        case Slot::Head: return _model->Head();
        case Slot::Body: return _model->Body();
        case Slot::LeftHand: return _model->LeftHand();
        case Slot::RightHand: return _model->RightHand();
        default: return _model->Belly();
    }
}

void Person::Dress(bool female) {
    const auto dress = [&](Slot slot, Item own, const std::vector<Item>& regional) {
        if (own) return Attach(slot, own);
        if (regional.empty()) return;
        // An entry may itself be null: Attach then does nothing and the slot stays as it was.
        const Item& drawn = regional.at(Utils::RandomIndex(regional.size()));
        // Must come before Attach, since the new item becomes a child of the same bone and would
        // be swept away too if it had no collider.
        if (drawn && female && slot == Slot::Head) RemoveDecorations(*BoneOf(slot));
        Attach(slot, drawn);
    };
    const RegionData::GlobalAttachments regional = RegionalDress(female);
    dress(Slot::Head, _attachments.AttachToHead, regional.AttachToHead);
    dress(Slot::Body, _attachments.AttachToBody, regional.AttachToBody);
    dress(Slot::LeftHand, _attachments.AttachToLeftHand, regional.AttachToLeftHand);
    dress(Slot::RightHand, _attachments.AttachToRightHand, regional.AttachToRightHand);
    dress(Slot::Belly, _attachments.AttachToBelly, regional.AttachToBelly);
}

Person::Item Person::CreateAttachemnt(Item original, engine::SceneObject* parent) {
    const Item item = engine::Instantiate(original, parent);
    Utils::ResetLocal(*item);
    return item;
}

void Person::Attach(Slot slot, Item original) {
    if (original) AttachInstance(slot, CreateAttachemnt(original, BoneOf(slot)));
}

void Person::AttachInstance(Slot slot, Item item) {
    item->SetParent(BoneOf(slot), engine::KeepPose::Local);
    Utils::ResetLocal(*item);
    Worn(slot) = item;
    if (slot == Slot::Head) _model->SetShowHair(false);
}

void Person::LeaveAttachment(Item item) {
    if (!item) return;
    // From here on the thing let go is the object that holds the collider, which may be a child of
    // what was worn.
    if (const auto collider = item->GetComponentInChildren<engine::Collider>()) item = collider->Object();
    item->SetParent(nullptr);
    auto body = item->GetComponent<engine::RigidBody>();
    if (!body) body = item->AddComponent<engine::RigidBody>();

    const engine::Vector3 velocity = LeaveVelocity(*item);
    // VelocityChange leaves mass out, so light and heavy things fly off alike.
    body->AddTorque(velocity, engine::ForceMode::VelocityChange);
    body->AddForce(velocity, engine::ForceMode::VelocityChange);
    _dropped.push_back(item);
}

engine::Vector3 Person::LeaveVelocity(const engine::SceneObject& thing) const {
    // Away from the body, and never downwards.
    engine::Vector3 away = engine::Normalized(thing.Position() - BodyHitCollider()->Object().Position());
    // Mirroring y keeps the length at 1: (0.6, -0.8, 0) becomes (0.6, 0.8, 0), so the speed is
    // still _attachmentLeaveSpeed. ChooseDeath calls this as well, to foresee where held things
    // land.
    away.y = std::abs(away.y);
    return away * _attachmentLeaveSpeed;
}

void Person::LeaveRightHandAttachment() {
    LeaveAttachment(RightHandAttachment());
    // An arena opponent takes the same gun up again when it comes back to life.
    if (!ArenaHits::IsArenaLevel()) Worn(Slot::RightHand) = nullptr;
}

void Person::ResetRightHandAttachment() {
    const Item item = RightHandAttachment();
    // An emptied slot gets a fresh copy; otherwise the very item that was dropped goes back into
    // the hand.
    if (!item) return AttachToRightHand(_attachments.AttachToRightHand);
    engine::DestroyNow(item->GetComponent<engine::RigidBody>());
    AttachInstanceToRightHand(item);
}

void Person::TransparentUmbrella() {
    if (!RightHandAttachment()) return;
    if (const auto umbrella = RightHandAttachment()->GetComponent<Umbrella>()) umbrella->SetStartTransparent();
}

}  // namespace Person
