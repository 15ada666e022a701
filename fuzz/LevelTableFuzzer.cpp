// Any input is either refused or a table with at least one level, whose links can be followed both ways.

#include "game/level/content/LevelsData.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto table = Tamberlo::Game::LevelsData::Parse({reinterpret_cast<const char*>(data), size}, "fuzzed");
    if (!table) {
        return 0;
    }
    if (table->levelCount < 1 || table->levelLinks.empty()) {
        std::abort();
    }
    for (const auto& link : table->levelLinks) {
        if (!table->FindBundleId(link.level) || !table->FindLevel(link.bundleId)) {
            std::abort();
        }
    }
    return 0;
}
