/*
 * Counts level loads until a video bonus is due, then supplies the gift for it. OnLevelLoaded arms
 * the offer and moves to the next limit, and ShowedGift disarms it so that counting can resume.
 * The index of the limit does double duty, as GetCurrencyGift also uses its parity to alternate
 * between the two currencies. Load and Save carry this state and the last powerup given between
 * runs.
 */
#include "game/offers/VideoBonus.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveValue.h"
#include "game/content/profile/Profile.h"
#include "game/mission/powerups/PowerupData.h"

void VideoBonus::VideoBonusConfig::Reflect(engine::Type<VideoBonusConfig>& type) {
    using C = VideoBonusConfig;
    type.Field("Enabled", &C::Enabled)
        .Field("LevelNumberToStartCount", &C::LevelNumberToStartCount)
        .Field("MaxPlayCounts", &C::MaxPlayCounts)
        .Field("SoftCurrencies", &C::SoftCurrencies)
        .Field("HardCurrencies", &C::HardCurrencies)
        .Field("HardOnlyRegion", &C::HardOnlyRegion);
}

const VideoBonus::VideoBonusConfig VideoBonus::VideoBonusConfig::Default{};

// Looked up on each call, so a list may differ in length from one call to the next; callers clamp
// their indices for that reason.
const VideoBonus::VideoBonusConfig& VideoBonus::Config() {
    return RemoteConfig::GetOrDefault<VideoBonusConfig>("VideoBonus");
}

// Past the end, the last limit repeats: with limits 3, 5, 8 an index of 7 gives 8. The list needs
// at least one entry.
int VideoBonus::MaxPlayCount() const {
    const auto& counts = Config().MaxPlayCounts;
    return counts.at(std::clamp(_currentMaxPlayCountIndex, 0, static_cast<int>(counts.size()) - 1));
}

void VideoBonus::SetPlayCount(int count) {
    _playCount = std::clamp(count, 0, MaxPlayCount());
}

void VideoBonus::SetCurrentPlayCountIndex(int index) {
    _currentMaxPlayCountIndex = std::clamp(index, 0, static_cast<int>(Config().MaxPlayCounts.size()) - 1);
}

void VideoBonus::OnLevelLoaded(const std::string&, int) {
    // While an offer is waiting, loads are not counted, so the next count starts from zero after
    // ShowedGift.
    if (!Config().Enabled || _canShowOffer) return;
    if (!App::User()->Regions()[0]->NormalLevels().IsLevelComplete(Config().LevelNumberToStartCount)) return;
    // With a limit of 3 and a count of 0, the third load arms the offer.
    if (++_playCount < MaxPlayCount()) return;
    _playCount = 0;
    _canShowOffer = true;
    // Left unclamped, since MaxPlayCount clamps when reading. The parity therefore keeps
    // alternating the gift after the limits have run out.
    ++_currentMaxPlayCountIndex;
    App::SaveGame();
}

void VideoBonus::ShowedGift() {
    _canShowOffer = false;
    App::SaveGame();
}

VideoBonus::VideoGift VideoBonus::GetCurrencyGift() const {
    const VideoBonusConfig& config = Config();
    UserSelf::Profile& user = *App::User();
    const int region = user.Regions().Top()->Number();
    const auto pick = [](const std::vector<int>& amounts, int index) {
        // Clamps at both ends, so 10, 20, 30 with index 5 gives 30; an empty list gives 0.
        return amounts.empty() ? 0 : amounts[std::min<std::size_t>(std::max(index, 0), amounts.size() - 1)];
    };
    // From HardOnlyRegion on, the hard amounts are counted from that region: if it is 3, region 4
    // takes entry 1. Below it, entries are indexed by the region number itself.
    if (region >= config.HardOnlyRegion)
        return {user.HardCurrencyData(), pick(config.HardCurrencies, region - config.HardOnlyRegion)};
    // The index has already been raised when the offer is armed, so an offer armed at index 0 is
    // seen here as 1 and pays hard currency.
    if (_currentMaxPlayCountIndex % 2 != 0) return {user.HardCurrencyData(), pick(config.HardCurrencies, region)};
    return {user.SoftCurrencyData(), pick(config.SoftCurrencies, region)};
}

VideoBonus::VideoGift VideoBonus::GetPowerupGift() {
    std::vector<engine::Ref<ItemData>> powerups;
    for (const auto& powerup : App::User()->Inventory().OfType<Player::Powerup::PowerupData>()) {
        // Leaves out the powerup remembered from the save, so it is not given twice in a row. A
        // player who owns no other powerup gets an empty gift.
        if (powerup != _lastGivenItem) powerups.push_back(powerup);
    }
    if (powerups.empty()) return {};
    _currentGiftItem = powerups[engine::Random::Range(0, static_cast<int>(powerups.size()))];
    return {_currentGiftItem, 1};
}

void VideoBonus::Load(const Framework::SaveValue& value, const Framework::SaveDocument&) {
    if (!value.IsObject()) return;
    _currentMaxPlayCountIndex = value[SaveTag::CurrentMaxPlayCount].ToInt();
    _canShowOffer = value[SaveTag::CanShowOffer].ToBool();
    if (value.Has(SaveTag::PlayCount)) _playCount = value[SaveTag::PlayCount].ToInt();
    // The id is resolved through the inventory, which must already be filled at this point.
    if (value.Has(SaveTag::LastGivenItem))
        _lastGivenItem = App::User()->Inventory().FindUniqueId(value[SaveTag::LastGivenItem].ToText());
}

Framework::SaveValue VideoBonus::Save(const Framework::SaveDocument&) {
    Framework::SaveObject object;
    object.Set(SaveTag::CurrentMaxPlayCount, _currentMaxPlayCountIndex);
    if (_playCount != -1) object.Set(SaveTag::PlayCount, _playCount);
    object.Set(SaveTag::CanShowOffer, _canShowOffer);
    // The powerup chosen in this run is saved under the tag that Load reads into _lastGivenItem,
    // which excludes it in the next run.
    if (_currentGiftItem) object.Set(SaveTag::LastGivenItem, _currentGiftItem->UniqueId());
    return object;
}
