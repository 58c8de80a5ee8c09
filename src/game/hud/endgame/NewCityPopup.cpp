/*
 * Writes the name of a city and plays two sounds in turn before it allows the tap.
 */
#include "game/hud/endgame/NewCityPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"

REGISTER_TYPE(NewCityPopup);

void NewCityPopup::Reflect(engine::Type<NewCityPopup>& type) {
    type.Field("_cityName", &NewCityPopup::_cityName)
        .Field("_buttonTap", &NewCityPopup::_buttonTap)
        .Field("_titleClip", &NewCityPopup::_titleClip)
        .Field("_cityClip", &NewCityPopup::_cityClip)
        .Field("_levelUp2Delay", &NewCityPopup::_levelUp2Delay);
    type.Method("SetInfo", &NewCityPopup::SetInfo);
}

void NewCityPopup::SetInfo(const std::string& cityName) {
    // The argument is a localisation key, not the text to display.
    _cityName->SetText(engine::Localization::Get(cityName));
}

engine::Routine NewCityPopup::Announce() {
    Play(_titleClip);
    AWAIT(engine::Seconds(_levelUp2Delay));
    Play(_cityClip);
    // The same delay is used twice: at 1.5 seconds the second sound starts after 1.5 and the tap
    // button appears after 3.
    AWAIT(engine::Seconds(_levelUp2Delay));
    _buttonTap->SetActive(true);
}
