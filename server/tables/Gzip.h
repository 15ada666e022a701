#pragma once

#include <string>
#include <string_view>

namespace LocalServer {

/// The content as the bytes of a gzip file.
std::string Gzip(std::string_view content);

} // namespace LocalServer
