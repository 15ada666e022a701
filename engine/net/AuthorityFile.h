#pragma once

#include <filesystem>

namespace Engine {

/// Reads a file of certificate authorities in PEM form as the TLS connections load it, and throws a Files::Refusal when
/// they could take no certificate from it: every connection would then fail, with a cause that names no file.
void CheckAuthorityFile(const std::filesystem::path& file);

} // namespace Engine
