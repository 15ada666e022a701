// How lines are timed and moves unfolded. The built-in verbs are in Verbs.cpp.

#include "tools/packer/storyboard/Director.h"

#include "engine/core/Strings.h"
#include "tools/packer/storyboard/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace Packer {

namespace {

using Bindings = std::map<std::string, std::string, std::less<>>;

// Each name is the run of letters after '$', so a digit, dot or sign ends it: "$self.x+1" with
// self bound to hero gives "hero.x+1". Bound text goes straight to the result and is not searched
// again.
std::string Substitute(std::string_view word, const Bindings& bindings, const Line& line) {
    std::string result;
    for (std::size_t mark = word.find('$'); mark != std::string_view::npos; mark = word.find('$')) {
        const auto end =
            std::find_if_not(word.begin() + mark + 1, word.end(), [](unsigned char c) { return std::isalpha(c); });
        const std::string_view name(word.begin() + mark + 1, end);
        const auto bound = bindings.find(name);
        if (bound == bindings.end()) {
            line.Fail(fmt::format("the move has no parameter '{}'", name));
        }
        result.append(word.substr(0, mark)).append(bound->second);
        word = {end, word.end()};
    }
    return result.append(word);
}

} // namespace

Director::Director(int levelNumber, Rig& rig, Cast& cast, const Library& library)
    : _levelNumber(levelNumber), _rig(rig), _cast(cast), _library(library) {
    // Hangs from a bone that the Cast constructor adds, so the cast has to be built on this rig
    // first. Being below ".lift" but not ".idle", the caption follows the camera's moves without
    // its drift.
    _rig.AddBone("caption", "view.lift", {0, 3.1}).scale = Track(glm::vec2(0, 0));
}

// Here start is when the current group began, and end when everything awaited so far is over. A
// plain line waits for end and opens a new group; one with '&' counts from start. From 0, a plain
// line of 2 and then "&0.5" lasting 3 end at 2 and 3.5, so the next plain line begins at 3.5.
float Director::Act(const std::vector<Block>& lines, float start) {
    float end = start;
    for (const Block& block : lines) {
        Line line = block;
        if (!block.body.empty()) {
            block.body.front().Fail("this line is indented too far");
        }
        float lineStart = end;
        if (line.words.front().starts_with('&')) {
            lineStart = start + (line.words.front() == "&" ? 0 : Number(line.words.front().substr(1), line));
            line.words.erase(line.words.begin());
        } else {
            start = end;
        }
        // Only the storyboard's own lines are noted, not those a move unfolds into. By now '&' is
        // gone, so the first word is the actor that LineAt compares.
        if (_moveDepth == 0) {
            _scriptLine = line;
            _lineStarts.emplace_back(lineStart, line);
        }
        // A lone "&" leaves no words, and back() needs one. A line ending in "..." is acted in
        // full but does not hold up the next.
        const bool awaited = line.words.empty() || line.words.back() != "...";
        line.words.resize(line.words.size() - (awaited ? 0 : 1));
        if (line.words.size() < 2) {
            line.Fail("expected an actor and a move");
        }
        const float lineEnd = ActLine(line, lineStart);
        // Catches "wait -1", which ends before it starts, and "&-1", which starts before its
        // group.
        if (lineEnd < lineStart || lineStart < start) {
            line.Fail("the time is negative");
        }
        end = awaited ? std::max(end, lineEnd) : end;
    }
    return end;
}

float Director::ActLine(const Line& line, float start) {
    static const std::map<std::string, float (Director::*)(Cue)> Verbs = {
        {"go", &Director::Go},           {"turn", &Director::Turn},     {"stretch", &Director::Stretch},
        {"size", &Director::Size},       {"look", &Director::Look},     {"fade", &Director::Fade},
        {"tint", &Director::Tint},       {"become", &Director::Become}, {"layer", &Director::Layer},
        {"idle", &Director::Idle},       {"face", &Director::Face},     {"pose", &Director::Strike},
        {"cycle", &Director::Cycle},     {"attach", &Director::Attach}, {"detach", &Director::Detach},
        {"carry", &Director::Carry},     {"say", &Director::Say},       {"keep", &Director::Keep},
        {"release", &Director::Release},
    };
    const std::string& subject = line.words[0];
    if (subject == "prop") {
        AddProp(line, start, start);
        return start;
    }
    if (subject == "wait" || subject == "caption") {
        Words words(line, 1);
        const float end = subject == "wait" ? start + TakeNumber(words, "time") : Caption(words, start);
        words.RejectRest();
        return end;
    }
    Actor* actor = _cast.Find(subject);
    if (!actor) {
        line.Fail(fmt::format("there is no actor '{}'", subject));
    }
    // Verbs come first, so a library move with a verb's name is never reached. The verb takes its
    // words out of the line, and RejectRest then refuses what is left over.
    if (const auto verb = Verbs.find(line.words[1]); verb != Verbs.end()) {
        Words words(line, 2);
        const float end = (this->*verb->second)({*actor, words, start});
        words.RejectRest();
        return end;
    }
    const auto move = _library.moves.find(line.words[1]);
    if (move == _library.moves.end()) {
        line.Fail(fmt::format("there is no move '{}'", line.words[1]));
    }
    return ActMove(move->second, line, start);
}

float Director::ActMove(const Block& move, const Line& call, float start) {
    constexpr int DeepestMove = 16;
    if (_moveDepth == DeepestMove) {
        call.Fail("the move uses itself");
    }
    Bindings bindings = {{"self", call.words[0]}, {"id", fmt::format("_{}", ++_moveCount)}};
    Words words(call, 2);
    // The first two words of the move's heading are not parameters. A default may use the
    // parameters before it, since they are bound in order: with "x" and "to=$x+1", a call giving 2
    // binds 2.0000 and 3.0000.
    for (auto parameter = move.words.begin() + 2; parameter != move.words.end(); ++parameter) {
        const std::size_t equals = parameter->find('=');
        const std::string name = parameter->substr(0, equals);
        const std::string value =
            equals == std::string::npos
                ? words.TakeRequired(name)
                : words.Take(name).value_or(Substitute(parameter->substr(equals + 1), bindings, move));
        // A sum is worked out now, before the move changes the actors that it names.
        const auto number =
            _cast.Find(value) ? std::nullopt : Evaluate(value, std::bind_front(&Director::LookUp, this));
        // An actor's name is passed on as a name, although LookUp would read it as that actor's x.
        bindings[name] = number ? fmt::format("{:.4f}", *number) : value;
    }
    words.RejectRest();

    std::vector<Block> lines = move.body;
    for (Block& line : lines) {
        for (std::string& word : line.words) {
            word = Substitute(word, bindings, line);
        }
    }
    try {
        ++_moveDepth;
        const std::string caller = std::exchange(_self, call.words[0]);
        const float end = Act(lines, start);
        _self = caller;
        --_moveDepth;
        return end;
    } catch (const Engine::DataError& error) {
        // Raised again at the calling line, so an error from deep inside nested moves comes out
        // tied to the storyboard's own line.
        call.Fail(error.what());
    }
}

const Line& Director::LineAt(float time, std::string_view actor) const {
    // Offsets with '&' can put starts out of order, so the whole list is searched; it must not be
    // empty. With hero and cat both starting at 2, "cat" finds its own line, and an actor in
    // neither finds the first.
    const std::pair<float, Line>* last = &_lineStarts.front();
    for (const auto& start : _lineStarts) {
        const bool together = start.first == last->first && start.second.words.front() == actor;
        last = start.first <= time && (start.first > last->first || together) ? &start : last;
    }
    return last->second;
}

std::optional<float> Director::LookUp(std::string_view name) const {
    static const std::map<std::string_view, float> Places = {{"left", -5.5}, {"right", 5.5}, {"sky", 9}};
    if (const auto place = Places.find(name); place != Places.end()) {
        return place->second;
    }
    const std::size_t dot = name.find('.');
    // Without a dot the whole word is the actor, and the measure is x. Values are those after the
    // lines acted so far: y 1 with size 2.2 gives mid 2.1 and top 3.2.
    const Actor* actor = _cast.Find(name.substr(0, dot));
    if (!actor) {
        return std::nullopt;
    }
    const std::map<std::string_view, float> measures = {
        {"x", actor->place.x},       {"y", actor->place.y},
        {"size", actor->Size()},     {"mid", actor->place.y + actor->Size() / 2},
        {"angle", actor->degrees},   {"top", actor->place.y + actor->Size()},
        {"facing", actor->Facing()},
    };
    const auto measure = measures.find(dot == std::string_view::npos ? "x" : name.substr(dot + 1));
    return measure == measures.end() ? std::nullopt : std::optional(measure->second);
}

float Director::Number(const std::string& word, const Line& line) const {
    const auto number = Evaluate(word, std::bind_front(&Director::LookUp, this));
    if (!number) {
        line.Fail(fmt::format("'{}' is not a number", word));
    }
    return *number;
}

std::optional<float> Director::OptionalNumber(const std::optional<std::string>& word, const Line& line) const {
    return word ? std::optional(Number(*word, line)) : std::nullopt;
}

float Director::TakeNumber(Words& words, std::string_view name, std::optional<float> fallback) const {
    // The fallback covers a missing word only; one that is there but is no number still fails.
    return fallback ? OptionalNumber(words.Take(name), words.Source()).value_or(*fallback)
                    : Number(words.TakeRequired(name), words.Source());
}

Span Director::TakeSpan(Cue cue, float length) const {
    const Line& line = cue.words.Source();
    Span span{cue.start, OptionalNumber(cue.words.TakeOption("time"), line).value_or(length),
              cue.words.TakeOption("ease").value_or("inOutSine")};
    if (!Engine::EaseNamed(span.ease)) {
        line.Fail("there is no ease '" + span.ease + "'");
    }
    return span;
}

} // namespace Packer
