/*
 * Wraps OpenSSL's digests, Base64 and random generator so that bytes go in and out as strings. A
 * failing digest or random generator throws, so callers never get a buffer that was left unfilled.
 */
#include "engine/core/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Engine::Crypto {

namespace {

// Chosen for strings that OpenSSL writes into; read-only input goes to the overload below.
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, algorithm, nullptr) != 1) {
        throw std::runtime_error("The digest could not be computed");
    }
    return digest;
}

} // namespace

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string ToHex(std::string_view bytes) {
    // The bytes must be unsigned here, or those from 0x80 up could print as negative numbers. The
    // padding keeps two digits each: 0x0a gives "0a".
    return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    // Every started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock adds a terminating
    // zero. For 4 bytes that is 2 * 4 + 1 = 9, and the resize to the returned 8 drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system gives no random bytes");
    }
    return bytes;
}

} // namespace Engine::Crypto
