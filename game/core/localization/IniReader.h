#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tamberlo::Game {

/// Text in INI form. Section names and keys are compared without regard to case, and keep the order in which they
/// first appeared. Lines before the first header belong to the section with the empty name.
class IniReader {
public:
    explicit IniReader(std::string_view text);

    std::string GetValue(std::string_view key, std::string_view section = {}, std::string_view fallback = {}) const;
    std::vector<std::string> GetKeys(std::string_view section) const;
    /// All but the unnamed one.
    std::vector<std::string> GetSections() const;

private:
    struct Section {
        std::string name;
        std::vector<std::string> keys;
        /// By key in lower case.
        std::unordered_map<std::string, std::string> values;

        void Set(std::string_view key, std::string value);
    };

    Section& StartSection(std::string_view name);
    /// The number of sections when there is none of that name.
    std::size_t IndexOf(std::string_view section) const;

    std::vector<Section> _sections;
};

} // namespace Tamberlo::Game
