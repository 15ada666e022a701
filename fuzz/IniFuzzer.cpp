// Any text reads as INI, and every key that is listed can be looked up.

#include "game/core/localization/IniReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Tamberlo::Game::IniReader reader({reinterpret_cast<const char*>(data), size});
    std::vector<std::string> sections = reader.GetSections();
    sections.emplace_back();
    for (const std::string& section : sections) {
        for (const std::string& key : reader.GetKeys(section)) {
            if (reader.GetValue(key, section, "one fallback") != reader.GetValue(key, section, "another")) {
                std::abort();
            }
        }
    }
    return 0;
}
