/*
 * Holds the campaign record's behaviour: reading its fields by name, remembering in the
 * preferences that it was shown, and finding its store page and picture. The picture's server
 * address and its cache path are both built from the campaign's id and image name, and Texture
 * reads only the cached file.
 */
#include "game/services/promo/CrossPromo.h"

#include "engine/assets/Texture.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "game/delivery/switches/IsDebugGetter.h"
#include "game/services/presenters/StorePresenterFactory.h"

REGISTER_TYPE(CrossPromo);

namespace {

const engine::Setting<std::string> kPromotionHost("crossPromo.host", "");
const engine::Setting<std::string> kPromotionStagingHost("crossPromo.stagingHost", "");

std::string PromotionHost() {
    return (IsDebugGetter::IsRelease() ? kPromotionHost : kPromotionStagingHost).Get();
}

}  // namespace

// Cross-promotion is disabled in the default, with 120 seconds as the interval.
const CrossPromo::Config CrossPromo::Config::Default{};

std::string CrossPromo::ConfigFileName() {
    return PromotionHost() + "/config?device={0}&locale={1}&bundleid={2}";
}

std::string CrossPromo::ImageFileName() {
    // ImageURL uses the whole string as a format, so braces in the host would be taken for places
    // to fill.
    return PromotionHost() + "/mkt/{0}/{1}/{2}";
}

void CrossPromoCampaign::Reflect(engine::Type<CrossPromoCampaign>& type) {
    using Campaign = CrossPromoCampaign;
    // These strings are the server's JSON names. isReady is not registered, so it is not read from
    // there.
    type.Field("id", &Campaign::id).Field("app_id", &Campaign::app_id).Field("bundle", &Campaign::bundle);
    type.Field("image", &Campaign::image).Field("active", &Campaign::active).Field("relevance", &Campaign::relevance);
    type.Field("type", &Campaign::type).Field("close", &Campaign::close).Field("testGroup", &Campaign::testGroup);
}

bool CrossPromoCampaign::HasShown() const {
    // Each id has its own key, such as ShownCampaign7 for campaign 7; a value other than 1 counts
    // as not shown.
    return engine::Preferences::Get().GetInt("ShownCampaign" + id) == 1;
}

void CrossPromoCampaign::MarkAsShown() const {
    engine::Preferences::Get().SetInt("ShownCampaign" + id, 1);
}

std::string CrossPromoCampaign::AppUrl() const {
    return StorePresenter::MarketUrl(bundle);
}

std::optional<std::string> CrossPromoCampaign::ImageURL(const std::string& deviceType) const {
    if (id.empty() || image.empty()) return std::nullopt;
    // With id 7, device type phone and image a.png, the path is /mkt/7/phone/a.png. The device
    // type is not encoded here.
    return engine::Format(CrossPromo::ImageFileName(), engine::text::UrlEncode(id), deviceType,
                          engine::text::UrlEncode(image));
}

std::optional<std::string> CrossPromoCampaign::ImageCachePath() const {
    const std::string name = id + image;
    // The joined name must be a single file name. Refusing separators is not enough, since an id
    // and an image of one dot each would join to "..".
    if (id.empty() || image.empty() || name.find_first_of("/\\") != std::string::npos ||
        !engine::path::StaysInside(name))
        return std::nullopt;
    return engine::Device::Get().temporaryCachePath + "/" + name;
}

engine::Ref<engine::Texture> CrossPromoCampaign::Texture() const {
    engine::FileSystem& files = engine::FileSystem::Get();
    const auto path = ImageCachePath();
    // A picture not yet cached is an ordinary case and is not logged; one that fails to read or
    // decode is, and the caller gets null either way.
    if (!path || !files.FileExists(*path)) return nullptr;
    try {
        return engine::Texture::Create(engine::Image::Decode(files.ReadAll(*path)), engine::Texture::Sampling::Flat);
    } catch (const std::exception& error) {
        engine::Log::Error("The picture {} cannot be read: {}", *path, error.what());
        return nullptr;
    }
}
