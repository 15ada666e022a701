/*
 * Turns the text of a level into its backdrop, moves and poses, stages and ending, and refuses one
 * with missing, repeated or unknown blocks. ParseBlocks makes nested blocks, and a Sections object
 * then deals them out by kind, once for the whole file and again for each stage. What is left over
 * is an error, so RejectRest has to come after the other calls.
 */
#include "tools/packer/storyboard/Storyboard.h"

#include <fmt/format.h>

#include <algorithm>

namespace Packer {

namespace {

constexpr std::size_t MostStages = 3;

/// Hands out the blocks under a line by their first word.
class Sections {
public:
    explicit Sections(const Block& parent) : _parent(parent), _rest(parent.body) {}

    // Takes the blocks out, in file order, so asking twice for a kind gives nothing the second
    // time.
    std::vector<Block> All(std::string_view kind) {
        const auto isOfKind = [kind](const Block& block) { return block.words[0] == kind; };
        std::vector<Block> found;
        std::ranges::copy_if(_rest, std::back_inserter(found), isOfKind);
        std::erase_if(_rest, isOfKind);
        return found;
    }

    // The count leaves out the kind itself, so 'correct' with 1 has two words and words[1] can be
    // read.
    std::optional<Block> AtMostOne(std::string_view kind, std::size_t wordsAfter) {
        const std::vector<Block> found = All(kind);
        if (found.empty()) {
            return std::nullopt;
        }
        if (found.size() > 1) {
            found[1].Fail(fmt::format("there is one '{}' already", kind));
        }
        if (found[0].words.size() != wordsAfter + 1) {
            found[0].Fail(fmt::format("'{}' takes {} more word(s)", kind, wordsAfter));
        }
        return found[0];
    }

    Block One(std::string_view kind, std::size_t wordsAfter) {
        auto found = AtMostOne(kind, wordsAfter);
        if (!found) {
            _parent.Fail(fmt::format("'{}' is missing", kind));
        }
        return std::move(*found);
    }

    void RejectRest() const {
        if (!_rest.empty()) {
            _rest.front().Fail(fmt::format("'{}' is not expected here", _rest.front().words[0]));
        }
    }

private:
    // Must outlive this object, which keeps no copy of it.
    const Block& _parent;
    std::vector<Block> _rest;
};

Stage ReadStage(const Block& block) {
    Sections sections(block);
    // Braces evaluate from left to right, so of several missing blocks the first in this order is
    // reported.
    Stage stage{.props = sections.All("prop"),
                .danger = sections.One("danger", 0),
                .correct = sections.One("correct", 1),
                .wrong = sections.One("wrong", 1),
                .bought = sections.AtMostOne("bought", 1),
                .view = sections.AtMostOne("view", 1)};
    sections.RejectRest();
    if (stage.correct.words[1] == stage.wrong.words[1]) {
        stage.wrong.Fail("the two choices look the same");
    }
    return stage;
}

} // namespace

Storyboard Storyboard::Parse(std::string_view text, const std::string& file) {
    const Block whole{{.file = file, .number = 1}, ParseBlocks(text, file)};
    Sections sections(whole);
    Storyboard storyboard{.backdrop = sections.One("backdrop", 1), .definitions = sections.All("move")};
    std::ranges::move(sections.All("pose"), std::back_inserter(storyboard.definitions));
    for (const Block& stage : sections.All("stage")) {
        storyboard.stages.push_back(ReadStage(stage));
    }
    if (storyboard.stages.empty() || storyboard.stages.size() > MostStages) {
        whole.Fail("a level has one to three stages");
    }
    // Reads the first stage, so the check for an empty list has to come before.
    if (const auto& view = storyboard.stages.front().view) {
        view->Fail("the camera cannot move before the first choice");
    }
    storyboard.ending = sections.One("ending", 0);
    sections.RejectRest();
    return storyboard;
}

} // namespace Packer
