#include "engine/core/Global.h"
#include "engine/storage/Folders.h"
#include "tools/contentcheck/ContentCheck.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>

/// Checks the content of the build that this program is part of.
int main() {
    std::vector<std::string> faults;
    try {
        faults = ContentCheck::FindFaults(Engine::Folders::Installation() / "served");
    } catch (const std::exception& error) {
        faults = {error.what()};
    }
    for (const std::string& fault : faults) {
        fmt::print(stderr, "content error: {}\n", fault);
    }
    Engine::DestroyGlobals();
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
