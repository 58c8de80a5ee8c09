#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class TextFace;
class TextureFace;
}  // namespace engine

namespace Menu {
class Arsenal;
class Control;
}  // namespace Menu

class WeaponData;

/// The picture of one weapon in the books, which opens the arsenal at it.
class ArsenalBook : public engine::Component {
public:
    static void Reflect(engine::Type<ArsenalBook>& type);

    engine::Ref<WeaponData> Data() const { return _data; }
    void SetData(engine::Ref<WeaponData> weapon);
    void SetMenuControl(engine::Ref<Menu::Control> control, engine::Ref<Menu::Arsenal> arsenal);
    void UpdateUI();
    void OnClickToGet();

private:
    engine::Ref<engine::TextureFace> _weaponBook;
    engine::Ref<engine::TextFace> _titleLabel, _tierLabel;
    /// The first is shown while the weapon is not owned, the second once it is.
    engine::Ref<engine::SceneObject> _ownedObject, _ownedObject_Select;
    /// Authored with the cell; the tier is shown as it stands and the whole cell is the button.
    std::string _tierText;
    engine::Ref<engine::SceneObject> _toGetBtn;

    engine::Ref<WeaponData> _data;
    engine::Ref<Menu::Control> _controls;
    engine::Ref<Menu::Arsenal> _arsenal;
};
