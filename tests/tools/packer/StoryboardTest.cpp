#include "tools/packer/storyboard/Expression.h"
#include "tools/packer/storyboard/Levels.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Packer {
namespace {

using Engine::Json;

class Storyboards : public testing::Test {
protected:
    static std::string Stage(std::string_view danger = "wait 0", std::string_view more = "") {
        return fmt::format("stage\n  prop dog 🐕 2\n  danger\n    {}\n  wrong 🐈\n    it fade 1\n    dog go -1 time=1\n"
                           "  correct 🦴\n    it fade 1\n{}",
                           danger, more);
    }

    /// A stage whose wrong branch shows the thing chosen and goes on with these lines, from line 7 of the level.
    static std::string Failing(std::string_view wrong) {
        return fmt::format(
            "stage\n  danger\n    wait 0\n  wrong 🐈\n    it fade 1\n    {}\n  correct 🦴\n    it fade 1\n", wrong);
    }

    Levels Compile(const std::string& stages) {
        // The same file is replaced at each call, so a test can compile many levels in turn.
        // Whatever else it has put into _content stays for the next call.
        _content["levels/01.level"] = "backdrop plain\n" + stages + "ending\n";
        return Levels::Compile(_content);
    }

    /// Compiles, after the definitions of the level's own moves, a stage whose wrong branch is each of these: the
    /// first must be refused with their messages, and the others taken.
    void ExpectWrongBranches(std::string_view definitions,
                             const std::vector<std::pair<std::string, std::string>>& refused,
                             const std::vector<std::string>& taken) {
        const auto compile = [&](std::string_view wrong) {
            Compile(fmt::format("{}stage\n  prop dog 🐕 2\n  danger\n    wait 0\n  wrong 🐈\n    {}\n  correct 🦴\n"
                                "    it fade 1\n",
                                definitions, wrong));
        };
        // The messages are regular expressions, as some contain a duration that the tests do not
        // pin down.
        for (const auto& [wrong, message] : refused) {
            EXPECT_THAT([&] { compile(wrong); },
                        testing::ThrowsMessage<Engine::DataError>(testing::ContainsRegex(message)))
                << wrong;
        }
        // These guard against a rule that is too strict: each lies close to a refused case but
        // must compile.
        for (const std::string& wrong : taken) {
            EXPECT_NO_THROW(compile(wrong)) << wrong;
        }
    }

    Json Story(const std::string& stages) {
        // The main level goes into the first bundle, and its whole story, with all stages and
        // branches, is one animation.
        return Json::parse(Compile(stages).bundles[0].at("skeletons/level1.json"))["animations"]["story"];
    }

    static double TimeOf(const Json& story, std::string_view marker) {
        // An event is a pair of time and name. The first match counts, so in a story with several
        // stages this is the time in the first of them.
        const auto event = std::ranges::find(story["events"], Json(marker), [](const Json& event) { return event[1]; });
        return (*event)[0].get<double>();
    }

    /// The value of a bone's track at a time, as the last key at or before it gives it.
    static Json ValueAt(const Json& keys, double time, Json value) {
        // `value` comes in as the answer for a time before the first key. Nothing is interpolated:
        // with keys at 0 and 2, the time 1.5 gives the value of the key at 0. The keys must be in
        // order of time, since a later match replaces an earlier one.
        for (const Json& key : keys) {
            value = key[0].get<double>() <= time ? key[1] : value;
        }
        return value;
    }

    // The cap sits 1 above the head bone, so it sticks out sideways once the hero is turned, which
    // the test of the screen's edges needs. The move "loop" calls itself on purpose: it does no
    // harm until a level uses it, and then the level must be refused.
    Engine::FileSet _content = {
        {"hero/hero.json", R"({
            "bones": {
                "root": {}, "hero": {"parent": "root"}, "hero.lift": {"parent": "hero"},
                "hero.idle": {"parent": "hero.lift"}, "hero.spin": {"parent": "hero.idle", "position": [0, 1.1]},
                "torso": {"parent": "hero.spin"}, "head": {"parent": "torso", "position": [0, 0.04]},
                "farHand": {"parent": "torso", "position": [-0.5, 0]}
            },
            "slots": {"face": {"bone": "head"}, "hat": {"bone": "head"}},
            "skins": {
                "default": {"face": {"smile": {}}},
                "head/cap": {"hat": {"worn": {"picture": "hero/cap.svg", "size": [1, 1], "position": [0, 1]}}}
            }})"},
        {"hero/cap.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)"},
        {"levels/backdrops/plain/backdrop.json", "{}"},
        {"levels/frame.moves", "move enterLevel\nmove depart\nmove departUnseen\nmove loop\n  $self loop\n"
                               "move comeBack mark from\n  hero go $from 0\n  hero go $mark time=1\n"},
    };
};

TEST(Expression, FollowsPrecedenceAndRefusesWhatIsNoSum) {
    const auto lookUp = [](std::string_view name) { return name == "dog.x" ? std::optional(2.0F) : std::nullopt; };
    // Works out as 1 - 2*3 + 1 = -4: the product goes first, and the second of the two last minus
    // signs belongs to the number.
    EXPECT_EQ(Evaluate("1-dog.x*3--1", lookUp), -4);
    // abs(-8)/2 is 4, which is more than 1, and 4 times 2 is 8.
    EXPECT_EQ(Evaluate("max(1,abs(-8)/2)*(1+1)", lookUp), 8);
    // Nothing is thrown for these. An empty text, an unknown name, a missing operand or bracket, a
    // division by zero, an argument too many and a stray character all give no value.
    for (const char* text : {"", "cat.x", "1+", "(1", "1/0", "abs(1,2)", "🐕"}) {
        EXPECT_EQ(Evaluate(text, lookUp), std::nullopt) << text;
    }
}

TEST_F(Storyboards, EvenTheHastiestLevelGivesTheGameItsMarkersInOrderAndInTime) {
    // The first stage has a bought branch and the second has none, so both forms are covered, and
    // so is the passage from one stage to the next.
    const Json story = Story(Stage("wait 0", "  bought 🚀\n    it fade 1\n") + Stage());
    std::string markers;
    // Starts far enough below zero for a choice at time 0 to pass the check below, as 0 is more
    // than -10 + 1.5.
    double lastExit = -10;
    for (const Json& event : story["events"]) {
        const auto name = event[1].get<std::string>();
        if (name.starts_with("jump_") || name.starts_with("choice") || name.ends_with("_end")) {
            markers += name + " ";
        }
        lastExit = name == "jump_exit" ? event[0].get<double>() : lastExit;
        // The choice of the next stage must come more than 1.5 s after the exit from the stage
        // before it. This reads lastExit as the events seen so far have set it, so the order of
        // the events matters too.
        EXPECT_TRUE(name != "choice" || event[0].get<double>() > lastExit + 1.5);
    }
    const std::string opening = "choice choice_end jump_fail Level_event_end fail_end ";
    const std::string closing = "jump_correct Level_event_end correct_end jump_exit ";
    // The bought branch plays between the wrong and the correct one, although the script has it
    // last.
    EXPECT_EQ(markers, opening + "jump_ad Level_event_end ad_end " + closing + opening + closing);
}

TEST_F(Storyboards, EachBranchStartsFromTheDangerNotFromTheBranchBeforeIt) {
    const Json story = Story(Stage("dog go 1 time=1"));
    std::vector<double> places;
    for (const Json& key : story["bones"]["prop001"]["translate"]) {
        places.push_back(key[1][0]);
    }
    // The dog stands at 2 and the danger takes him to 1. The wrong branch starts at 1 and ends at
    // -1, and the correct one starts at 1 again. Had it gone on from the branch before it, the
    // last place would be -1.
    EXPECT_THAT(places, testing::ElementsAre(2, 1, 1, -1, 1));
}

TEST_F(Storyboards, SpokenLinesBecomeTextsOfBothLanguages) {
    // The line contains "#", "=" and "!", and all of them must reach the text files unchanged.
    const Levels levels = Compile(Stage(R"(dog say "Grr # = !" "Р-р")"));
    EXPECT_EQ(levels.appFiles.at("texts/levels.en.ini"), "SPINE_BUBBLE_1_1 = Grr # = !\n");
    EXPECT_EQ(levels.appFiles.at("texts/levels.ru.ini"), "SPINE_BUBBLE_1_1 = Р-р\n");
}

TEST_F(Storyboards, AShortSpeakersBubbleRisesOnlyWhenItWouldCoverTheHerosFace) {
    // Gives the height of the bubble's bone with the hero at heroX while the dog speaks from 2.
    // With the hero at -1.5, 3.5 away, the bubble stays low at 1.2; with him at 0.5, 1.5 away, it
    // has to rise above 2.
    const auto tailHeight = [&](std::string_view heroX) {
        const std::string stage = Stage(fmt::format("hero go {}\n    dog say \"Woof\" \"Гав\"", heroX));
        const Json skeleton = Json::parse(Compile(stage).bundles[0].at("skeletons/level1.json"));
        return skeleton["bones"]["bubble_1"]["position"][1].get<double>();
    };
    EXPECT_NEAR(tailHeight("-1.5"), 1.2, 0.01);
    EXPECT_GT(tailHeight("0.5"), 2);
}

TEST_F(Storyboards, ABubbleMustNotOutliveItsSpeakersStayOnStage) {
    for (const char* danger : {
             "dog say \"Bye\" \"Пока\" time=0.2\n    dog go right time=0.3",
             "dog say \"Bye\" \"Пока\" time=0.2\n    dog fade 0 time=0.2",
             "dog say \"Bye\" \"Пока\" time=0.2\n    dog size 0.01 time=0.2",
             "hero say \"Whee\" \"Уи\" time=0.2\n    dog carry hero\n    dog go y=sky time=0.3",
         }) {
        EXPECT_THAT([&] { Compile(Stage(danger)); },
                    testing::ThrowsMessage<Engine::DataError>(testing::ContainsRegex(
                        "line 5: the bubble shows for [0-9.]+ s after '(dog|hero)' has left the stage")))
            << danger;
    }
    // Allowed are a speaker who moves but stays in view, one who leaves after a long enough pause,
    // and one whose words have been followed by another speaker's.
    for (const char* danger : {
             "dog say \"Grr\" \"Р-р\" time=0.2\n    dog go 0.5 time=0.5",
             "dog say \"Bye\" \"Пока\" time=1.8\n    dog go right time=0.3",
             "dog say \"Bye\" \"Пока\" time=0.2\n    hero say \"Go\" \"Иди\" time=0.1\n    dog go right time=0.3",
         }) {
        EXPECT_NO_THROW(Compile(Stage(danger))) << danger;
    }
}

TEST_F(Storyboards, AFailureThatTakesTheHeroOutOfSightBringsHimBackBeforeItEnds) {
    // The danger leaves the hero at -1, and that is the place he must come back to. The result is
    // his x at the end of the failure, so -1 means that he was brought back and 1 that he was left
    // where the branch took him.
    const auto heroAtFailEnd = [&](std::string_view wrong) {
        const std::string stage = fmt::format(
            "stage\n  danger\n    hero go -1\n  wrong 🐈\n    it fade 1\n    {}\n  correct 🦴\n    it fade 1\n", wrong);
        const Json story = Story(stage);
        return ValueAt(story["bones"]["hero"]["translate"], TimeOf(story, "fail_end"), {0, 0})[0].get<double>();
    };
    EXPECT_NEAR(heroAtFailEnd("hero go left time=0.3"), -1, 0.01);
    EXPECT_NEAR(heroAtFailEnd("hero go right+9 time=0.3"), -1, 0.01);
    // Here his x is well within the stage and the -9 for y takes him out of sight, so a check of
    // the sides alone would miss it.
    EXPECT_NEAR(heroAtFailEnd("hero go 1 -9 time=0.3"), -1, 0.01);
    // Faded out, swallowed or shrunk to a twinkle where he stood.
    EXPECT_NEAR(heroAtFailEnd("hero go 1 time=0.3\n    hero fade 0"), -1, 0.01);
    EXPECT_NEAR(heroAtFailEnd("hero go 1 time=0.3\n    hero size 0.05 time=0.3"), -1, 0.01);
    // Seen, he stays where the failure left him.
    EXPECT_NEAR(heroAtFailEnd("hero go 1 time=0.3"), 1, 0.01);
    // Half faded he can still be seen, so he is not brought back.
    EXPECT_NEAR(heroAtFailEnd("hero go 1 time=0.3\n    hero fade 0.5"), 1, 0.01);
}

// The game holds a failure's last frame under its banner, so what is said last goes before it, but only once it
// has been up as long as it takes to read.
TEST_F(Storyboards, WhatIsSaidAtTheEndOfAFailureIsReadAndGoneBeforeItsBanner) {
    constexpr double ReadingTime = 1.4;
    for (const auto& [last, bone, cue] : {
             std::tuple("caption \"Strike!\" \"Страйк!\" time=0.6", "caption", "ChangeDialog"),
             std::tuple("hero say \"Ow\" \"Ой\" time=0.3", "bubble_1", "show_bubble_1"),
         }) {
        const Json story = Story(fmt::format(
            "stage\n  danger\n    wait 0\n  wrong 🐈\n    it fade 1\n    {}\n  correct 🦴\n    it fade 1\n", last));
        // Captions and bubbles are shown by their scale: [0, 0] is hidden and [1, 1] is fully up.
        // The time on screen can therefore be read from this track.
        const Json& scale = story["bones"][bone]["scale"];
        const auto said = std::ranges::find_if(
            story["events"], [&](const Json& event) { return event[1].get<std::string>().starts_with(cue); });
        const double shown = (*said)[0].get<double>();
        // Looks from the cue onwards for the first key that is not zero, and then for the next
        // zero. Starting there skips the keys with which the bone is hidden beforehand.
        const auto up = std::ranges::find_if(
            scale, [&](const Json& key) { return key[0].get<double>() >= shown && key[1] != Json({0, 0}); });
        const auto gone = std::find_if(up, scale.end(), [](const Json& key) { return key[1] == Json({0, 0}); });
        ASSERT_NE(gone, scale.end()) << last;
        // The thousandth allows for rounding in the times of the keys.
        EXPECT_GE((*gone)[0].get<double>() - shown, ReadingTime - 0.001) << last;
        // The words must still be fully up at the verdict and gone by the end of the failure, so
        // they have to vanish between these two events.
        EXPECT_EQ(ValueAt(scale, TimeOf(story, "Level_event_end"), {0, 0}), Json({1, 1})) << last;
        EXPECT_EQ(ValueAt(scale, TimeOf(story, "fail_end"), {0, 0}), Json({0, 0})) << last;
    }
}

TEST_F(Storyboards, AFailureMustNotLeaveAPropHangingInTheAirOnceItsHolderHasGone) {
    const std::string held = "it fade 1\n    it attach hand\n    it detach\n    it go 0.5 1.5 time=0.3";
    ExpectWrongBranches("move dizzy\n  prop stars$id 💫 $self.x 2\n",
                        {
                            {held + "\n    hero go left time=0.5",
                             "line 12: the 🐈 hangs in the air for [0-9.]+ s after 'hero' has gone"},
                            {held + "\n    hero fade 0\n    wait 0.2", "line 12: the 🐈 hangs"},
                            // Still falling when the failure ends, it stops where it is.
                            {held + "\n    hero go left time=0.513\n    it go y=0 time=3 ...", "line 14: the 🐈 hangs"},
                            {"it fade 1\n    hero dizzy\n    hero go right time=0.3", "line 10: the 💫 hangs"},
                            {"it fade 1\n    it go 0.5 2\n    dog carry it\n    dog release\n    dog go right time=0.3",
                             "line 10: the 🐈 hangs in the air for [0-9.]+ s after 'dog' has gone"},
                        },
                        {
                            // It falls, stays with its holder, is carried off, or hangs only for a moment.
                            held + "\n    hero go left time=0.5\n    it go y=0 time=0.3",
                            held,
                            "it fade 1\n    it attach hand\n    hero go left time=0.5",
                            "it fade 1\n    it go 0.5 2\n    dog carry it\n    dog go right time=0.3",
                            held + "\n    hero go left time=0.5\n    wait 1\n    it go y=0 time=0.3",
                            // Nobody had it.
                            "it fade 1\n    it go 0.5 1.5\n    hero go left time=0.5",
                        });
}

TEST_F(Storyboards, AFailureMustNotLeaveTheHeroWithWhatHeWearsOrHisTwinkleCutOffByTheNarrowestScreen) {
    const std::string seen = "it fade 1\n    ";
    const std::string hero = "the hero, with what he wears, is cut off by the";
    // The limits are tried from both sides: turned over, the hero fits at -1 but not at -1.4, and
    // his twinkle fits at -2.2 but not at -2.7. A thing on his back counts as worn, and the same
    // thing in his hand at the same place does not.
    ExpectWrongBranches(
        "move gone x\n  $self fade 0\n  prop twinkle$id ✨ $x 0\n",
        {
            // Felled, he lies inside, but not his cap.
            {seen + "hero go -1.4\n    hero turn 90 time=0.3", "line 12: " + hero + " left edge .* for [0-9.]+ s"},
            // A costume on his back, put on before he went where it sticks out.
            {seen + "it attach back\n    hero go -2.1 time=0.3\n    wait 1", "line 12: " + hero + " left edge"},
            {seen + "hero go 2.4 time=0.3", "line 11: " + hero + " right edge"},
            {seen + "hero gone -2.7", "line 11: the ✨ is cut off by the left edge"},
        },
        {
            seen + "hero go -1\n    hero turn 90 time=0.3",
            seen + "hero gone -2.2",
            // What he holds is not worn.
            seen + "it attach hand\n    hero go -2.1 time=0.3",
            // Only passing the edge.
            seen + "hero go -2.6\n    hero go 0 time=0.5",
            seen + "hero go left time=1",
        });
}

TEST_F(Storyboards, WhatTheHeroHoldsFadesOutAndBackInWithHimButKeepsItsOwnFade) {
    // Returns how opaque the cat is at the verdict, from 0 to 1. It finds the slot that shows the
    // cat at that time and reads the last color key set by then.
    const auto catsOpacityAtTheVerdict = [&](std::string_view wrong) {
        const Json story = Story(Failing(wrong));
        const auto verdict =
            std::ranges::find(story["events"], Json("Level_event_end"), [](const Json& event) { return event[1]; })
                .value()[0]
                .get<double>();
        // Gives the last key at or before the verdict. If no key is later, find_if returns the end
        // and the step back lands on the last key.
        const auto lastBefore = [&](const Json& keys) {
            const auto later = std::ranges::find_if(keys, [&](const Json& key) { return key[0] > verdict; });
            return *(later - 1);
        };
        for (const auto& [slot, timelines] : story["slots"].items()) {
            if (timelines.contains("attachment") && lastBefore(timelines["attachment"])[1] == "🐈") {
                // A slot without a color track keeps full opacity. The alpha is the last two
                // digits of the color: "#ffffff80" gives 128 / 255, about 0.5.
                const auto color = timelines.value("color", Json::array({{0, "#ffffffff"}}));
                return std::stoi(lastBefore(color)[1].get<std::string>().substr(7), nullptr, 16) / 255.0;
            }
        }
        ADD_FAILURE() << "the 🐈 is not on any slot";
        // No expected opacity is near -1, so the comparison fails as well.
        return -1.0;
    };
    // The hero's fade and the cat's own combine: with the cat at 0.5, the hero fading out and back
    // in leads to 0.5 again, not to 1. The order of attaching and fading makes no difference.
    for (const auto& [wrong, opacity] : std::initializer_list<std::pair<const char*, double>>{
             {"it attach hand\n    hero fade 0", 0},
             {"hero fade 0\n    it attach hand", 0},
             {"it attach hand\n    hero fade 0 time=0.2\n    hero fade 1 time=0.2", 1},
             {"it attach hand\n    it fade 0.5\n    hero fade 0\n    hero fade 1", 0.5},
             // Let go first, it stays.
             {"it attach hand\n    it detach\n    it go y=0\n    hero fade 0", 1},
         }) {
        EXPECT_NEAR(catsOpacityAtTheVerdict(wrong), opacity, 0.01) << wrong;
    }
}

TEST_F(Storyboards, AFailureMustNotBringTheHeroBackWithAPropThatHasLeftHisHands) {
    for (const auto& [wrong, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {"it attach hand\n    it go y=2.6 time=0.3\n    hero go left time=0.5",
              "line 8: the 🐈 comes back with 'hero' but not in his hands"},
             {"it attach hand\n    it go y=2.6\n    hero size 0.03 time=0.3\n    hero fade 0",
              "line 8: the 🐈 comes back"},
             {"it attach head\n    it go 1 2\n    hero fade 0", "line 8: the 🐈 comes back with 'hero' but not on him"},
         }) {
        EXPECT_THAT([&] { Compile(Failing(wrong)); },
                    testing::ThrowsMessage<Engine::DataError>(testing::ContainsRegex(message)))
            << wrong;
    }
    // A small offset still counts as in his hands, whether given with the attachment or by a short
    // move afterwards.
    for (const char* wrong : {
             "it attach hand\n    hero go left time=0.5",
             "it attach hand 0.3 0.4\n    hero go left time=0.5",
             "it attach hand\n    it go y=0.2\n    hero go left time=0.5",
             // Gone before he is, or let go to fall.
             "it attach hand\n    it go y=2.6\n    it fade 0\n    hero go left time=0.5",
             "it attach hand\n    it go y=2.6\n    it detach\n    it go y=0 time=0.3\n    hero go left time=0.5",
             // He stays, so nothing comes back.
             "it attach hand\n    it go y=2.6\n    hero go 1 time=0.3",
         }) {
        EXPECT_NO_THROW(Compile(Failing(wrong))) << wrong;
    }
}

TEST_F(Storyboards, TheStoriesEpisodesFollowTheMainLineInTheTable) {
    const std::string level = "backdrop plain\n" + Stage() + "ending\n";
    for (const char* file : {"levels/02.level", "levels/03.level", "levels/04.level"}) {
        // Together with the level that Compile writes there are four, enough for two in the main
        // line and two episodes.
        _content[file] = level;
    }
    const auto stories = [&](std::string_view episodes) {
        // The doubled braces are for fmt and come out single; the one "{}" takes the list of
        // episodes.
        _content["scenes/Main.json"] = fmt::format(
            R"({{"objects": [{{"name": "Stories", "components": {{"PremiumStoryController": {{"data": {{"levels": [{}]}}}}}}}}]}})",
            episodes);
    };
    // Levels 3 and 2 are episodes, so the main line is 1 and 4 and takes places 1 and 2. The
    // episodes follow at 3 and 4 in the order of the list, not of their numbers, and levelCount is
    // 2 as it leaves them out.
    stories("3, 2");
    EXPECT_EQ(Json::parse(Compile(Stage()).appFiles.at("levels1000.json")),
              Json::parse(R"({"levelLinks": {"1": 1, "2": 4, "3": 3, "4": 2}, "version": 4, "levelCount": 2})"));
    // There is no fifth level, and an episode listed twice would take two places in the table.
    for (const auto& [episodes, message] :
         {std::pair("2, 5", "episode 5 has no storyboard"), std::pair("2, 3, 2", "episode 2 is there twice")}) {
        stories(episodes);
        EXPECT_THAT([&] { Compile(Stage()); }, testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr(message)));
    }
    // A controller that is empty, or is a list and not an object, gets the same message. If the
    // data are there without levels, the path in the message goes one step deeper.
    for (const auto& [controller, message] : {
             std::pair("{}", "scenes/Main.json: PremiumStoryController: 'data' is missing"),
             std::pair("[]", "scenes/Main.json: PremiumStoryController: 'data' is missing"),
             std::pair(R"({"data": {"rewards": []}})",
                       "scenes/Main.json: PremiumStoryController.data: 'levels' is missing"),
         }) {
        _content["scenes/Main.json"] = fmt::format(
            R"({{"objects": [{{"name": "Stories", "components": {{"PremiumStoryController": {}}}}}]}})", controller);
        EXPECT_THAT([&] { Compile(Stage()); }, testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr(message)));
    }
}

TEST_F(Storyboards, ALevelThatCouldNotBePlayedIsRefusedWithItsLine) {
    // A level needs one to three stages, so both none and four are tried. A missing branch is
    // reported at the line of its stage, 2, as it has no line itself; a faulty action is reported
    // at its own, such as 5 for the danger.
    for (const auto& [stages, message] : std::initializer_list<std::pair<std::string, const char*>>{
             {"", "one to three stages"},
             {Stage() + Stage() + Stage() + Stage(), "one to three stages"},
             {"stage\n  danger\n  wrong 🐈\n", "levels/01.level: line 2: 'correct' is missing"},
             {Stage("wait 0", "  bought 🚀\n"), "line 11: the branch must act out the thing chosen"},
             {Stage("cat go 1"), "line 5: there is no actor 'cat'"},
             {Stage("dog yodel"), "there is no move 'yodel'"},
             {Stage("dog go 1 tim=2"), "'tim=2' is not expected"},
             {Stage("wait -1"), "the time is negative"},
             {Stage("dog loop"), "the move uses itself"},
             {Stage("dog become absent.svg"), "there is no picture"},
             {Stage("dog say \"English only\""), "'russian' is missing"},
         }) {
        EXPECT_THAT([&] { Compile(stages); }, testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace Packer
