// Any input is either refused or unzips to files that stay inside the bundle and survive being zipped again.

#include "engine/bundles/BundleArchive.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::FileSet files;
    try {
        files = Engine::UnzipBundle({reinterpret_cast<const char*>(data), size});
    } catch (const Engine::BundleError&) {
        return 0;
    }
    for (const auto& [name, bytes] : files) {
        if (!(std::filesystem::path("/bundle") / name).lexically_normal().string().starts_with("/bundle/")) {
            std::abort();
        }
    }
    if (Engine::UnzipBundle(Engine::ZipBundle(files)) != files) {
        std::abort();
    }
    return 0;
}
