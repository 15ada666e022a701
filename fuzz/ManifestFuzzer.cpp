// Any input is either refused or a manifest whose names stay in the cache folder and which survives being written.

#include "engine/bundles/Manifest.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto manifest = Engine::Manifest::Parse({reinterpret_cast<const char*>(data), size});
    if (!manifest) {
        return 0;
    }
    for (const auto& [name, info] : manifest->bundles) {
        const auto file = (std::filesystem::path("/cache") / name).lexically_normal();
        if (file.parent_path() != "/cache" || !file.has_filename()) {
            std::abort();
        }
    }
    if (Engine::Manifest::Parse(manifest->ToJson()).value().ToJson() != manifest->ToJson()) {
        std::abort();
    }
    return 0;
}
