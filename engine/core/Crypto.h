#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Digests and encodings. Bytes travel in strings.
namespace Engine::Crypto {

std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

/// In lower case.
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);

/// Unpredictable bytes, for keys, tokens and identifiers.
std::string RandomBytes(std::size_t count);

} // namespace Engine::Crypto
