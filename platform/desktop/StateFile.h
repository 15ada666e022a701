#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace Platform {

/// What a desktop SDK remembers between runs: desktop/<name>.json in the data folder.
class StateFile {
public:
    explicit StateFile(std::string_view name);

    /// Hands the saved state, if there is one, to `read`. A file that it cannot make sense of is set aside.
    void Load(const std::function<void(const Engine::Json&)>& read) const;
    bool Save(const Engine::Json& state) const;

private:
    std::filesystem::path _path;
};

} // namespace Platform
