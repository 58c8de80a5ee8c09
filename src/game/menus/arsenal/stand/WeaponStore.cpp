/*
 * Builds a weapon's menu model and fits parts to it. Create instantiates the prefab, and SetData
 * then leads through ResetParts and SetParts to SetPart, which finds the slots for a part's name
 * and has Fitted::Replace swap the instances. Names go through RifleViewPreset::ViewOfPart, so
 * poses and slots share one vocabulary. A caller checks CanCreate before Create and gives the
 * model to Remove when done with it.
 */
#include "game/menus/arsenal/stand/WeaponStore.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/TestController.h"
#include "game/app/utils/SceneUtils.h"
#include "game/content/weapons/WeaponData.h"

REGISTER_TYPE(WeaponStore);

void WeaponStore::Reflect(engine::Type<WeaponStore>& type) {
    type.Field("_muzzleSlot", &WeaponStore::_muzzleSlot).Field("_scopeSlot", &WeaponStore::_scopeSlot);
    type.Field("_clipSlots", &WeaponStore::_clipSlots).Field("_bulletSlots", &WeaponStore::_bulletSlots);
    type.Field("_body", &WeaponStore::_body);
    type.Field("_viewPreset", &WeaponStore::_viewPreset).Field("_viewPreset1", &WeaponStore::_viewPreset1);
}

bool WeaponStore::CanCreate(WeaponData& weapon) {
    return weapon.IsReady() && weapon.PrefabStore();
}

engine::Ref<WeaponStore> WeaponStore::Create(WeaponData& weapon, engine::SceneObject& slot, bool showGroundClip) {
    const auto model = engine::Instantiate(weapon.PrefabStore(), &slot)->GetComponent<WeaponStore>();
    Utils::ResetLocal(model->Object());
    // Has to come before SetData, which fits the parts at once. The flag starts as true, so in the
    // other order a model without a ground clip would still get its cartridges and a visible spare
    // magazine.
    model->SetShowGroundClip(showGroundClip);
    model->SetData(&weapon);
    return model;
}

void WeaponStore::Remove(engine::Ref<WeaponStore> model) {
    if (model) engine::Destroy(&model->Object());
}

void WeaponStore::AddAdditionalModel() {
    // Needs the data to be set, as Create does. Each call adds another copy.
    if (const Template additional = _data->AdditionalPrefabStore()) engine::Instantiate(additional, &Object());
}

void WeaponStore::SetData(engine::Ref<WeaponData> data) {
    _data = data;
    ResetParts();
}

engine::Ref<RifleViewPreset> WeaponStore::ViewPreset() const {
    // The second preset is used only if the switch is on and the preset is set; otherwise the
    // first one is returned.
    return TestController::Switches().ChangeUIDirection && _viewPreset1 ? _viewPreset1 : _viewPreset;
}

void WeaponStore::ResetParts() {
    if (!_data) return;
    // The parameters are fetched on each call, and Replace then leaves alone the parts whose
    // prefab is the same.
    const WeaponParams stats = _data->UpgradedParams();
    SetParts(stats.GetPrefabForPart("Scope"), stats.GetPrefabForPart("Muzzle"), stats.GetPrefabForPart("Clip"),
             stats.GetPrefabForPart("Ammo"));
}

void WeaponStore::SetParts(Template scope, Template muzzle, Template clip, Template bullet) {
    SetPart("Scope", scope);
    SetPart("Muzzle", muzzle);
    SetPart("Clip", clip);
    SetPart("Ammo", bullet);
}

// Names that map to Base, Body or Grip change nothing, and the last argument is ignored.
void WeaponStore::SetPart(std::string_view partName, Template prefab, bool /*delayed*/) {
    using View = RifleViewPreset::RifleViewEnum;
    const View view = RifleViewPreset::ViewOfPart(partName);
    if (view == View::Scope) _scope.Replace(prefab, GetSlots(partName));
    if (view == View::Muzzle) _muzzle.Replace(prefab, GetSlots(partName));
    if (view == View::Ammo && _showGroundClip) _bullets.Replace(prefab, GetSlots(partName));
    if (view == View::Clip) {
        _clips.Replace(prefab, GetSlots(partName));
        // Magazines are fitted to all their slots and only the first is hidden, since the others
        // belong to the weapon itself. With three slots and no ground clip, three are created and
        // two stay visible, while the cartridges above are not created at all.
        if (!_showGroundClip && !_clips.instances.empty()) _clips.instances.front()->SetActive(false);
    }
}

WeaponStore::Objects WeaponStore::GetSlots(std::string_view partName) const {
    using View = RifleViewPreset::RifleViewEnum;
    Objects slots;
    switch (RifleViewPreset::ViewOfPart(partName)) {
        case View::Body:
        case View::Grip: slots = {_body}; break;
        case View::Scope: slots = {_scopeSlot}; break;
        case View::Muzzle: slots = {_muzzleSlot}; break;
        case View::Clip: slots = _clipSlots; break;
        case View::Ammo: slots = _bulletSlots; break;
        case View::Base: break;
    }
    // Callers dereference the entries without a check, so unset slots are dropped here. The list
    // can end up empty, as it does for an unknown name.
    std::erase_if(slots, [](const auto& slot) { return !slot; });
    return slots;
}

void WeaponStore::SetPartShow(std::string_view partName, bool show) {
    using View = RifleViewPreset::RifleViewEnum;
    const View view = RifleViewPreset::ViewOfPart(partName);
    // Body and Grip both resolve to _body, so letting them through would switch the whole body for
    // a request about one part.
    if (view != View::Scope && view != View::Muzzle) return;
    for (engine::SceneObject* slot : GetSlots(partName)) slot->SetActive(show);
}

void WeaponStore::SetWeaponViewShow(RifleViewPreset::RifleViewEnum view, engine::Vector3 position,
                                    engine::Vector3 angles) {
    if (const auto pose = ViewPreset()->View(view)) SetWeaponItemShow(*pose, position, angles);
}

void WeaponStore::SetWeaponItemShow(engine::SceneObject& item, engine::Vector3 position, engine::Vector3 angles) {
    // Zero means "leave it", so position (0, 1, 0) with zero angles moves the item and keeps its
    // rotation. An exact zero can't be set this way.
    if (position != engine::Vector3()) item.SetLocalPosition(position);
    if (angles != engine::Vector3()) item.SetLocalEulerAngles(angles);
}

void WeaponStore::Fitted::Replace(Template with, const Objects& slots) {
    // A null template returns before anything is destroyed, so this can swap a part but not take
    // one off.
    if (!with || with == prefab) return;
    prefab = with;
    // The list is emptied before the loop runs and refilled below with one instance for each slot,
    // so no destroyed instance stays in it.
    for (engine::SceneObject* instance : std::exchange(instances, {})) engine::DestroyNow(instance);
    for (engine::SceneObject* slot : slots) {
        const auto instance = instances.emplace_back(engine::Instantiate(prefab, slot));
        Utils::ResetLocal(*instance);
        if (const auto tween = instance->GetComponent<engine::Tween>()) tween->SetEnabled(true);
    }
}
