/*
 * Takes one banner at a time through its life: decoding, linking to a saved status, fetching the
 * picture and reporting the answer. The status object is shared between the banner and the list
 * that Save writes, so marking the banner as claimed changes the saved state as well. The two
 * routines hold their own reference to the banner, because it can be cleared or replaced while
 * they wait. Statuses have to be loaded before a banner is set, since the banner keeps the object
 * it was linked to.
 */
#include "game/app/remoteoffer/RemoteOffer.h"

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/services/Settings.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/remoteoffer/OAuthSigner.h"
#include "game/app/utils/CollectionUtils.h"

namespace {

const engine::Setting<std::string> kBaseUrl("offers.baseUrl", "");
const engine::Setting<std::string> kConsumerKey("offers.consumerKey", "kel-1.0.0");
const engine::Setting<std::string> kConsumerSecret("offers.consumerSecret", "");

constexpr int kMostRequests = 5;
constexpr float kSecondsBetweenPictureRequests = 2;
constexpr float kSecondsBetweenReports = 0.5f;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kAlreadyReported = 409;

// These answers end the retries, because asking again would not change them.
bool IsRefusedForGood(const engine::WebRequest& request) {
    return request.StatusCode() == kForbidden || request.StatusCode() == kNotFound;
}

bool IsAcknowledged(const engine::WebRequest& request) {
    const bool saysSuccess =
        engine::text::Contains(request.Text(), "Success") || engine::text::Contains(request.Text(), "success");
    // A report that the service already has counts as delivered, whatever the text says. This
    // matters when an earlier request arrived but its answer was lost. Otherwise a reply without
    // an error must also contain the word, so an error page sent as a normal answer is not
    // mistaken for success.
    return request.StatusCode() == kAlreadyReported || (request.Error().empty() && saysSuccess);
}

/// The id comes from the service, and must not steer the signed request to another path.
bool IsPathSegment(const std::string& id) {
    // Slashes are taken care of by the encoding in SignedReport, but dots pass through it
    // unchanged, so an id of ".." would climb one level. An empty id would leave out the segment.
    return !id.empty() && id != "." && id != "..";
}

engine::WebQuery SignedReport(const std::string& bannerId, bool claimed) {
    const std::string url =
        fmt::format("{}/{}/{}", kBaseUrl.Get(), engine::text::UrlEncode(bannerId), claimed ? "claim" : "ignore");
    // The same form is signed and sent. If the two differed, the signature would not match the
    // request.
    const engine::WebFields form{{"userid", App::UserId()}};
    engine::WebQuery query = engine::WebQuery::Form(url, form);
    query.headers.emplace_back("Authorization",
                               OAuthSigner{kConsumerKey.Get(), kConsumerSecret.Get()}.Header("POST", url, form));
    return query;
}

engine::Ref<engine::Texture> DecodePicture(const std::string& bytes) {
    try {
        // Bytes that are no picture throw here. The handler turns that into null, so a bad picture
        // does not end the routine that downloads it.
        return engine::Texture::Create(engine::Image::Decode(bytes), engine::Texture::Sampling::Flat);
    } catch (const std::exception& error) {
        engine::Log::Warning("Error: {}", error.what());
        return nullptr;
    }
}

}  // namespace

REGISTER_TYPE(RemoteOffer);

void RemoteOffer::RemoteOfferConfig::Reflect(engine::Type<RemoteOfferConfig>& type) {
    type.Field("Enabled", &RemoteOfferConfig::Enabled).Field("ExpireInterval", &RemoteOfferConfig::ExpireInterval);
}

const RemoteOffer::RemoteOfferConfig RemoteOffer::RemoteOfferConfig::Default{};

const RemoteOffer::RemoteOfferConfig& RemoteOffer::Config() {
    return RemoteConfig::GetOrDefault<RemoteOfferConfig>("RemoteOffer");
}

std::shared_ptr<BannerDescriptor> RemoteOffer::Decode(const std::string& json) {
    try {
        auto banner = std::make_shared<BannerDescriptor>();
        // Keys that the descriptor does not know are skipped, so the service can add fields
        // without making the banner undecodable. An action may come as its name or as its number.
        engine::ReadValue(*banner, engine::Json::Parse(json), engine::UnknownKeys::Ignore,
                          engine::EnumTexts::NamesOrNumbers);
        return banner;
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

void RemoteOffer::SetDownloadedBanner(std::shared_ptr<BannerDescriptor> banner) {
    // The banner must not be null. One with a known id gets its earlier status back, including
    // Claimed. For a new id an entry is added to the list, so that the next save contains it.
    banner->Status = FindStatusByID(banner->id);
    if (!banner->Status) {
        banner->Status = _bannerStatusList.emplace_back(std::make_shared<BannerStatus>());
        banner->Status->Id = banner->id;
    }
    _downloadedBanner = std::move(banner);
    // Raised last, when listeners can already reach the banner and its status. The picture is not
    // there yet, as DownloadImage runs separately.
    BannerDownloaded();
}

std::shared_ptr<BannerStatus> RemoteOffer::FindStatusByID(const std::string& id) const {
    return Utils::FirstOrNone(_bannerStatusList, [&](const auto& status) { return status->Id == id; });
}

engine::Routine RemoteOffer::DownloadImage() {
    engine::Log::Info("Downloading Image");
    const std::shared_ptr<BannerDescriptor> banner = _downloadedBanner;
    // The address comes from the service, and must not name one of the player's files.
    const bool isOnTheWeb = banner && (banner->ImgURL.starts_with("http://") || banner->ImgURL.starts_with("https://"));
    for (int requests = 0; isOnTheWeb && requests < kMostRequests; ++requests) {
        const engine::WebRequest request = engine::WebRequest::Get(banner->ImgURL);
        AWAIT(request);
        // The result goes to the banner for which it was requested, even if another one is on
        // offer by now. A download that succeeds but cannot be decoded is not repeated.
        if (request.Error().empty()) banner->Picture = DecodePicture(request.Text());
        if (request.Error().empty() || IsRefusedForGood(request)) break;
        AWAIT(engine::Seconds(kSecondsBetweenPictureRequests));
    }
    engine::Log::Info("Download Image Finished");
}

engine::Routine RemoteOffer::SendOfferResult(bool claimed, engine::Callback<bool> result,
                                             engine::Callback<int> attempts) {
    engine::Log::Info("{}", claimed ? "Claiming" : "Ignoring");
    const std::shared_ptr<BannerDescriptor> banner = _downloadedBanner;
    // Without a banner or a usable id no request is sent, and the result is false.
    for (int requests = 1; banner && IsPathSegment(banner->id) && requests <= kMostRequests; ++requests) {
        // Built anew for each try, so that a repeated report has a fresh nonce and timestamp.
        const engine::WebRequest request(SignedReport(banner->id, claimed));
        AWAIT(request);
        if (IsAcknowledged(request)) {
            result(true);
            // The banner on offer now, which a clear or another banner may have replaced meanwhile.
            if (claimed && _downloadedBanner) {
                // Marked and saved before ClearBanner, which drops the pointer through which the
                // status is reached. The status itself lives on in the list. An ignored banner is
                // cleared without a save.
                _downloadedBanner->Status->Claimed = true;
                App::SaveGame();
            }
            ClearBanner();
            co_return;
        }
        engine::Log::Warning("Error: {}", request.Error());
        if (IsRefusedForGood(request)) break;
        // Five passing failures call this with 1 to 5 and then give a false result. A refusal for
        // good skips it.
        attempts(requests);
        AWAIT(engine::Seconds(kSecondsBetweenReports));
    }
    result(false);
}

void RemoteOffer::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    // A save without this section keeps the present list; one that has it replaces the list
    // completely.
    if (!save.Has(SaveTag::BannerStatus)) return;
    _bannerStatusList.clear();
    for (const Framework::SaveValue& saved : save[SaveTag::BannerStatus].Elements()) {
        _bannerStatusList.emplace_back(std::make_shared<BannerStatus>())->Load(saved, document);
    }
}

Framework::SaveValue RemoteOffer::Save(const Framework::SaveDocument& document) {
    Framework::SaveArray statuses;
    for (const auto& status : _bannerStatusList) statuses.Add(status->Save(document));
    Framework::SaveObject save;
    save.Set(SaveTag::BannerStatus, std::move(statuses));
    return save;
}
