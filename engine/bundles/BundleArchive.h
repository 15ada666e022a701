#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// The contents of files by their relative path.
using FileSet = std::map<std::string, std::string, std::less<>>;

/// Says why a bundle or a manifest was refused.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The most bytes that a bundle may take, zipped or unzipped.
inline constexpr std::size_t MaxBundleSize = 32 << 20;

/// Zips `files`. The same files always give the same bytes, so an unchanged bundle is never downloaded again.
std::string ZipBundle(const FileSet& files);

/// Throws BundleError if the archive is damaged or too large, or if the name of an entry leaves it.
FileSet UnzipBundle(std::string_view archive);

} // namespace Engine
