#pragma once

#include "backend/client/message/QuorinObject.h"

#include <string>

namespace Corvane::Quorin {

inline Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// An envelope whose type is a run of `length` letters, at most 31.
inline QuorinObject Envelope(std::size_t length) {
    return {{"t", std::string(length, 'x')}};
}

/// Its MessagePack form, which is 4 bytes longer than the run.
inline Bytes Encoded(std::uint8_t length) {
    return Bytes{0x81, 0xA1, 't', static_cast<std::uint8_t>(0xA0 | length)} + Bytes(length, 'x');
}

} // namespace Corvane::Quorin
