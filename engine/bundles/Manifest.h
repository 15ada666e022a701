#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Names the folder of the bundles, in the app package and on the content server, and the manifest inside it.
inline constexpr std::string_view BundlePlatform = "Android";

/// What the manifest knows about one bundle.
struct BundleInfo {
    std::string hash; ///< SHA-256 of the archive, in lower-case hex.
    std::size_t size = 0;
    std::vector<std::string> dependencies;

    static BundleInfo Of(std::string_view archive);

    /// Whether `archive` is exactly this bundle.
    bool Matches(std::string_view archive) const;
};

/// The list of the bundles that exist. Nothing is loaded that it does not vouch for.
struct Manifest {
    std::map<std::string, BundleInfo, std::less<>> bundles;

    /// Gives nothing if the text is malformed, a name is not a plain file name, a size is out of bounds, or
    /// dependencies dangle or form a cycle.
    static std::optional<Manifest> Parse(std::string_view text);

    std::string ToJson() const;
    const BundleInfo* Find(std::string_view name) const;
};

/// Whether `name` is safe as a file name and as one step of an address.
bool IsBundleName(std::string_view name);

} // namespace Engine
