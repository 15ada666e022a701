/*
 * Turns a marked-up string into positioned runs of text. SplitIntoWords cuts it at blanks and line
 * feeds and measures the pieces at full size; Break gathers the words into lines at a given scale,
 * and Extent adds up the room they take. LayOutText repeats the last two at smaller scales while
 * the text overflows, then has Join merge each line's pieces and moves the runs to their place in
 * the box. Words keep their unscaled measures throughout, so that shrinking measures no glyphs
 * again.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Fonts.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Engine {
namespace {

// Share of a line's size that it takes in height: a line of size 48 is 60 high.
constexpr float LineHeight = 1.25f;
// Tested before each step, so the last step may end just below it: 34 steps of 0.96 give about
// 0.2496.
constexpr float SmallestShare = 0.25f;
constexpr float ShrinkStep = 0.96f;

/// What cannot be broken. It has several pieces where the size changes inside it.
struct Word {
    std::vector<TextRun> pieces;
    float width = 0;
    // Already multiplied by the size in force at the blank. It is dropped when the word comes
    // first on a line.
    float blankBefore = 0;
    bool startsLine = false;
};

// The words from `first` up to, but not including, `end`. Unlike the measures in Word, width and
// size are already scaled.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
    float size = 0;
};

/// Takes a size tag off the front of `text`, if one stands there.
std::optional<float> TakeSizeTag(std::string_view& text, float normalSize) {
    constexpr std::string_view Open = "<size=";
    constexpr std::string_view Close = "</size>";
    if (text.starts_with(Close)) {
        text.remove_prefix(Close.size());
        return normalSize;
    }
    if (!text.starts_with(Open)) {
        return std::nullopt;
    }
    int size = 0;
    const char* const end = text.data() + text.size();
    const char* const after = std::from_chars(text.data() + Open.size(), end, size).ptr;
    // A number that is missing or too large for an int leaves `size` at 0. In each refused case
    // `text` is untouched, so the tag is set as ordinary characters.
    if (size <= 0 || after == end || *after != '>') {
        return std::nullopt;
    }
    text = {after + 1, end};
    return static_cast<float>(size);
}

std::vector<Word> SplitIntoWords(std::string_view text, float normalSize, float weight) {
    // Measured between two letters, as the difference that the blank makes. The result is for size
    // 1 and is multiplied by the size later.
    static const float blank = Fonts::Measure("n n") - Fonts::Measure("nn");
    // The first word starts a line even in an empty text, so Break can rely on lines.back() from
    // then on.
    std::vector<Word> words{{.startsLine = true}};
    float size = normalSize;
    while (!text.empty()) {
        if (const auto tagged = TakeSizeTag(text, normalSize)) {
            size = *tagged;
            continue;
        }
        const char next = text.front();
        text.remove_prefix(1);
        if (next == '\n') {
            words.push_back({.startsLine = true});
        } else if (next == ' ' || next == '\t') {
            // Each blank opens a word, so two in a row leave an empty word between them that
            // carries the first one's width.
            words.push_back({.blankBefore = blank * size});
        } else if (next != '\r') {
            std::vector<TextRun>& pieces = words.back().pieces;
            if (pieces.empty() || pieces.back().size != size) {
                pieces.push_back({.size = size});
            }
            // Goes byte by byte. The bytes of a longer UTF-8 character are all above 127, so none
            // is taken for a blank or a tag.
            pieces.back().text += next;
        }
    }
    for (Word& word : words) {
        for (TextRun& piece : word.pieces) {
            piece.width = Fonts::Measure(piece.text, weight) * piece.size;
            word.width += piece.width;
        }
    }
    return words;
}

std::vector<Line> Break(const std::vector<Word>& words, const TextBox& box, float scale) {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        const float added = (word.blankBefore + word.width) * scale;
        // Empty words do not wrap, so surplus blanks stay at the end of the line instead of
        // opening the next. A word wider than the box gets a line of its own and sticks out.
        if (word.startsLine || (box.wrap && word.width > 0 && lines.back().width + added > box.area.Width())) {
            // Starting from the box's size gives an empty line its height, and keeps a line of
            // smaller text from being lower than a normal one.
            lines.push_back({.first = i, .width = word.width * scale, .size = box.size * scale});
        } else {
            lines.back().width += added;
        }
        lines.back().end = i + 1;
        for (const TextRun& piece : word.pieces) {
            lines.back().size = std::max(lines.back().size, piece.size * scale);
        }
    }
    return lines;
}

glm::vec2 Extent(const std::vector<Line>& lines) {
    glm::vec2 extent{0};
    for (const Line& line : lines) {
        extent = {std::max(extent.x, line.width), extent.y + line.size * LineHeight};
    }
    return extent;
}

/// Joins the pieces of a line that have one size, so that each stretch is rasterised once.
std::vector<TextRun> Join(const std::vector<Word>& words, const Line& line, float scale) {
    std::vector<TextRun> runs;
    float x = 0;
    std::string blanks;
    for (std::size_t i = line.first; i < line.end; ++i) {
        if (i != line.first) {
            x += words[i].blankBefore * scale;
            blanks += ' ';
        }
        for (const TextRun& piece : words[i].pieces) {
            // A new run starts at x, which is already past the blanks, so they are cleared rather
            // than put into its text.
            if (runs.empty() || runs.back().size != piece.size * scale) {
                runs.push_back({.size = piece.size * scale, .centre = {x, 0}});
                blanks.clear();
            }
            TextRun& run = runs.back();
            // The left edge is recovered from centre and width, and stays put as the run grows. A
            // run from 10 to 30 that gains a blank of 5 and a piece of 15 ends at 50: width 40,
            // centre 30.
            const float left = run.centre.x - run.width / 2;
            x += piece.width * scale;
            run.text += blanks + piece.text;
            run.width = x - left;
            run.centre.x = left + run.width / 2;
            blanks.clear();
        }
    }
    return runs;
}

} // namespace

std::vector<TextRun> LayOutText(std::string_view text, const TextBox& box) {
    const std::vector<Word> words = SplitIntoWords(text, box.size, box.weight);
    float scale = 1;
    std::vector<Line> lines = Break(words, box, scale);
    const auto fits = [&] { return Extent(lines).x <= box.area.Width() && Extent(lines).y <= box.area.Height(); };
    while (box.shrink && !fits() && scale > SmallestShare) {
        scale *= ShrinkStep;
        // Broken anew at each scale, since smaller words may fit on fewer lines.
        lines = Break(words, box, scale);
    }

    std::vector<TextRun> runs;
    // Y points up. With 40 to spare and an alignment of 0.5, the text starts 20 below the top of
    // the box.
    float top = box.area.max.y - (box.area.Height() - Extent(lines).y) * (1 - box.alignment.y);
    for (const Line& line : lines) {
        const float left = box.area.min.x + (box.area.Width() - line.width) * box.alignment.x;
        // Runs of different sizes share this baseline. One of the line's own size ends up centred
        // in the line's height: at size 40, 25 below `top`.
        const float baseline = top - line.size * (LineHeight / 2 + Fonts::Middle);
        for (TextRun& run : Join(words, line, scale)) {
            run.centre += glm::vec2(left, baseline + run.size * Fonts::Middle);
            runs.push_back(std::move(run));
        }
        top -= line.size * LineHeight;
    }
    return runs;
}

glm::vec2 MeasureText(std::string_view text, const TextBox& box) {
    return Extent(Break(SplitIntoWords(text, box.size, box.weight), box, 1));
}

} // namespace Engine
