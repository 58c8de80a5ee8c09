#pragma once

#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Label;
class TextureWidget;
class Toggle;
}  // namespace engine

/// One country of the country popup: its flag and name, framed while it is chosen.
class PVPCountryFlagItem : public engine::Component {
public:
    static void Reflect(engine::Type<PVPCountryFlagItem>& type);

    const std::string& Country() const { return _country; }
    engine::Ref<engine::Toggle> GetToggle() const { return _toggle; }
    void SetBeSelect(bool selected);

protected:
    void OnWake() override;

private:
    std::string _country;
    engine::Ref<engine::Label> _countryName;
    engine::Ref<engine::TextureWidget> _countryFlag;
    engine::Ref<engine::TextureWidget> _countryFlag1;
    engine::Ref<engine::SceneObject> _select;
    engine::Ref<engine::Toggle> _toggle;
};

namespace Menu {

/// Where the player picks the country under which they appear in the arena's lists. Only the confirm button keeps
/// the choice.
class PVPCountryFlag : public PopupWindow {
public:
    static void Reflect(engine::Type<PVPCountryFlag>& type);

    const std::string& SelectCountry() const { return _selectCountry; }
    void ToggleValueChanged();
    void RefreshCountryFlag();
    void OnClickToSelect();

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    engine::Routine RefreshNextFrame();

    std::vector<engine::Ref<PVPCountryFlagItem>> countryFlagItems;
    std::string _selectCountry;
};

}  // namespace Menu
