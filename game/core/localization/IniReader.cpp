/*
 * Parses INI text once, in the constructor, and answers lookups from the copies it keeps, so the
 * source text need not outlive the reader. Each line is trimmed and, unless skipped, either opens
 * a section or goes to the section opened last. Names and keys are compared through `FoldCase`,
 * while their original spelling is kept for listing.
 */
#include "game/core/localization/IniReader.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace Tamberlo::Game {

namespace {

/// Lowers the letters of the game's two alphabets. Bytes that are not UTF-8 become the replacement character.
std::string FoldCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    while (!text.empty()) {
        char32_t letter = Engine::TakeUtf8(text);
        if (letter >= U'A' && letter <= U'Z') {
            letter += U'a' - U'A';
        } else if (letter >= U'\u0400' && letter < U'\u0410') { // Ѐ to Џ
            // These capitals lie 0x50 below their small forms: Ё, U+0401, becomes ё, U+0451.
            letter += 0x50;
        } else if (letter >= U'\u0410' && letter < U'\u0430') { // А to Я
            letter += 0x20;
        }
        Engine::AppendUtf8(folded, letter);
    }
    return folded;
}

} // namespace

IniReader::IniReader(std::string_view text) {
    // The unnamed section is opened before any line is read, so it exists even for empty text. The
    // pointer is renewed at each header, since adding a section can move the others in memory.
    Section* section = &StartSection({});
    for (const std::string_view piece : Engine::Split(text, '\n')) {
        const std::string_view line = Engine::Trim(piece);
        if (piece.empty() || line.starts_with(';') || line.starts_with('#')) {
            continue;
        }
        if (line.starts_with('[') && line.ends_with(']')) {
            section = &StartSection(line.substr(1, line.size() - 2));
        } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            // The first "=" divides the line, so "a=b=c" gives the key "a" and the value "b=c".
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
            // An empty value counts as found, so the fallback is not used for it.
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
    // A repeated key takes the new value but keeps its first place and spelling in `keys`.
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
    // A header that returns starts empty: what its earlier block held is dropped, though the
    // section keeps its place.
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
