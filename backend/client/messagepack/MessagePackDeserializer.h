#pragma once

#include "backend/client/message/QuorinObject.h"

#include <span>
#include <stdexcept>

namespace Corvane::MessagePack {

class MessagePackException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

namespace MessagePackDeserializer {

/// Decodes the value at the start of the bytes and ignores the rest. Throws MessagePackException when the value is cut
/// short, nested too deeply, or holds an extension type or a key that is not text.
Quorin::QuorinValue Parse(std::span<const std::uint8_t> bytes);

} // namespace MessagePackDeserializer
} // namespace Corvane::MessagePack
