#pragma once

#include <cstddef>
#include <string>

namespace lv {

// Base64 with the URL-safe alphabet and no padding.
std::string base64Url(const std::string& bytes);

// `bytes` bytes from the system's secure random source, base64url-encoded; empty when the
// source fails.
std::string randomUrlToken(std::size_t bytes);

// The raw 32-byte SHA-256 digest.
std::string sha256(const std::string& data);

// The S256 code challenge of a PKCE code verifier.
inline std::string pkceChallenge(const std::string& verifier) {
    return base64Url(sha256(verifier));
}

}  // namespace lv
