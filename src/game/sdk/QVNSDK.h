/*
 * Declares the free functions through which the game reaches the SDK's account, payment, ads,
 * statistics and push services, so callers hold no SDK object. Init comes first, as it installs
 * the game's callback object and starts the channels. Functions with a callback parameter report
 * through it, and the others return their answer directly. Optional results can be empty, so
 * callers must test them before use.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "game/sdk/SDKCallback.h"
#include "game/sdk/channels/account/AccountRecords.h"
#include "game/sdk/channels/ads/AdRecords.h"
#include "game/sdk/channels/payment/SkuDetails.h"
#include "game/sdk/stores/GP_ChargeItem.h"

namespace QVNSDK_Version {

// Inline constants give all files that include this header the same single definition.
inline constexpr int version = 52;
inline constexpr const char* channel = "GP";
inline constexpr const char* desc = "Account, payment, ads, statistics and event log";
inline constexpr int plexa = 1;

}  // namespace QVNSDK_Version

/// The facade of the publisher's SDK. Answers that take time come in a later frame.
namespace QVNSDK {

/// Starts the channels. A second call changes nothing.
void Init(std::shared_ptr<SDKCallback> callback);
// Compares the stored day with today's local date, so it turns false at local midnight and not 24
// hours after the first start.
bool isFirstOpenDay();
/// The handler gets the orders that were missed before it, too.
void AddMissOrderHandler(TextCallback handler);
/// The handler runs at once if the permission has been refused already.
void AddRefuseStoragePermissionHandler(engine::Callback<> handler);
// Registers a refusal handler that shows `tips` if `testRes` cannot be found. If the refusal is
// already known, this happens during the call.
void checkObbStoragePermission(const std::string& testRes, const std::string& tips);

// Server parameters: the SDK's remote value, else that of the package list, else the default.
bool GetServerParamB(const std::string& key, bool defaultVal);
// A text that is no integer counts as missing and gives the default. A remote value must fit an
// int.
int GetServerParamI(const std::string& key, int defaultVal);
// A remote value is read as a double and then narrowed, so digits beyond a float's precision are
// lost.
float GetServerParamF(const std::string& key, float defaultVal);
// An empty text under an existing package-list key is returned as it is and does not give way to
// the default.
std::string GetServerParamS(const std::string& key, const std::string& defaultVal);
// Looks at the remote config alone: false does not mean that GetServerParamS would find nothing,
// since the package list may have the key.
bool hasRemoteConfig(const std::string& key);
// The four getRemote functions skip the package list and pass the default on to the user channel.
// Use the GetServerParam functions where the list should count too.
std::string getRemoteStringParam(const std::string& key, const std::string& defaultVal);
bool getRemoteBooleanParam(const std::string& key, bool defaultVal);
// Keeps the full 64 bits, which GetServerParamI cuts down to an int.
std::int64_t getRemoteLongParam(const std::string& key, std::int64_t defaultVal);
double getRemoteDoubleParam(const std::string& key, double defaultVal);

// Payment
bool canDoCharge();
// The three middle numbers are plain ints, so the compiler does not notice swapped arguments.
void DoCharge(int cId, bool isBuyItem, int itemIdFor, int consumePath, BoolCallback callback);
// Takes the charge as a whole record where DoCharge takes an id.
void DoDyanmicCharge(const DynamicChargeItem& sku, bool isBuyItem, int itemIdFor, int consumePath,
                     BoolCallback callback);
// The new charge id comes before the old one. Both are ints, so a swap compiles without a word.
void upgardeChargeTo(int newCid, int oldCid, int itemIdFor, int consumePath, BoolCallback callback);
void GetChargesDetail(SkuDetailsCallback callback);
void GetChargesDetail(const std::vector<int>& ids, SkuDetailsCallback callback);
// The callback's argument may be empty and must be tested before it is read.
void GetChargeDetail(int id, engine::Callback<const std::optional<SkuDetails>&> callback);
// Returns at once instead of calling back, so the caller must cope with an empty result.
std::optional<SkuDetails> getChargeDetailImmediate(int cId);
std::optional<GP_ChargeItem> getChargeInfo(int chargeId);
float TotalPay();
float TodayPay();

// Statistics and event logs
void SendGPLog(const std::string& category, const std::string& action, const std::string& label);
void SendStreamEvent(const std::string& eventName, const std::string& param, bool newUserEvent = false);
void SendViewCharges(const std::string& pageName, const std::vector<int>& ids);
void SendCallCharge(const std::string& pageName, int chargeId);
void SendChargeSuccess(const std::string& pageName, int chargeId);
void SendStartGameLog();
void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                     int coinCollection);
// The amount comes before the currency id, and both are ints.
void SendConsumeLog(bool isBuyItem, int costCount, int coinOrDiamondId, int itemIdFor, int consumePath);
void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);
void sendFBEvent(const std::string& name);
// Takes several named values for one event, all as text, so numbers must be formatted by the
// caller.
void sendFBEvent(const std::string& name, const engine::OrderedMap<std::string, std::string>& values);
// Takes one number for the event; an int argument is converted to double.
void sendFBEvent(const std::string& name, double value);

// Ads and promotion. A negative position is a rewarded-video site, any other an interstitial site.
void ShowAdAndVideo(int position, AdCallback callback);
void checkIsVideoReady(BoolCallback callback);
void checkIsScreenAdReady(int position, BoolCallback callback);
bool checkCanDisplayVideoEnter(int position);
std::vector<int> getVideoDisplayPosInfo();
bool hasAdType(PushType type);
bool canPlayToday(int pos, PushType type);
void SetIsVIP(bool isVIP);
void ShowBanner(int position, BoolCallback callback);
void ShowBanner(int position, bool bottom, BoolCallback callback);
// The colour is a text here, while the native ads below take theirs as an int.
void ShowBanner(int position, const std::string& bgColor_argb, bool bottom, BoolCallback callback);
int GetBannerHeight();
bool HasBannerShow();
void HideBanner();
// The colour follows the callback, so the callback is not the last argument as it is for banners.
void ShowNative(int position, int xOfLeft, int yOfBottom, int sizeOfHeight, BoolCallback callback, int bgColor);
void ShowNativeHorizontalCenter(int position, int yOfBottom, int sizeOfHeight, BoolCallback callback, int bgColor);
void HideNative();
bool canShowMoreGame();
void startMoreGame();
void GetGamePromotionData(bool isOnlyForOne, int positioin, PromotionCallback callback);
void SendGamePromotionLog(int position, int adId);
void CallPushEvent(const GameShowData& data, int position);

// Account
void showComplaintDialog();
void jumpToGP();
void ExitGame();
void uploadRankScore(int score, TextCallback callback);
void getRankData(TextCallback callback);
// The optional path follows the callback, so a call without an image can leave it out.
void ShareFacebook(BoolCallback callback, const std::string& imagePath = {});
void ShareFacebookDynmic(BoolCallback callback);
void jumpToFBPage(const std::string& url);
void sendGameRequest(const std::string& message, IntCallback callback);
bool isInstallFB();
void sendJoinGroupPageShowLog();
void getDynamicChargeConfig(DynamicChargeCallback callback);
std::string getCountryCode();
void showToast(const std::string& message);

// Timed pushes. The account channel schedules none and does not call back.
void sendPushDelay(const std::string& title, const std::string& message, int delayInSeconds, IntCallback callback = {});
// Takes a point in time, where sendPushDelay takes seconds from now.
void sendPushAtTime(const std::string& title, const std::string& message, engine::DateTime time,
                    IntCallback callback = {});
void delPush(int id, IntCallback callback);
void delPush(const std::vector<int>& ids, IntCallback callback);

}  // namespace QVNSDK
