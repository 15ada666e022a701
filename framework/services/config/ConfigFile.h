#pragma once

#include "engine/core/Json.h"
#include "engine/core/Strand.h"
#include "engine/core/Task.h"

#include <filesystem>
#include <string_view>

namespace Corvane::Framework {

/// The configuration on the device: this version's saved copy, and the defaults packed with the app.
class ConfigFile {
public:
    ConfigFile();

    /// Merges the saved copy into `config` or, when that leaves it empty, the defaults. Failures are only logged.
    Engine::Task<> LoadAndMerge(Engine::Json* config) const;

    /// Saves the values as they are now, off the main thread, and deletes the copies of other versions.
    void SaveConfig(const Engine::Json& config) const;

    /// The JSON object in the text, or null.
    static Engine::Json TryParse(std::string_view json);

private:
    std::filesystem::path _savedFilePath;
    std::filesystem::path _builtinFilePath;
    Engine::Strand _saves;
};

} // namespace Corvane::Framework
