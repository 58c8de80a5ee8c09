#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/services/Web.h"

/// Signs requests as OAuth 1.0 (RFC 5849) does with HMAC-SHA1.
struct OAuthSigner {
    /// The Authorization header, with a fresh nonce and the device's time. `url` has no query: `parameters` holds the
    /// fields of both query and form.
    std::string Header(const std::string& method, const std::string& url, const engine::WebFields& parameters) const;
    std::string Header(const std::string& method, const std::string& url, const engine::WebFields& parameters,
                       const std::string& nonce, std::int64_t timestamp) const;

    std::string consumerKey;
    std::string consumerSecret;
    std::string token{};
    std::string tokenSecret{};
};

/// An access token. The offers service is asked without one.
struct Auth1Token {
    bool IsExpired() const { return Expiration < engine::DateTime::Now(); }
    bool IsValid() const { return !IsExpired(); }

    std::string Key;
    std::string Secret;
    engine::DateTime Expiration;
};
