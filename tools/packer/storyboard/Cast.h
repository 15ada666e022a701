#pragma once

#include "engine/render/Geometry.h"
#include "tools/packer/storyboard/Library.h"
#include "tools/packer/storyboard/Rig.h"

#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Packer {

/// Someone or something in a level, as it will be once the lines so far are acted. Its place is that of its feet,
/// counted from the middle of the stage's ground.
struct Actor {
    enum class Kind { Hero, Prop, Viewpoint };

    Kind kind = Kind::Prop;
    glm::vec2 place{0};
    float height = 1; ///< At a zoom of 1.
    float zoom = 1;
    glm::vec2 stretch{1};
    float degrees = 0;
    bool mirrored = false;
    glm::vec4 color{1};
    std::string idle;

    std::string picture;
    glm::vec2 pictureSize{1};
    int order = 0;
    std::string holder;  ///< The hero's bone that the prop hangs on, if any. Its place then counts from there.
    glm::vec2 heldAt{0}; ///< Where on that bone it was hung.
    std::vector<std::string> carried;

    std::string owner; ///< The actor who last held, carried or made the prop, if any.
    float ownedSince = 0;
    Line placedBy; ///< The storyboard's line that last put it where it is.

    /// The first of its four bones: for x; ".lift" for y and size; ".idle"; and ".spin" around its middle.
    std::string bone;

    float Size() const { return height * zoom; }

    /// 1 for right and -1 for left. The hero is drawn looking right, and props looking left.
    float Facing() const { return (kind == Kind::Hero) != mirrored ? 1 : -1; }
};

/// The actors of a level. Each change to one is keyed into the rig.
class Cast {
public:
    using Actors = std::map<std::string, Actor, std::less<>>;

    /// Where the ground lies on the screen, whose middle is 0.
    static constexpr float Ground = -1.5F;

    /// What every screen shows, counted from the middle of the ground below the camera.
    static constexpr float SightHalfWidth = 2.8F;
    static constexpr float SightBottom = -0.7F;
    static constexpr float SightTop = 5.3F;

    /// Begins with "hero", "camera" and "world".
    Cast(Rig& rig, const Library& library);

    Actors& All() { return _actors; }
    Actor& Hero() { return _actors.at("hero"); }
    Actor* Find(std::string_view name);

    /// The stage's middle, in the skeleton.
    float Origin() const { return _origin; }

    /// Every picture that a prop has shown.
    const std::set<std::string>& Pictures() const { return _pictures; }

    /// The prop is there from the given time on, or with none from the start of the level.
    void AddProp(const std::string& name, Actor prop, std::optional<float> time);

    /// Brings back the actors as they were at an earlier moment, from the given time on.
    void Restore(const Actors& actors, float time);

    /// Dismisses the props, and moves the stage's middle to the right.
    void NextStage(float distance, float time);

    /// Moves along the given axes, together with all that the actor carries.
    void Go(Actor& actor, std::optional<float> x, std::optional<float> y, const Span& span);

    /// Each keys what has been written to the actor's members of that kind.
    void KeySize(const Actor& actor, const Span& span);
    void KeyTurn(const Actor& actor, const Span& span);
    void KeyMirror(const Actor& actor, float time);
    void KeyColor(const Actor& actor, const Span& span);
    void KeyIdle(const Actor& actor, float time);
    void KeyPicture(const Actor& prop, float time);

    /// Gives a prop new bones and a new slot, after a change of its holder or its order.
    void Rehang(Actor& prop, float time);

    /// How an actor shows at a moment of the animation, as far as the rig has been keyed.
    struct Sighting {
        glm::vec2 foot; ///< From the middle of the ground, in the skeleton.
        glm::vec2 size;
        float opacity;
    };

    /// Of the actor whose first bone this was; none while it is faded out or shows no picture. A prop on the hero
    /// shows as he does.
    std::optional<Sighting> SightingOf(const std::string& bone, float time) const;

    /// Whether the actor whose first bone this was can be seen on every screen at that moment of the animation.
    bool IsInSight(const std::string& bone, float time) const;

    /// The box that an actor covers at a moment of the animation, from the middle of the ground below the camera.
    struct Reach {
        glm::vec2 min{std::numeric_limits<float>::max()};
        glm::vec2 max{std::numeric_limits<float>::lowest()};
    };

    /// Of the actor whose first bone this was: a prop's picture as it is turned, the hero with whatever he wears. None
    /// while it is faded out or shows no picture.
    std::optional<Reach> ReachOf(const std::string& bone, float time) const;

    void Strike(const Pose& pose, const Span& span);
    void ShowFace(const std::string& face, float time);

private:
    /// The bone that an actor whose first bone this was has at that moment, since a prop takes new ones when it is
    /// hung elsewhere.
    std::string CurrentBone(const std::string& firstBone, float time) const;

    /// The picture's size, and the opacity.
    struct Shown {
        glm::vec2 size;
        float opacity;
    };

    /// How the actor with this bone shows, unturned and at its own size; none while it is faded out or shows no
    /// picture.
    std::optional<Shown> ShownAt(const std::string& bone, float time) const;
    /// From the bone to the skeleton's root, with every turn and size.
    Engine::Affine WorldOf(const std::string& bone, float time) const;
    /// Whether a prop's bone hangs on the hero, other than in his hands.
    bool IsWorn(const std::string& bone) const;
    void AddBones(const Actor& actor, const std::string& parent);
    void Hang(Actor& prop);
    float OriginOf(const Actor& actor) const;
    /// Its colour, faded as the hero is while it hangs on him.
    glm::vec4 ShownColor(const Actor& prop) const;

    /// The bones that a prop took when it was hung elsewhere, for the span until the actors were restored.
    struct Successor {
        Span span;
        std::string bone;
    };

    Rig& _rig;
    const Library& _library;
    Actors _actors;
    std::set<std::string> _pictures;
    std::map<std::string, std::vector<Successor>> _successors;
    float _origin = 0;
    int _propCount = 0;
};

} // namespace Packer
