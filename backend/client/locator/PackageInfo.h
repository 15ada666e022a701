#pragma once

#include <string_view>

/// The version of this backend client, as the server and analytics see it.
namespace Corvane::Quorin::PackageInfo {

inline constexpr std::string_view VERSION_CODE = "7.5.1";
inline constexpr std::string_view VERSION_NAME = "7.5.1-main";

} // namespace Corvane::Quorin::PackageInfo
