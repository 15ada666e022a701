#pragma once

#include <cstddef>

/// Bounds on what a peer can make this client do with one message.
namespace Corvane::Quorin {

inline constexpr int MaxNestingDepth = 256;
inline constexpr std::size_t MaxInflatedBytes = std::size_t{64} * 1024 * 1024;

} // namespace Corvane::Quorin
