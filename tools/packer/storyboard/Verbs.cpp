// The Director's built-in verbs, of which every move is made.

#include "engine/core/Strings.h"
#include "engine/render/Color.h"
#include "engine/render/Picture.h"
#include "tools/packer/storyboard/Director.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cmath>

namespace Packer {

namespace {

/// A place on the hero where a prop can hang.
struct Mount {
    std::string bone;
    glm::vec2 offset;   ///< From the bone to the prop's foot.
    glm::vec2 fromFeet; ///< About where that is on a standing hero, for a prop that is let go.
    int order;
};

// Detach looks a mount up by its bone and gets the first by name, so face stands in for head, and
// back for body. Mounts on one bone therefore need nearly the same fromFeet minus offset: in
// height, body has 0.45 + 0.15 = 0.6 and back has 0.5 + 0.1 = 0.6.
const std::map<std::string, Mount> Mounts = {
    {"hand", {"farHand", {0.1, -0.2}, {0.8, 0.8}, 5}},    {"head", {"head", {0, 0.72}, {0, 1.85}, 5}},
    {"face", {"head", {0.14, 0.1}, {0.15, 1.25}, 5}},     {"body", {"torso", {0, -0.15}, {0, 0.45}, 5}},
    {"back", {"torso", {-0.45, -0.1}, {-0.45, 0.5}, -5}}, {"feet", {"hero.spin", {0.05, -1.2}, {0.05, -0.1}, 5}},
};

// The hero is at 0.
const std::map<std::string, int> Layers = {{"ground", -20}, {"back", -10}, {"front", 10}, {"top", 20}};

constexpr float ReadingTime = 1.4F;
// Longer than ReadingTime, so by default a bubble stays 0.4 s into the next action unless new
// words hush it.
constexpr float BubbleLife = 1.8F;

template <class T>
const T& Choose(const std::map<std::string, T>& choices, const std::string& name, const Line& line) {
    const auto found = choices.find(name);
    if (found == choices.end()) {
        std::string names;
        for (const auto& choice : choices) {
            names += " " + choice.first;
        }
        line.Fail(fmt::format("'{}' is not one of:{}", name, names));
    }
    return found->second;
}

void RequireProp(const Actor& actor, const Line& line) {
    if (actor.kind != Actor::Kind::Prop) {
        line.Fail("only a prop can do that");
    }
}

std::string IdleMotionNamed(const std::string& name, const Line& line) {
    if (name != "none" && !Rig::IsIdleMotion(name)) {
        line.Fail("there is no idle motion '" + name + "'");
    }
    return name == "none" ? "" : name;
}

glm::vec4 ColorNamed(const std::string& hex, float alpha, const Line& line) {
    const auto color = Engine::Color::FromHex(hex);
    if (!color) {
        line.Fail("'" + hex + "' is not a colour");
    }
    return {color->r, color->g, color->b, alpha};
}

Phrase TakePhrase(Words& words) {
    return {.english = words.TakeText("english"), .russian = words.TakeText("russian")};
}

std::string BubbleBone(std::size_t number) {
    return fmt::format("bubble_{}", number);
}

/// 1 if a bubble with its tail at this place in the view reaches to the right, and -1 if to the left.
float BubbleSide(glm::vec2 tail) {
    return tail.x > 0.3F ? -1 : 1;
}

/// How far above the hero the props on his head reach.
float HeadgearHeight(Cast& cast) {
    const Mount& head = Mounts.at("head");
    float top = cast.Hero().height;
    // Props on the face count too, as they hang from the same bone. A prop's foot is as far from
    // the mount's fromFeet as its place is from the offset: on the head at 0.72 with size 0.5, it
    // reaches 1.85 + 0.5 = 2.35, which is 0.35 above a hero of height 2, before his zoom.
    for (const auto& [name, prop] : cast.All()) {
        if (prop.holder == head.bone && prop.color.a > 0) {
            top = std::max(top, head.fromFeet.y + prop.place.y - head.offset.y + prop.Size());
        }
    }
    return (top - cast.Hero().height) * cast.Hero().zoom;
}

/// Where in the view a bubble's tail goes: over the speaker, clear of the hero's face, and on the narrowest screen.
glm::vec2 BubbleTail(const Actor& speaker, Cast& cast, glm::vec2 view) {
    constexpr glm::vec2 HalfBubble(1.4, 0.65);
    constexpr float FarthestTail = 2.0F;
    constexpr float HighestTail = 3.9F;

    const Actor& hero = cast.Hero();
    const auto topOf = [&](const Actor& actor) { return actor.place.y + actor.Size() * actor.stretch.y - view.y; };
    glm::vec2 tail(std::clamp(speaker.place.x - view.x, -FarthestTail, FarthestTail),
                   std::max(0.0F, topOf(speaker) + std::max(0.2F, &speaker == &hero ? HeadgearHeight(cast) : 0)));

    const float headRadius = hero.Size() / 4;
    const glm::vec2 head(hero.place.x - view.x, topOf(hero) - headRadius);
    // Compares the centres of bubble and head. With a hero of size 2 at 0 and a speaking prop of
    // size 0.5 at x 1, the tail is at (1, 0.7) and opens left, so the bubble's centre is (0.3,
    // 1.35) and the head's (0, 1.5). That is closer than 1.9 and 1.15, so the tail rises to 1.9.
    const glm::vec2 apart = glm::abs(tail + glm::vec2(0.7F * BubbleSide(tail), HalfBubble.y) - head);
    if (hero.color.a > 0 && apart.x < HalfBubble.x + headRadius && apart.y < HalfBubble.y + headRadius) {
        tail.y = std::max(tail.y, topOf(hero) - 0.1F);
    }
    // The cap comes last, so with a tall hero staying on the screen wins over clearing his face.
    return {tail.x, std::min(tail.y, HighestTail)};
}

} // namespace

// A word that does not end in .svg passes as it is, and SizeOf gives it the size of an emoji. For
// the rest, the result is a key of the library's content, which SizeOf needs for its lookup.
std::string Director::PictureNamed(const std::string& word, const Line& line) const {
    if (!word.ends_with(".svg")) {
        return word;
    }
    for (const std::string& path : {"levels/art/" + word, word}) {
        if (_library.content.contains(path)) {
            return path;
        }
    }
    line.Fail("there is no picture levels/art/" + word);
}

glm::vec2 Director::SizeOf(const std::string& picture, float height) const {
    constexpr glm::vec2 EmojiSize(136, 128);
    const glm::vec2 size =
        picture.ends_with(".svg") ? Engine::Picture::FromSvg(picture, _library.content.at(picture)).Size() : EmojiSize;
    return size * height / size.y;
}

const Pose& Director::PoseNamed(std::string_view name, const Line& line) const {
    return Choose(_library.poses, std::string(name), line);
}

void Director::AddProp(const Line& line, std::optional<float> time, float stageStart) {
    Words words(line, 1);
    const std::string name = words.TakeRequired("name");
    if (LookUp(name)) {
        line.Fail("the name '" + name + "' is taken");
    }
    const auto option = [&](std::string_view key) { return OptionalNumber(words.TakeOption(key), line); };
    Actor prop{.picture = PictureNamed(words.TakeRequired("picture"), line)};
    prop.place = {TakeNumber(words, "x", 0), TakeNumber(words, "y", 0)};
    prop.height = option("size").value_or(1);
    // Size divides by this height later.
    if (prop.height <= 0) {
        line.Fail("the size must be above 0");
    }
    prop.pictureSize = SizeOf(prop.picture, prop.height);
    prop.pictureSize.x = option("width").value_or(prop.pictureSize.x);
    prop.degrees = option("turn").value_or(0);
    prop.mirrored = option("look").value_or(prop.place.x) > prop.place.x;
    prop.color = ColorNamed(words.TakeOption("tint").value_or("#ffffff"), option("fade").value_or(1), line);
    prop.order = Choose(Layers, words.TakeOption("layer").value_or("back"), line);
    prop.idle = IdleMotionNamed(words.TakeOption("idle").value_or("none"), line);
    words.RejectRest();

    // What a move makes, such as a puff or the stars of a dizzy head, belongs to whoever makes the move.
    const Actor* maker = _moveDepth > 0 ? _cast.Find(_self) : nullptr;
    if (maker && maker->kind != Actor::Kind::Viewpoint) {
        prop.owner = _self;
        prop.ownedSince = time.value_or(stageStart);
    }
    prop.placedBy = _moveDepth > 0 ? _scriptLine : line;

    // One that waits in the left wing would be seen from the stage before.
    _cast.AddProp(name, prop, prop.place.x < -HalfView ? time.value_or(stageStart) : time);
    _firstBones[name] = _cast.Find(name)->bone;
    if (!prop.owner.empty()) {
        _effects.push_back({_firstBones[name], prop.picture, maker->bone, prop.ownedSince, prop.placedBy});
    }
    _cast.KeyIdle(*_cast.Find(name), time.value_or(stageStart));
}

// x and y can each be left out, and go on to the cast as empty. Records the script's line, so that
// a later complaint about where the prop ended points to its last move.
float Director::Go(Cue cue) {
    const Line& line = cue.words.Source();
    const auto x = OptionalNumber(cue.words.Take("x"), line);
    const auto y = OptionalNumber(cue.words.Take("y"), line);
    const Span span = TakeSpan(cue);
    cue.actor.placedBy = _scriptLine;
    _cast.Go(cue.actor, x, y, span);
    return span.End();
}

float Director::Turn(Cue cue) {
    const float degrees = TakeNumber(cue.words, "degrees");
    const Span span = TakeSpan(cue);
    cue.actor.degrees = degrees;
    _cast.KeyTurn(cue.actor, span);
    // Whole turns are forgotten, so that the way back upright is the short one.
    cue.actor.degrees = std::remainder(degrees, 360.0F);
    _cast.KeyTurn(cue.actor, {span.End()});
    return span.End();
}

float Director::Stretch(Cue cue) {
    cue.actor.stretch = {TakeNumber(cue.words, "width"), TakeNumber(cue.words, "height")};
    const Span span = TakeSpan(cue);
    _cast.KeySize(cue.actor, span);
    return span.End();
}

float Director::Size(Cue cue) {
    if (cue.actor.kind == Actor::Kind::Viewpoint) {
        cue.words.Source().Fail("that has no size");
    }
    // The size is a height and not a factor: a prop made with size 2 and told 3 gets a zoom of
    // 1.5. Stretch is kept apart, so neither verb undoes the other.
    cue.actor.zoom = TakeNumber(cue.words, "size") / cue.actor.height;
    const Span span = TakeSpan(cue);
    _cast.KeySize(cue.actor, span);
    return span.End();
}

float Director::Look(Cue cue) {
    // Negative when the point is behind: at 2 and facing 1, a look at 1 gives -1 and turns the
    // actor round. The margin of 0.01 keeps an actor from flipping when the point is at its own
    // place.
    if ((TakeNumber(cue.words, "x") - cue.actor.place.x) * cue.actor.Facing() < -0.01F) {
        cue.actor.mirrored = !cue.actor.mirrored;
        _cast.KeyMirror(cue.actor, cue.start);
    }
    return cue.start;
}

float Director::Fade(Cue cue) {
    cue.actor.color.a = TakeNumber(cue.words, "opacity");
    const Span span = TakeSpan(cue);
    _cast.KeyColor(cue.actor, span);
    return span.End();
}

float Director::Tint(Cue cue) {
    cue.actor.color = ColorNamed(cue.words.TakeRequired("colour"), cue.actor.color.a, cue.words.Source());
    const Span span = TakeSpan(cue);
    _cast.KeyColor(cue.actor, span);
    return span.End();
}

float Director::Become(Cue cue) {
    RequireProp(cue.actor, cue.words.Source());
    cue.actor.picture = PictureNamed(cue.words.TakeRequired("picture"), cue.words.Source());
    // Worked out from the unchanged height, so a width given when the prop was added gives way to
    // the new picture's proportions.
    cue.actor.pictureSize = SizeOf(cue.actor.picture, cue.actor.height);
    _cast.KeyPicture(cue.actor, cue.start);
    return cue.start;
}

float Director::Layer(Cue cue) {
    RequireProp(cue.actor, cue.words.Source());
    // A slot in the rig has one order for the whole animation, so the change goes through Rehang
    // and not through a key.
    cue.actor.order = Choose(Layers, cue.words.TakeRequired("layer"), cue.words.Source());
    _cast.Rehang(cue.actor, cue.start);
    return cue.start;
}

float Director::Idle(Cue cue) {
    cue.actor.idle = IdleMotionNamed(cue.words.TakeRequired("motion"), cue.words.Source());
    _cast.KeyIdle(cue.actor, cue.start);
    return cue.start;
}

float Director::Face(Cue cue) {
    const std::string face = cue.words.TakeRequired("face");
    // Checked whoever the actor is, though the hero alone shows it, so a move with a wrong face
    // fails on a prop too.
    if (std::ranges::count(_library.faces, face) == 0) {
        cue.words.Source().Fail(fmt::format("'{}' is not one of: {}", face, fmt::join(_library.faces, " ")));
    }
    if (cue.actor.kind == Actor::Kind::Hero) {
        _cast.ShowFace(face, cue.start);
    }
    return cue.start;
}

float Director::Strike(Cue cue) {
    const Pose& pose = PoseNamed(cue.words.TakeRequired("pose"), cue.words.Source());
    const Span span = TakeSpan(cue, 0.15F);
    if (cue.actor.kind == Actor::Kind::Hero) {
        _cast.Strike(pose, span);
    }
    // Returns the start and not the span's end, so what comes next need not wait for the pose.
    return cue.start;
}

float Director::Cycle(Cue cue) {
    const std::string list = cue.words.TakeRequired("poses");
    // The views point into list, which has to live as long as they do.
    const std::vector<std::string_view> poses = Engine::Split(list, ',');
    const Span whole = TakeSpan(cue, 1);
    const float beat = std::max(0.05F, TakeNumber(cue.words, "beat", 0.15F));
    // Fits whole beats into the span: 1 s with beats of 0.15 gives 6.67, so 7 beats of about 0.143
    // s. At least one is kept, as the length is divided by it.
    const int beats = std::max(1, static_cast<int>(std::lround(whole.length / beat)));

    Span span{whole.start, whole.length / static_cast<float>(beats), whole.ease};
    for (int i = 0; i < beats; ++i, span.start += span.length) {
        const Pose& pose = PoseNamed(poses[i % poses.size()], cue.words.Source());
        if (cue.actor.kind == Actor::Kind::Hero) {
            _cast.Strike(pose, span);
        } else {
            // A prop has no limbs, so it waddles.
            Actor leaning = cue.actor;
            // Leans on a copy, so the actor keeps its own angle, to which the last beat returns.
            // Seven beats go 6, -6, 6, -6, 6, -6, 0.
            leaning.degrees += i + 1 == beats ? 0 : i % 2 == 0 ? 6 : -6;
            _cast.KeyTurn(leaning, span);
        }
    }
    return whole.End();
}

float Director::Attach(Cue cue) {
    const Line& line = cue.words.Source();
    RequireProp(cue.actor, line);
    const Mount& mount = Choose(Mounts, cue.words.TakeRequired("where"), line);
    cue.actor.holder = mount.bone;
    cue.actor.owner = "hero";
    cue.actor.ownedSince = cue.start;
    cue.actor.placedBy = _scriptLine;
    cue.actor.order = mount.order;
    // From here on the place is relative to the bone and no longer to the stage; Detach turns it
    // back.
    cue.actor.place = mount.offset + glm::vec2(TakeNumber(cue.words, "x", 0), TakeNumber(cue.words, "y", 0));
    cue.actor.heldAt = cue.actor.place;
    _cast.Rehang(cue.actor, cue.start);
    return cue.start;
}

// Lets a held prop go about where it was seen, and does nothing for one that is not held. The
// owner stays, so a dropped prop still counts as the hero's in EndFailure.
float Director::Detach(Cue cue) {
    Actor& prop = cue.actor;
    const auto mount = std::ranges::find(Mounts, prop.holder, [](const auto& entry) { return entry.second.bone; });
    if (mount == Mounts.end()) {
        return cue.start;
    }
    const Actor& hero = _cast.Hero();
    const glm::vec2 fromFeet = mount->second.fromFeet + prop.place - mount->second.offset;
    // Turns with the hero and grows with him: for a prop in the hand, right at its mount, a hero
    // at x 2 with zoom 1 gives 2.8 when Facing is 1 and 1.2 when it is -1.
    prop.place = hero.place + fromFeet * glm::vec2(hero.Facing(), 1) * hero.zoom;
    // A mirrored hero showed the prop mirrored as well, so its own flag has to take that over.
    prop.mirrored = prop.mirrored != hero.mirrored;
    prop.holder.clear();
    prop.placedBy = _scriptLine;
    _cast.Rehang(prop, cue.start);
    return cue.start;
}

void Director::CheckWhatTheHeroBringsBack() const {
    for (const auto& [name, prop] : _cast.All()) {
        // Goes by the cast as it stands, not by the keyed tracks. A visible prop of size 1 may
        // have moved 0.5 from where it was attached.
        if (!prop.holder.empty() && prop.color.a > 0 && glm::length(prop.place - prop.heldAt) > prop.Size() / 2) {
            prop.placedBy.Fail(fmt::format("the {} comes back with 'hero' but not {}", prop.picture,
                                           prop.holder == Mounts.at("hand").bone ? "in his hands" : "on him"));
        }
    }
}

float Director::Carry(Cue cue) {
    const std::string name = cue.words.TakeRequired("load");
    const Actor* load = _cast.Find(name);
    if (!load || load == &cue.actor || !load->carried.empty() || std::ranges::count(cue.actor.carried, name) > 0) {
        cue.words.Source().Fail("'" + name + "' must be another actor, who carries nothing and is not carried yet");
    }
    cue.actor.carried.push_back(name);
    // A carried prop belongs to its carrier from now on, so EndFailure follows it as something the
    // carrier could leave behind.
    if (Actor& carried = *_cast.Find(name); carried.kind == Actor::Kind::Prop) {
        carried.owner = cue.words.Source().words[0];
        carried.ownedSince = cue.start;
    }
    return cue.start;
}

float Director::Release(Cue cue) {
    cue.actor.carried.clear();
    return cue.start;
}

float Director::Say(Cue cue) {
    // Before the new bubble is in the list, as Hush goes through the whole list.
    Hush(cue.start);
    _extras.bubbles.push_back(TakePhrase(cue.words));
    const std::size_t number = _extras.bubbles.size();
    const Actor& speaker = cue.actor.holder.empty() ? cue.actor : _cast.Hero();
    if (speaker.kind != Actor::Kind::Viewpoint) {
        const std::string name = speaker.kind == Actor::Kind::Hero ? "hero" : cue.words.Source().words[0];
        _speeches.push_back({number, name, speaker.bone, cue.start, _scriptLine});
    }
    const glm::vec2 view = _cast.Find("camera")->place;
    const glm::vec2 tail = BubbleTail(speaker, _cast, view);
    const glm::vec2 scale(BubbleSide(tail), 1);

    Rig::Bone& bone = _rig.AddBone(BubbleBone(number), "world.spin", tail + view + glm::vec2(_cast.Origin(), 0));
    // Starts at 0 and not at 1, or the bubble would show from the animation's start.
    bone.scale = Track(glm::vec2(0, 0));
    // Change drops later keys, so these go in order of time: 0.3 of the size at once, full after
    // 0.2 s, gone after 1.8 s.
    bone.scale.Change({cue.start}, scale * 0.3F);
    bone.scale.Change({cue.start, 0.2F, "outBack"}, scale);
    bone.scale.Change({cue.start + BubbleLife}, {0, 0});
    _rig.AddEvent(cue.start, fmt::format("show_bubble_{}", number));
    _lastWords = cue.start;
    // The line's time delays what follows, and does not keep the bubble open longer.
    return cue.start + TakeNumber(cue.words, "time", ReadingTime);
}

float Director::Caption(Words& words, float start) {
    Hush(start);
    _extras.captions.push_back(TakePhrase(words));
    _rig.AddEvent(start, fmt::format("ChangeDialog {} {} 1", _levelNumber, _extras.captions.size()));
    // Hush has closed the caption at the start, so it pops open anew 0.05 s later and stays until
    // the next Hush.
    _rig.BoneNamed("caption").scale.Change({start + 0.05F, 0.25F, "outBack"}, {1, 1});
    _lastWords = start;
    return start + TakeNumber(words, "time", ReadingTime);
}

float Director::Keep(Cue cue) {
    // Has to come before the picture is added, since keepsakes count from 0, unlike bubbles and
    // captions.
    _rig.AddEvent(cue.start, fmt::format("Spawn {} bone_1", _extras.keepsakes.size()));
    _extras.keepsakes.push_back(PictureNamed(cue.words.TakeRequired("picture"), cue.words.Source()));
    return cue.start;
}

void Director::CheckBubbles() const {
    constexpr float Frame = 1.0F / 60;
    // As long as a speaker takes to pass the edge of the screen.
    constexpr float Grace = 3 * Frame;
    for (const Speech& speech : _speeches) {
        const Track<glm::vec2>& scale = _rig.FindBone(BubbleBone(speech.bubble))->scale;
        const auto isShown = [&](float time) {
            // The last key bounds both loops below, which would otherwise run on with a bubble
            // whose scale ends above 0.
            return time < scale.Keys().back().time && scale.At(time) != glm::vec2(0);
        };
        float left = speech.start;
        // Finds the first frame without the speaker, then the one where the bubble closes. If he
        // leaves at 6.0 and the bubble lasts to 6.8, the 0.8 s are over the grace of 0.05 and
        // fail; if he stays, both ends meet and the difference is 0.
        while (isShown(left) && _cast.IsInSight(speech.bone, left)) {
            left += Frame;
        }
        float end = left;
        while (isShown(end)) {
            end += Frame;
        }
        if (end - left > Grace) {
            speech.line.Fail(
                fmt::format("the bubble shows for {:.1f} s after '{}' has left the stage", end - left, speech.speaker));
        }
    }
}

// Takes notes for CheckLeftovers and CheckEdges, which step through the keyed animation
// afterwards. It reads the cast as it is, so it has to run while the failure's props are still
// there.
void Director::EndFailure(float start, float end, const Cast::Actors& atStart) {
    // Bones as the failure began, or as they were made in it: the cast follows them from there to the ones that an
    // actor takes later.
    const auto boneOf = [&](const std::string& name) {
        const auto found = atStart.find(name);
        return found != atStart.end() ? found->second.bone : _firstBones.at(name);
    };
    for (const auto& [name, prop] : _cast.All()) {
        if (prop.kind == Actor::Kind::Prop && _cast.Find(prop.owner)) {
            const float since = std::max(start, prop.ownedSince);
            _leftovers.push_back(
                {boneOf(name), prop.picture, prop.owner, boneOf(prop.owner), {since, end - since}, prop.placedBy});
        }
    }
    _watched.push_back({"hero", "the hero, with what he wears,", {start, end - start}});
    for (const Effect& effect : _effects) {
        // Effects are not cleared here, so the times pick those of this failure. One whose maker
        // is out of sight is then checked by itself.
        if (effect.time >= start && effect.time <= end && !_cast.IsInSight(effect.makerBone, effect.time)) {
            _watched.push_back({effect.bone, "the " + effect.picture, {effect.time, end - effect.time}, effect.line});
        }
    }
}

void Director::CheckLeftovers() const {
    constexpr float Frame = 1.0F / 60;
    // The game holds the last frame of a failure this long before it goes back to the choice.
    constexpr float Hold = 1;
    // Above the ground by more than this, a prop that rests is up in the air.
    constexpr float Aloft = 0.3F;
    const auto isSame = [](const Cast::Sighting& a, const Cast::Sighting& b) {
        constexpr float Unmoved = 1e-4F;
        return glm::all(glm::lessThan(glm::abs(a.foot - b.foot), glm::vec2(Unmoved))) &&
               glm::all(glm::lessThan(glm::abs(a.size - b.size), glm::vec2(Unmoved))) &&
               std::abs(a.opacity - b.opacity) < Unmoved;
    };
    for (const Leftover& prop : _leftovers) {
        bool ownerGone = false;
        bool hangs = false;
        float resting = 0;
        std::optional<Cast::Sighting> before;
        const auto frames = static_cast<int>(std::ceil(prop.span.length / Frame));
        for (int frame = 0; frame <= frames; ++frame) {
            const float time = std::min(prop.span.start + static_cast<float>(frame) * Frame, prop.span.End());
            ownerGone = ownerGone || !_cast.IsInSight(prop.ownerBone, time);
            const auto seen = _cast.SightingOf(prop.bone, time);
            // Overwritten on each frame, so what counts after the loop is the last one: a prop
            // that has come down by then passes.
            hangs = ownerGone && seen && seen->foot.y > Aloft && _cast.IsInSight(prop.bone, time);
            // Counts how long it has been still, and starts over when it moves: 30 unchanged
            // frames give 0.5 s, reported as 1.5 with the hold.
            resting = hangs && before && isSame(*seen, *before) ? resting + Frame : 0;
            before = seen;
        }
        // The last frame is held, so one that is still on its way down then stops in the air too.
        if (hangs) {
            prop.line.Fail(fmt::format("the {} hangs in the air for {:.1f} s after '{}' has gone", prop.picture,
                                       resting + Hold, prop.owner));
        }
    }
}

void Director::CheckEdges() const {
    constexpr float Frame = 1.0F / 60;
    // The game holds the last frame of a failure this long before it goes back to the choice.
    constexpr float Hold = 1;
    // Cut off for less than this where it rests, it is only passing by.
    constexpr float Glimpse = 0.25F;
    // Past the edge by less than this, only the faint rim of a stroke is lost.
    constexpr float Sliver = 0.03F;
    const auto sideCutting = [](const Cast::Reach& reach) {
        if (reach.min.y >= Cast::SightTop || reach.max.y <= Cast::SightBottom) {
            return 0;
        }
        const auto crosses = [&](float edge) { return reach.min.x < edge - Sliver && reach.max.x > edge + Sliver; };
        return crosses(-Cast::SightHalfWidth) ? -1 : crosses(Cast::SightHalfWidth) ? 1 : 0;
    };
    const auto isSame = [](const Cast::Reach& a, const Cast::Reach& b) {
        constexpr float Unmoved = 1e-4F;
        return glm::all(glm::lessThan(glm::abs(a.min - b.min), glm::vec2(Unmoved))) &&
               glm::all(glm::lessThan(glm::abs(a.max - b.max), glm::vec2(Unmoved)));
    };
    for (const Watched& watched : _watched) {
        int side = 0;
        float resting = 0;
        const Line* leaving = nullptr;
        std::optional<Cast::Reach> before;
        // Reads side and leaving as they are when it is called, so the loop has to call it before
        // side is updated. By then leaving is set, as side is not 0 unless a cut was found.
        const auto refuse = [&](float duration) {
            leaving->Fail(fmt::format("{} is cut off by the {} edge of the narrowest screen for {:.1f} s", watched.name,
                                      side < 0 ? "left" : "right", duration));
        };
        const auto frames = static_cast<int>(std::ceil(watched.span.length / Frame));
        for (int frame = 0; frame <= frames; ++frame) {
            const float time = std::min(watched.span.start + static_cast<float>(frame) * Frame, watched.span.End());
            const auto reach = _cast.ReachOf(watched.bone, time);
            const int cut = reach ? sideCutting(*reach) : 0;
            if (cut != 0 && cut != side) {
                // Taken when the cut begins, so the message points to the line that was at work
                // then, and not to the one where the rest ends.
                leaving = watched.madeBy ? &*watched.madeBy : &LineAt(time, "hero");
            }
            const bool rests = cut != 0 && cut == side && before && isSame(*reach, *before);
            if (!rests && resting > Glimpse) {
                refuse(resting);
            }
            resting = rests ? resting + Frame : 0;
            side = cut;
            before = reach;
        }
        // Whatever is cut on the last frame is refused, even while moving, as the hold alone
        // outlasts a glimpse.
        if (side != 0) {
            refuse(resting + Hold);
        }
    }
}

float Director::ReadBy() const {
    return _lastWords + ReadingTime;
}

void Director::Hush(float time) {
    // Change also drops what was keyed after this time, such as a bubble's own closing, so the
    // words stay hidden until keyed again.
    _rig.BoneNamed("caption").scale.Change({time}, {0, 0});
    // All of them, since going back to a choice brings back the one that was showing there.
    for (std::size_t number = 1; number <= _extras.bubbles.size(); ++number) {
        _rig.BoneNamed(BubbleBone(number)).scale.Change({time}, {0, 0});
    }
}

} // namespace Packer
