#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ContentCheck {

/// Reads the packed content and every bundle in `served` as the game would, without running any of it. Gives the
/// faults, each as "file: place: cause": at most one for a file, since reading it stops there.
std::vector<std::string> FindFaults(const std::filesystem::path& served);

} // namespace ContentCheck
