/*
 * Shows the running time-limited event on the map. The interactor is fetched on waking and used by
 * all later steps. Title, colour, picture and hint text are written on the first frame and again
 * when the event changes, while the time left and the hint's visibility are worked out on every
 * frame.
 */
#include "game/menus/map/MapTimeLimitedEventPin.h"

#include <fmt/format.h>

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/core/TextureFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/events/timed/TimeLimitedEventInteractor.h"

REGISTER_TYPE(MapTimeLimitedEventPin);

namespace {

/// In the first region the hint waits for the story to pass this mission.
constexpr int FirstRegionHintLevel = 5;

}  // namespace

void MapTimeLimitedEventPin::Reflect(engine::Type<MapTimeLimitedEventPin>& type) {
    using Self = MapTimeLimitedEventPin;
    type.Field("_labelTimeLeft", &Self::_labelTimeLeft).Field("_labelTitle", &Self::_labelTitle);
    type.Field("_labelHint", &Self::_labelHint).Field("_texturePin", &Self::_texturePin);
    type.Field("_hint", &Self::_hint);
}

void MapTimeLimitedEventPin::OnWake() {
    interactor = App::GetTimeLimitedEventInteractor();
}

void MapTimeLimitedEventPin::OnEnable() {
    // The pin decides its own visibility: whoever activates it, it switches itself off again when
    // the interactor is absent or not enabled.
    Object().SetActive(interactor && interactor->Enabled());
}

void MapTimeLimitedEventPin::OnFirstFrame() {
    if (interactor) interactor->OnEventChanged.Add(this, &MapTimeLimitedEventPin::OnEventChanged);
    UpdateUI();
}

void MapTimeLimitedEventPin::OnDestroy() {
    if (interactor) interactor->OnEventChanged.RemoveAll(this);
}

void MapTimeLimitedEventPin::UpdateUI() {
    // With no current event the widgets keep what they last showed.
    if (!interactor || !interactor->CurrentEvent()) return;
    const auto event = interactor->CurrentEvent();
    const std::string title = engine::Localization::Get(event->PinTitle());
    _labelTitle->SetText(title);
    _labelTitle->GetElement().SetColor(event->PinTitleColor());
    _texturePin->SetMainTexture(event->PinTexture());
    _labelHint->SetText(engine::Localization::Format("TimeLimitedEventPinHint", title));
}

void MapTimeLimitedEventPin::OnFrame() {
    if (!interactor || !interactor->CurrentEvent()) return;
    const engine::TimeSpan left = interactor->TimeLeft();
    _labelTimeLeft->SetText(fmt::format("{}d {}h {}m", left.Days(), left.Hours(), left.Minutes()));
    UpdateHint();
}

void MapTimeLimitedEventPin::UpdateHint() {
    auto& regions = App::User()->Regions();
    const auto top = regions.Top();
    // Any region but number 0 is far enough by itself. In region 0 the top normal level must exist
    // and be above 5, so level 5 keeps the hint hidden and level 6 allows it.
    const bool farEnough =
        top->Number() != 0 || (top->NormalLevels().Top() && top->NormalLevels().Top()->Number() > FirstRegionHintLevel);
    _hint->SetActive(!interactor->HasEverEntered() && farEnough);
}
