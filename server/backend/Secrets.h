#pragma once

#include "engine/core/Crypto.h"

#include <string>
#include <string_view>

namespace LocalServer {

/// 128 bits that nobody can guess, as hexadecimal digits.
inline std::string NewSecret() {
    return Engine::Crypto::ToHex(Engine::Crypto::RandomBytes(16));
}

/// What is stored in place of a secret from NewSecret. Such a secret is beyond trying out, so SHA-256 needs neither
/// salt nor stretching here.
inline std::string HashSecret(std::string_view secret) {
    return Engine::Crypto::ToHex(Engine::Crypto::Sha256(secret));
}

} // namespace LocalServer
