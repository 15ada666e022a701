#include "tools/packer/storyboard/Production.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Packer {

using Engine::Json;

namespace {

// Far enough for each stage to be out of sight from the next. The library's move "depart" covers this distance.
constexpr float StageDistance = 10;

// In seconds.
constexpr float Gap = 0.06F;             // Events in the frame of a jump are dropped.
constexpr float LoopBackOffset = 0.017F; // The game loops back to this long after "choice".
constexpr float VerdictTime = 0.75F;     // From "Level_event_end" to the end of a failure.
constexpr float ShortestApproach = 1.6F; // The game moves on to the next stage 1.5 s after "jump_exit".

Library WithDefinitions(Library library, const std::vector<Block>& definitions) {
    for (const Block& definition : definitions) {
        library.Define(definition);
    }
    return library;
}

bool IsOutOfSight(const Actor& actor) {
    return actor.color.a == 0 || std::abs(actor.place.x) - actor.Size() / 2 > Director::HalfView || actor.place.y > 8 ||
           actor.place.y + actor.Size() < -5;
}

} // namespace

Production::Production(int levelNumber, const Storyboard& storyboard, Library library)
    : _library(WithDefinitions(std::move(library), storyboard.definitions)),
      _cast(_rig, _library),
      _director(levelNumber, _rig, _cast, _library) {
    for (const Stage& stage : storyboard.stages) {
        ActStage(stage);
    }
    ActEnding(storyboard.ending);
    _director.CheckBubbles();
    _director.CheckLeftovers();
    _director.CheckEdges();
}

void Production::ActStage(const Stage& stage) {
    const float start = _time;
    for (const Block& prop : stage.props) {
        _director.AddProp(prop, std::nullopt, start);
    }
    if (_stages.empty()) {
        ActOwnMove("enterLevel", stage.danger);
    } else {
        _time += Gap;
        _rig.AddEvent(_time, fmt::format("GOTO {} stage", _stages.size() + 1));
    }
    // Effects fade out first, or the waiting loop would hold them half gone.
    _time = _director.Act(stage.danger.body, _time) + 0.25F;
    _time = std::max({_time, _rig.EndOfFades(), start + ShortestApproach});

    const float choiceTime = _time;
    const Cast::Actors atChoice = _cast.All();
    _rig.Rewind(choiceTime, choiceTime);
    _rig.AddEvent(choiceTime, "choice");
    _time += LoopBackOffset + Rig::IdlePeriod;
    _rig.AddEvent(_time, "choice_end");

    // The correct branch comes last, so the way out goes on from its last pose.
    Choices choices{.isLeftCorrect = stage.IsLeftCorrect()};
    choices.viewHeight = stage.view ? _director.Number(stage.view->words[1], *stage.view) : 0;
    choices.wrong = ActBranch(stage.wrong, "fail", choiceTime, atChoice);
    choices.bought = stage.bought ? ActBranch(*stage.bought, "ad", choiceTime, atChoice) : "";
    choices.correct = ActBranch(stage.correct, "correct", choiceTime, atChoice);
    _stages.push_back(std::move(choices));

    _time += Gap;
    _rig.AddEvent(_time, "jump_exit");
    _cast.NextStage(StageDistance, _time);
}

std::string Production::ActBranch(const Block& choice, const std::string& kind, float choiceTime,
                                  const Cast::Actors& atChoice) {
    // A whole number of periods after the loop's end, where the idle motions are in the same phase.
    const float loopStart = choiceTime + LoopBackOffset;
    _time = loopStart + std::ceil((_time + 2 * Gap - loopStart) / Rig::IdlePeriod) * Rig::IdlePeriod;
    _rig.Rewind(choiceTime, _time - Gap);
    _director.Hush(_time - Gap);
    _cast.Restore(atChoice, _time - Gap);
    _rig.AddEvent(_time, "jump_" + kind);
    const float start = _time;

    _time += Gap;
    _rig.AddEvent(_time, "Leave");
    _rig.AddEvent(_time, "Follow");
    const Line chosen{choice.file, choice.number, {"prop", "it", choice.words[1], "hero.x", "fade=0", "layer=front"}};
    _director.AddProp(chosen, _time, _time);
    const std::string picture = _cast.Find("it")->picture;
    const auto mentionsIt = [](const Block& line) { return std::ranges::count(line.words, "it") > 0; };
    if (std::ranges::none_of(choice.body, mentionsIt)) {
        choice.Fail("the branch must act out the thing chosen, which is called 'it'");
    }
    const std::size_t keepsakes = GetExtras().keepsakes.size();
    _time = _director.Act(choice.body, _time);
    if (GetExtras().keepsakes.size() != keepsakes) {
        choice.Fail("'keep' belongs in a danger or the ending, which every player sees");
    }

    _rig.AddEvent(_time, "Level_event_end");
    if (kind == "fail") {
        // The game holds the last frame under its banner, which would cover a caption and perhaps a bubble, so they
        // go first, but not before they can be read.
        _time = std::max({_time + VerdictTime, ComeBack(choice, atChoice.at("hero")), _director.ReadBy() + Gap});
        _director.Hush(_time - Gap);
        _director.EndFailure(start, _time, atChoice);
    } else {
        Depart(choice);
    }
    _rig.AddEvent(_time, kind + "_end");
    return picture;
}

// The game holds the last frame of a failure before it cuts back to the choice: a hero who has been chased, carried,
// flung or swallowed out of sight comes back for another try, so that the stage is not left empty meanwhile. What he
// holds or wears comes back with him. Gives when he is back.
float Production::ComeBack(const Line& choice, const Actor& atChoice) {
    // Just beyond the widest screen.
    constexpr float Wing = 4.3F;
    const Actor& hero = _cast.Hero();
    if (_cast.IsInSight(hero.bone, _time)) {
        return _time;
    }
    _director.CheckWhatTheHeroBringsBack();
    const float camera = _cast.Find("camera")->place.x;
    const float aside = hero.place.x - camera;
    const bool leftSideways = std::abs(aside) > Cast::SightHalfWidth;
    const float from = camera + (leftSideways ? std::clamp(aside, -Wing, Wing) : -Wing);
    const float start = _time;
    ActOwnMove("comeBack", choice, {atChoice.place.x, from});
    return std::exchange(_time, start);
}

// However a stage was passed, the next must find the hero the same: on his mark, with empty hands.
void Production::Depart(const Line& choice) {
    _director.Hush(_time + 0.3F);
    const bool unseen = IsOutOfSight(_cast.Hero());
    for (auto& [name, actor] : _cast.All()) {
        actor.carried.clear();
        const bool held = !actor.holder.empty();
        if (actor.kind == Actor::Kind::Prop && (held || actor.place.x > Director::HalfView || IsOutOfSight(actor))) {
            actor.color.a = 0;
            _cast.KeyColor(actor, {_time, held && unseen ? 0 : 0.2F});
        }
    }
    ActOwnMove(unseen ? "departUnseen" : "depart", choice);
}

void Production::ActEnding(const Block& ending) {
    // The props that it begins with are its scenery.
    const auto action = std::ranges::find_if(ending.body, [](const Block& line) { return line.words[0] != "prop"; });
    for (auto prop = ending.body.begin(); prop != action; ++prop) {
        _director.AddProp(*prop, std::nullopt, _time);
    }
    _time = std::max(_director.Act({action, ending.body.end()}, _time + Gap) + 0.25F, _time + ShortestApproach);
    _director.Hush(_time - Gap);
    _rig.Rewind(_time, _time);
}

void Production::ActOwnMove(const std::string& move, const Line& cause, const std::vector<float>& values) {
    Block line{{cause.file, cause.number, {"hero", move}}};
    for (const float value : values) {
        line.words.push_back(fmt::format("{:.4f}", value));
    }
    _time = _director.Act({line}, _time);
}

Json Production::Skeleton() const {
    return _rig.ToSkeleton(Library::HeroFile, _time);
}

Json Production::Scene(const std::string& skeletonFile, const std::string& backdropTemplate) const {
    Json stages = Json::array();
    Json views = Json::array();
    for (const Choices& stage : _stages) {
        stages.push_back({{"correctVariant", stage.correct},
                          {"wrongVariant", stage.wrong},
                          {"adVariant", stage.bought.empty() ? Json() : Json(stage.bought)},
                          {"isLeftCorrect", stage.isLeftCorrect}});
        views.push_back({0, stage.viewHeight});
    }
    Json keepsakes = Json::array();
    Json keepsakeObjects = Json::array();
    for (const std::string& picture : GetExtras().keepsakes) {
        const std::string name = fmt::format("Keepsake{}", keepsakes.size());
        keepsakes.push_back({{"item", name}});
        keepsakeObjects.push_back(
            {{"name", name}, {"template", "templates/Keepsake"}, {"with", {{"picture", picture}}}});
    }
    const Json level = {
        {"template", "templates/StoryboardLevel"},
        {"with", {{"skeleton", skeletonFile}, {"stages", stages}, {"views", views}, {"keepsakes", keepsakes}}},
        {"children",
         {{{"name", "Backdrop"}, {"template", backdropTemplate}, {"position", {0, Cast::Ground}}},
          {{"name", "Unkept"}, {"children", keepsakeObjects}}}}};
    return {{"objects", Json::array({level})}};
}

std::set<std::string> Production::Pictures() const {
    std::set<std::string> pictures = _cast.Pictures();
    pictures.insert(GetExtras().keepsakes.begin(), GetExtras().keepsakes.end());
    return pictures;
}

} // namespace Packer
