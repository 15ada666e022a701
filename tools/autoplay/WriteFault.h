#pragma once

#include <filesystem>
#include <string_view>

namespace Autoplay {

/// Lays a fault for one of the game's writes to come, and names that write on the console when it is reached.
/// "fail N" fails the Nth from now, "full N" also all after it, and "kill N" ends the process in its place.
/// The local server has a disk of its own.
void LayWriteFault(const std::filesystem::path& dataFolder, std::string_view fault);

} // namespace Autoplay
