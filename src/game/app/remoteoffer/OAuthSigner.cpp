/*
 * Builds the Authorization header of a signed web request. The protocol fields and the caller's
 * parameters are joined into one text, which is signed with a key made of both secrets. The header
 * then carries the protocol fields and the signature, but not the parameters: the caller must send
 * those with the request, unchanged.
 */
#include "game/app/remoteoffer/OAuthSigner.h"

#include <algorithm>

#include "engine/core/Digest.h"
#include "engine/core/Text.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/app/utils/TextUtils.h"

namespace {

using engine::text::UrlEncode;

/// Encoded, sorted and joined.
std::string JoinFields(engine::WebFields fields, const std::string& quote, std::string_view separator) {
    for (auto& [name, value] : fields) std::tie(name, value) = std::pair(UrlEncode(name), UrlEncode(value));
    // Sorting follows the encoding because OAuth orders the encoded forms, by name and then by
    // value. The fields b=2 and a=1 become a=1&b=2 in the signed text, and a="1", b="2" in the
    // header.
    std::ranges::sort(fields);
    std::vector<std::string> pieces;
    pieces.reserve(fields.size());
    for (const auto& [name, value] : fields) pieces.push_back(fmt::format("{}={}{}{}", name, quote, value, quote));
    return engine::text::Join(separator, pieces);
}

}  // namespace

std::string OAuthSigner::Header(const std::string& method, const std::string& url,
                                const engine::WebFields& parameters) const {
    const engine::TimeSpan sinceEpoch = engine::DateTime::UtcNow() - engine::DateTime::UnixEpoch();
    // The division drops the fraction, as the timestamp counts whole seconds.
    return Header(method, url, parameters, Utils::NewGuid(), sinceEpoch.Ticks() / engine::TimeSpan::TicksPerSecond);
}

std::string OAuthSigner::Header(const std::string& method, const std::string& url, const engine::WebFields& parameters,
                                const std::string& nonce, std::int64_t timestamp) const {
    engine::WebFields protocol{{"oauth_consumer_key", consumerKey},
                               {"oauth_nonce", nonce},
                               {"oauth_signature_method", "HMAC-SHA1"},
                               {"oauth_timestamp", std::to_string(timestamp)},
                               {"oauth_version", "1.0"}};
    if (!token.empty()) protocol.emplace_back("oauth_token", token);

    const std::string signedFields = JoinFields(Utils::ConcatLists(protocol, parameters), "", "&");
    // The joined fields are encoded a second time, so their own "=" and "&" cannot be confused
    // with the separators here. The method goes in as given and must be in upper case, as it is
    // sent.
    const std::string baseText = method + "&" + UrlEncode(url) + "&" + UrlEncode(signedFields);
    // The "&" stays even when there is no token secret.
    const std::string key = UrlEncode(consumerSecret) + "&" + UrlEncode(tokenSecret);
    // Added after the signed text is built, because the signature does not cover itself.
    protocol.emplace_back("oauth_signature", engine::ToBase64(engine::HmacSha1(key, baseText)));
    return "OAuth " + JoinFields(protocol, "\"", ", ");
}
