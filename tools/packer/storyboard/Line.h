#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Packer {

/// One line of a storyboard or of the library of moves, split into words.
struct Line {
    std::string file;
    int number = 0;
    std::vector<std::string> words; ///< A quoted text is one word, and keeps its quotes.

    /// Throws a DataError with the file and line.
    [[noreturn]] void Fail(std::string_view cause) const;
};

/// A line with the lines that are indented under it.
struct Block : Line {
    std::vector<Block> body;
};

/// Blank lines are skipped, and a "#" followed by a blank begins a comment.
std::vector<Block> ParseBlocks(std::string_view text, const std::string& file);

/// The words after a verb: plain ones in their order, and options written as name=value.
class Words {
public:
    Words(const Line& line, std::size_t first);

    std::optional<std::string> TakeOption(std::string_view name);

    /// The option of that name, or else the next plain word.
    std::optional<std::string> Take(std::string_view name);
    std::string TakeRequired(std::string_view name);

    /// The next quoted text, without its quotes.
    std::string TakeText(std::string_view name);

    void RejectRest() const;
    const Line& Source() const { return _line; }

private:
    const Line& _line;
    std::vector<std::string> _words;
};

} // namespace Packer
