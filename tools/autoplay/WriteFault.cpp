/*
 * Parses a fault and installs a gate that counts the game's writes and answers whether each may go
 * ahead.
 */
#include "tools/autoplay/WriteFault.h"

#include "engine/core/Strings.h"
#include "engine/storage/WriteGate.h"
#include "tools/autoplay/Step.h"

#include <fmt/format.h>

#include <csignal>

namespace Autoplay {

void LayWriteFault(const std::filesystem::path& dataFolder, std::string_view fault) {
    const auto words = Engine::Split(fault, ' ');
    if (words.size() != 2 || (words[0] != "fail" && words[0] != "full" && words[0] != "kill")) {
        throw std::runtime_error("a write fault is fail, full or kill, and a number");
    }
    const bool lasts = words[0] == "full";
    const bool kills = words[0] == "kill";
    const int target = NumberIn<int>(words[1]);
    // The trailing slash keeps a folder such as "server2" from matching.
    const std::string serverFolder = weakly_canonical(absolute(dataFolder)) / "server/";

    Engine::WriteGate::Set([=, count = 0](const std::filesystem::path& file) mutable {
        if (weakly_canonical(file).string().starts_with(serverFolder)) {
            return true;
        }
        if (++count != target) {
            // With "fail 3", writes 1, 2 and 4 pass; with "full 3", write 4 and those after it
            // fail as well.
            return count < target || !lasts;
        }
        fmt::print(stderr, "Fault at write {}: {}\n", target, file.string());
        if (kills) {
            // SIGKILL cannot be caught, so the process ends here without cleanup. The message is
            // already out, as stderr is unbuffered.
            std::raise(SIGKILL);
        }
        return false;
    });
}

} // namespace Autoplay
