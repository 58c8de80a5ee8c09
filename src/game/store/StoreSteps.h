#pragma once

#include <string>
#include <vector>

#include "game/content/buyable/IBuyable.h"

class StoreItemPackData;
enum class WatchVideoSite;
enum class WatchVideoType;

namespace Menu {

class GetRewardPopup;
class Window;

/// Steps that several of the store's windows take alike.
namespace StoreSteps {

using Pack = engine::Ref<StoreItemPackData>;

/// 0 for real money.
int Balance(StoreCurrency currency);
/// The first pack of a rising list whose currency covers the shortfall, or else the last. With `forPayerGrade`,
/// middle and big payers are offered one and two sizes more.
Pack PackCovering(const std::vector<Pack>& packs, int shortfall, bool forPayerGrade);
/// Tells the payer score that the player turned the pack down.
void ReportDeclined(const StoreItemPackData* pack, bool beUserSelf);

/// Plays a video, which grants its own rewards, and then shows them: in `popup`, or else in the shared one.
void WatchVideoForReward(WatchVideoType type, WatchVideoSite site, bool rewardPanel = false,
                         engine::Ref<GetRewardPopup> popup = nullptr);
/// Plays the pop-up video in place of a purchase, grants all but one of its reward lines, and closes the offer.
void WatchVideoInsteadOfBuying(engine::Ref<Window> offer, std::size_t droppedLine);
/// A card's first and daily rewards.
void ShowMonthlyCardRewards();

/// "23:59:30": the time until the daily packs are on sale again.
std::string TimeToNextDay();
void AnnounceFullEnergy();
void OpenPrivacyPolicy();
void OpenTermsOfService();

}  // namespace StoreSteps

}  // namespace Menu
