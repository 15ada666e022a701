/*
 * Turns indented text into a tree of blocks, and hands out the words of a single line. Each row is
 * cut into words, then hung under the last line that stands one step further left. Words works on
 * its own copy of a line's words: taking one removes it, so callers take what they know and let
 * RejectRest refuse what is left.
 */
#include "tools/packer/storyboard/Line.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Packer {

namespace {

void SplitWords(std::string_view text, Line& line) {
    // The row say "Hi all" x=1 # note gives three words. A quote counts only at the start of a
    // word, so x="a b" falls apart at the blank.
    for (text = Engine::Trim(text); !text.empty() && !text.starts_with("# ") && text != "#";) {
        const bool quoted = text.starts_with('"');
        const std::size_t end = quoted ? text.find('"', 1) : text.find(' ');
        if (quoted && end == std::string_view::npos) {
            line.Fail("the text has no closing quote");
        }
        const std::string& word = line.words.emplace_back(text.substr(0, quoted ? end + 1 : end));
        text = Engine::Trim(text.substr(word.size()));
    }
}

bool IsOption(const std::string& word) {
    return !word.starts_with('"') && Engine::Contains(word, "=");
}

} // namespace

void Line::Fail(std::string_view cause) const {
    throw Engine::DataError(file, fmt::format("line {}", number), cause);
}

std::vector<Block> ParseBlocks(std::string_view text, const std::string& file) {
    constexpr std::size_t Indent = 2;
    std::vector<Block> blocks;
    int number = 0;
    for (const std::string_view row : Engine::Split(text, '\n')) {
        // Counted before empty rows are skipped, so that the numbers match the file.
        Block block{{.file = file, .number = ++number}};
        SplitWords(row, block);
        if (block.words.empty()) {
            continue;
        }
        std::vector<Block>* siblings = &blocks;
        for (std::size_t blanks = row.find_first_not_of(' '); blanks > 0; blanks -= Indent) {
            // Each two blanks lead into the body of the last block there. Three blanks leave one
            // after the first step, which fails here before the unsigned count could wrap below
            // zero.
            if (blanks < Indent || siblings->empty()) {
                block.Fail("indent by two blanks under the line that this one belongs to");
            }
            siblings = &siblings->back().body;
        }
        siblings->push_back(std::move(block));
    }
    return blocks;
}

// The line is kept by reference and must outlive this object. A start past the end leaves no
// words.
Words::Words(const Line& line, std::size_t first)
    : _line(line),
      _words(line.words.begin() + static_cast<int>(std::min(first, line.words.size())), line.words.end()) {}

std::optional<std::string> Words::TakeOption(std::string_view name) {
    const std::string prefix = fmt::format("{}=", name);
    const auto found = std::ranges::find_if(_words, [&](const std::string& word) { return word.starts_with(prefix); });
    if (found == _words.end()) {
        return std::nullopt;
    }
    // "x=" gives an empty value rather than none. A second option of the same name stays behind
    // for RejectRest to find.
    std::string value = found->substr(prefix.size());
    _words.erase(found);
    return value;
}

std::optional<std::string> Words::Take(std::string_view name) {
    auto value = TakeOption(name);
    // With the words 5 and x=2, taking x gives 2 and leaves 5 for the next name.
    if (const auto plain = std::ranges::find_if_not(_words, IsOption); !value && plain != _words.end()) {
        value = std::move(*plain);
        _words.erase(plain);
    }
    return value;
}

std::string Words::TakeRequired(std::string_view name) {
    auto value = Take(name);
    if (!value) {
        _line.Fail(fmt::format("'{}' is missing", name));
    }
    return std::move(*value);
}

std::string Words::TakeText(std::string_view name) {
    const std::string quoted = TakeRequired(name);
    // At least three characters, so a pair of quotes with nothing between them is refused.
    if (quoted.size() < 3 || !quoted.starts_with('"')) {
        _line.Fail(fmt::format("'{}' must be a text in quotes", name));
    }
    return quoted.substr(1, quoted.size() - 2);
}

void Words::RejectRest() const {
    if (!_words.empty()) {
        _line.Fail(fmt::format("'{}' is not expected here", _words.front()));
    }
}

} // namespace Packer
