#include "game/core/localization/IniReader.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace Tamberlo::Game {

namespace {

/// Lowers the letters of the game's two alphabets, in UTF-8.
std::string FoldCase(std::string_view text) {
    std::string folded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (lead == 0xD0 && next >= 0x80 && next <= 0xAF) {
            const int capital = 0x400 + (next - 0x80);
            const int small = capital + (capital < 0x410 ? 0x50 : 0x20);
            folded += static_cast<char>(0xC0 | small >> 6);
            folded += static_cast<char>(0x80 | (small & 0x3F));
            ++i;
        } else {
            folded += static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead - 'A' + 'a' : lead);
        }
    }
    return folded;
}

} // namespace

IniReader::IniReader(std::string_view text) {
    Section* section = &StartSection({});
    for (const std::string_view piece : Engine::Split(text, '\n')) {
        const std::string_view line = Engine::Trim(piece);
        if (piece.empty() || line.starts_with(';') || line.starts_with('#')) {
            continue;
        }
        if (line.starts_with('[') && line.ends_with(']')) {
            section = &StartSection(line.substr(1, line.size() - 2));
        } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            section->Set(Engine::Trim(line.substr(0, equals)),
                         Engine::ReplaceAll(Engine::Trim(line.substr(equals + 1)), "\\n", "\n"));
        } else {
            section->Set(line, {});
        }
    }
}

std::string IniReader::GetValue(std::string_view key, std::string_view section, std::string_view fallback) const {
    if (const std::size_t index = IndexOf(section); index < _sections.size()) {
        const auto& values = _sections[index].values;
        if (const auto found = values.find(FoldCase(key)); found != values.end()) {
            return found->second;
        }
    }
    return std::string(fallback);
}

std::vector<std::string> IniReader::GetKeys(std::string_view section) const {
    const std::size_t index = IndexOf(section);
    return index < _sections.size() ? _sections[index].keys : std::vector<std::string>();
}

std::vector<std::string> IniReader::GetSections() const {
    std::vector<std::string> names;
    for (const Section& section : _sections) {
        if (!section.name.empty()) {
            names.push_back(section.name);
        }
    }
    return names;
}

void IniReader::Section::Set(std::string_view key, std::string value) {
    if (values.insert_or_assign(FoldCase(key), std::move(value)).second) {
        keys.emplace_back(key);
    }
}

IniReader::Section& IniReader::StartSection(std::string_view name) {
    const std::size_t index = IndexOf(name);
    if (index == _sections.size()) {
        _sections.emplace_back().name = name;
    }
    Section& section = _sections[index];
    section.keys.clear();
    section.values.clear();
    return section;
}

std::size_t IniReader::IndexOf(std::string_view section) const {
    const auto found = std::ranges::find(_sections, FoldCase(section),
                                         [](const Section& candidate) { return FoldCase(candidate.name); });
    return static_cast<std::size_t>(found - _sections.begin());
}

} // namespace Tamberlo::Game
