#pragma once

#include "tools/packer/storyboard/Cast.h"

#include <optional>
#include <string>
#include <vector>

namespace Packer {

struct Phrase {
    std::string english;
    std::string russian;
};

/// What the lines of a level have asked for beyond its skeleton.
struct Extras {
    std::vector<Phrase> bubbles;
    std::vector<Phrase> captions;
    std::vector<std::string> keepsakes; ///< Pictures.
};

/// Acts the lines of a storyboard: it unfolds the library's moves into the few built-in verbs, and has the cast carry
/// those out. docs/levels.md describes the language.
class Director {
public:
    /// An actor beyond this distance from the stage's middle, by half its size, is out of sight on any screen.
    static constexpr float HalfView = 3.75F;

    Director(int levelNumber, Rig& rig, Cast& cast, const Library& library);

    /// Acts the lines from the given time, and gives the time when they have ended.
    float Act(const std::vector<Block>& lines, float start);

    /// Acts a "prop" line. With no time, the prop is there before the hero comes.
    void AddProp(const Line& line, std::optional<float> time, float stageStart);

    /// Takes away the bubble and the caption that are showing.
    void Hush(float time);

    /// When the last bubble or caption shown so far has been up long enough to be read.
    float ReadBy() const;

    /// Throws a DataError for a bubble that still shows when its speaker can no longer be seen. Call it once every
    /// line has been acted, since later lines may move the speaker or take the bubble away.
    void CheckBubbles() const;

    /// Throws a DataError for a prop that hangs on the hero, but so far from where it was hung that it no longer
    /// touches him. Call it as he is brought back after a failure, since the prop comes back with him.
    void CheckWhatTheHeroBringsBack() const;

    /// Notes the props that someone has held, carried or made by the end of a failure, for CheckLeftovers. The actors
    /// are those that the failure began with.
    void EndFailure(float start, float end, const Cast::Actors& atStart);

    /// Throws a DataError for a prop that a failure leaves still in the air, in the last frame that the game holds,
    /// after whoever had it has left the stage. Call it once every line has been acted.
    void CheckLeftovers() const;

    /// Throws a DataError for the hero, with what he wears, or for what a move leaves in place of an actor that it
    /// took out of sight, such as a twinkle, that a failure leaves cut off by a side of the narrowest screen: resting
    /// there a while, or there when it ends. Names the line that took it there. Call it once every line has been
    /// acted.
    void CheckEdges() const;

    /// The content path of a picture, or the emoji itself.
    std::string PictureNamed(const std::string& word, const Line& line) const;

    float Number(const std::string& word, const Line& line) const;
    const Extras& GetExtras() const { return _extras; }

private:
    /// Who says a bubble, and where the storyboard has it said.
    struct Speech {
        std::size_t bubble;
        std::string speaker;
        std::string bone;
        float start;
        Line line;
    };

    /// A prop that someone had in a failure, and for how long the failure goes on after that.
    struct Leftover {
        std::string bone;
        std::string picture;
        std::string owner;
        std::string ownerBone;
        Span span;
        Line line;
    };

    /// Someone or something that must show whole where it rests in a failure, and for how long the failure goes on.
    struct Watched {
        std::string bone;
        std::string name; ///< As a refusal calls it.
        Span span;
        std::optional<Line> madeBy; ///< For what a move has made; the hero is followed from line to line.
    };

    /// A prop that a move has made, and when.
    struct Effect {
        std::string bone;
        std::string picture;
        std::string makerBone;
        float time;
        Line line;
    };

    /// One line's call of a verb.
    struct Cue {
        Actor& actor;
        Words& words;
        float start;
    };

    float ActLine(const Line& line, float start);
    float ActMove(const Block& move, const Line& call, float start);
    std::optional<float> LookUp(std::string_view name) const;
    std::optional<float> OptionalNumber(const std::optional<std::string>& word, const Line& line) const;
    float TakeNumber(Words& words, std::string_view name, std::optional<float> fallback = std::nullopt) const;
    Span TakeSpan(Cue cue, float length = 0) const;
    glm::vec2 SizeOf(const std::string& picture, float height) const;
    const Pose& PoseNamed(std::string_view name, const Line& line) const;
    float Caption(Words& words, float start);
    /// The storyboard's line that began last by that time, and of those that began together the actor's last one.
    const Line& LineAt(float time, std::string_view actor) const;

    // The built-in verbs. Each gives its end.
    float Go(Cue cue);
    float Turn(Cue cue);
    float Stretch(Cue cue);
    float Size(Cue cue);
    float Look(Cue cue);
    float Fade(Cue cue);
    float Tint(Cue cue);
    float Become(Cue cue);
    float Layer(Cue cue);
    float Idle(Cue cue);
    float Face(Cue cue);
    float Strike(Cue cue);
    float Cycle(Cue cue);
    float Attach(Cue cue);
    float Detach(Cue cue);
    float Carry(Cue cue);
    float Release(Cue cue);
    float Say(Cue cue);
    float Keep(Cue cue);

    int _levelNumber;
    Rig& _rig;
    Cast& _cast;
    const Library& _library;
    Extras _extras;
    std::vector<Speech> _speeches; ///< Of the actors who can be seen.
    std::vector<Leftover> _leftovers;
    std::vector<Effect> _effects;
    std::vector<Watched> _watched;
    std::vector<std::pair<float, Line>> _lineStarts;             ///< Of the storyboard's own lines.
    std::map<std::string, std::string, std::less<>> _firstBones; ///< Of the props, by name, as last made.
    std::string _self;                                           ///< The actor of the move being unfolded.
    Line _scriptLine;     ///< The storyboard's line being acted, whatever move it unfolds into.
    float _lastWords = 0; ///< When the last bubble or caption was shown.
    int _moveCount = 0;
    int _moveDepth = 0;
};

} // namespace Packer
