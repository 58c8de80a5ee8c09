/*
 * Opens the game's store page through the device's browser, by package id on Android and by the
 * configured app id on iOS.
 */
#include "game/services/presenters/StorePresenterFactory.h"

#include "engine/core/Text.h"
#include "engine/services/Browser.h"
#include "engine/services/Settings.h"
#include "game/app/save/FileSystemFinder.h"

namespace StorePresenter {
namespace {

const engine::Setting<std::string> kIosAppId("app.iosAppId", "0");

}  // namespace

std::string MarketUrl(const std::string& packageId) {
    // Encoding keeps a character such as & inside the id's value. Cross-promotion uses this
    // address too.
    return "market://details?id=" + engine::text::UrlEncode(packageId);
}

void AndroidStorePresenter::Present() {
    engine::Browser::Get().OpenUrl(MarketUrl(FileSystemFinder::PackageId()));
}

void IosStorePresenter::Present() {
    engine::Browser::Get().OpenUrl("itms-apps://itunes.apple.com/app/id" + kIosAppId.Get());
}

}  // namespace StorePresenter
