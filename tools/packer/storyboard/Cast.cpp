/*
 * Keys changes to actors into the rig's bones and slots, and reads the rig back to tell where
 * something is and how it shows at a given moment. The actor map holds the state after the lines
 * acted so far, while the queries take a time and work from the keyed tracks. The Key methods copy
 * what the actor already holds, so a caller writes the actor first; Go writes the new place
 * itself. A prop gets new bones when it is hung elsewhere, and _successors leads from its first
 * bone to the one in use at a given time.
 */
#include "tools/packer/storyboard/Cast.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <limits>

namespace Packer {

namespace {

constexpr float HeroHeight = 2.2F;
constexpr float HeroWidth = 1.1F;
constexpr glm::vec2 HeroPictureSize(HeroWidth, HeroHeight);
// Below this opacity nobody is seen.
constexpr float Faded = 0.05F;
// Nor below this height or width.
constexpr float Smallest = 0.05F;

/// Whether a picture of that size, with its foot at that place from the middle of the ground below the camera, lies
/// at least in part within every screen.
bool IsWithinSight(glm::vec2 foot, glm::vec2 size) {
    return std::abs(foot.x) - size.x / 2 < Cast::SightHalfWidth && foot.y < Cast::SightTop &&
           foot.y + size.y > Cast::SightBottom;
}

glm::vec2 MirrorOf(const Actor& actor) {
    return {actor.mirrored ? -1 : 1, 1};
}

/// Where a bone of the level's own is, leaving out turns and sizes; none for one of the hero's own bones.
std::optional<glm::vec2> PlaceOf(const Rig& rig, std::string bone, float time) {
    glm::vec2 place(0);
    while (bone != "root") {
        const Rig::Bone* found = rig.FindBone(bone);
        // One of the hero's own bones has no entry in the rig, or one without a parent, since its
        // rest position is in the library. The sum cannot be finished from here.
        if (!found || found->parent.empty()) {
            return std::nullopt;
        }
        place += found->position + found->translate.At(time);
        bone = found->parent;
    }
    return place;
}

/// Grows the box to take in a picture of that size, whose middle the transform places.
void TakeIn(Cast::Reach& reach, const Engine::Affine& place, glm::vec2 size) {
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
        const glm::vec2 point = place * (corner * size / 2.0F);
        reach.min = glm::min(reach.min, point);
        reach.max = glm::max(reach.max, point);
    }
}

} // namespace

Cast::Cast(Rig& rig, const Library& library) : _rig(rig), _library(library) {
    _actors["hero"] = {.kind = Actor::Kind::Hero, .height = HeroHeight, .bone = "hero"};
    _rig.SlotNamed("face").attachment = Track<std::string>("smile");

    // The world holds everything but the camera, so moving it shakes the scene.
    const Actor& world = _actors["world"] = {.kind = Actor::Kind::Viewpoint, .height = 0, .bone = "world"};
    AddBones(world, "root");
    // Set on the rest position, to which the keyed translate is added, so Go can move the world
    // without losing the ground's height. The camera hangs from the root and lacks this offset.
    _rig.BoneNamed("world").position = {0, Ground};
    _rig.AddBone("hero", "world.spin");

    // The game's camera closes in only while its target moves, so the target never quite rests.
    const Actor& camera =
        _actors["camera"] = {.kind = Actor::Kind::Viewpoint, .height = 0, .idle = "drift", .bone = "view"};
    AddBones(camera, "root");
    KeyIdle(camera, 0);
    _rig.AddBone("camera", "view.spin");
}

void Cast::Restore(const Actors& actors, float time) {
    _actors = actors;
    for (auto& [bone, successors] : _successors) {
        for (Successor& successor : successors) {
            // CurrentBone stops following a change once the actors are restored: one made at 4
            // without an end, restored at 10, gets length 6. One that begins after that time gets
            // a negative length and never matches, and one that has already ended keeps its
            // shorter length.
            successor.span.length = std::min(successor.span.length, time - successor.span.start);
        }
    }
}

Actor* Cast::Find(std::string_view name) {
    const auto found = _actors.find(name);
    return found == _actors.end() ? nullptr : &found->second;
}

void Cast::AddProp(const std::string& name, Actor prop, std::optional<float> time) {
    Actor& added = _actors[name] = std::move(prop);
    Hang(added);
    KeyPicture(added, time.value_or(0));
}

void Cast::NextStage(float distance, float time) {
    for (auto& [name, actor] : _actors) {
        // Places count from the stage's middle, so shifting both keeps everyone where they stand:
        // with the middle at 0 and the hero at 3, a distance of 10 gives -7 and 10, still 3 in the
        // skeleton.
        actor.place.x -= name == "world" ? 0 : distance;
        if (actor.kind == Actor::Kind::Prop) {
            actor.idle.clear();
            KeyIdle(actor, time);
        }
    }
    std::erase_if(_actors, [](const auto& entry) { return entry.second.kind == Actor::Kind::Prop; });
    _origin += distance;
}

void Cast::Go(Actor& actor, std::optional<float> x, std::optional<float> y, const Span& span) {
    const glm::vec2 from = std::exchange(actor.place, {x.value_or(actor.place.x), y.value_or(actor.place.y)});
    if (x) {
        _rig.BoneNamed(actor.bone).translate.Change(span, {OriginOf(actor) + *x, 0});
    }
    if (y) {
        _rig.BoneNamed(actor.bone + ".lift").translate.Change(span, {0, *y});
    }
    for (const std::string& name : actor.carried) {
        Actor& load = _actors.at(name);
        load.placedBy = actor.placedBy;
        // actor.place is already the new one here, so the load shifts by the same distance: when
        // its carrier goes from 1 to 4, a load at 1.5 goes to 4.5. An axis that was not given is
        // not keyed for the load either. Loads of a load follow by recursion, so carried must not
        // form a circle.
        const glm::vec2 to = load.place + actor.place - from;
        Go(load, x ? std::optional(to.x) : x, y ? std::optional(to.y) : y, span);
    }
}

void Cast::KeySize(const Actor& actor, const Span& span) {
    _rig.BoneNamed(actor.bone + ".lift").scale.Change(span, actor.stretch * actor.zoom);
}

void Cast::KeyTurn(const Actor& actor, const Span& span) {
    _rig.BoneNamed(actor.bone + ".spin").rotate.Change(span, actor.degrees);
}

void Cast::KeyMirror(const Actor& actor, float time) {
    _rig.BoneNamed(actor.bone + ".spin").scale.Change({time}, MirrorOf(actor));
}

void Cast::KeyColor(const Actor& actor, const Span& span) {
    if (actor.kind == Actor::Kind::Prop) {
        _rig.SlotNamed(actor.bone).color.Change(span, ShownColor(actor));
    } else if (actor.kind == Actor::Kind::Hero) {
        // The face's opacity stands for the whole hero's, and is compared before the loop below
        // keys the face anew.
        const bool fades = _rig.SlotNamed("face").color.At(span.start).a != actor.color.a;
        for (const std::string& slot : _library.heroSlots) {
            // His face stays readable under soot or frost.
            _rig.SlotNamed(slot).color.Change(span, slot == "face" ? glm::vec4(1, 1, 1, actor.color.a) : actor.color);
        }
        // What he holds or wears fades out and back in with him, but keeps its own colour. Only when he fades, since
        // keying a prop cuts short a fade of its own.
        for (const auto& [name, prop] : _actors) {
            if (fades && !prop.holder.empty()) {
                KeyColor(prop, span);
            }
        }
    }
}

void Cast::KeyIdle(const Actor& actor, float time) {
    _rig.BoneNamed(actor.bone + ".idle").idle.Change({time}, actor.idle);
}

void Cast::KeyPicture(const Actor& prop, float time) {
    Rig::Slot& slot = _rig.SlotNamed(prop.bone);
    slot.pictures[prop.picture] = prop.pictureSize;
    slot.attachment.Change({time}, prop.picture);
    _pictures.insert(prop.picture);
}

void Cast::Rehang(Actor& prop, float time) {
    _rig.SlotNamed(prop.bone).attachment.Change({time}, "");
    _rig.BoneNamed(prop.bone + ".idle").idle.Change({time}, "");
    // Kept before Hang puts a new name into prop.bone. The old bones remain in the rig, since
    // earlier moments still show through them.
    const std::string old = prop.bone;
    Hang(prop);
    _successors[old].push_back({{time, std::numeric_limits<float>::infinity()}, prop.bone});
    KeyPicture(prop, time);
    KeyIdle(prop, time);
}

std::string Cast::CurrentBone(const std::string& firstBone, float time) const {
    std::string bone = firstBone;
    // Follows one change after another: prop001 rehung at 4 as prop002 is prop001 at 3 and prop002
    // at 4. A bone can have several successors when actors were restored and hung elsewhere again,
    // and the time picks among them. The walk ends because _propCount only grows, so a successor
    // has a higher number.
    for (auto next = _successors.find(bone); next != _successors.end(); next = _successors.find(bone)) {
        const auto current = std::ranges::find_if(next->second, [time](const Successor& successor) {
            return successor.span.start <= time && time < successor.span.End();
        });
        if (current == next->second.end()) {
            break;
        }
        bone = current->bone;
    }
    return bone;
}

std::optional<Cast::Sighting> Cast::SightingOf(const std::string& firstBone, float time) const {
    const std::string bone = CurrentBone(firstBone, time);
    const auto feet = PlaceOf(_rig, bone, time);
    if (!feet) {
        // PlaceOf cannot add up the hero's own bones, so whatever hangs on them is reported with
        // his place, size and opacity.
        return SightingOf("hero", time);
    }
    const auto shown = ShownAt(bone, time);
    if (!shown) {
        return std::nullopt;
    }
    const Rig::Bone* lift = _rig.FindBone(bone + ".lift");
    const glm::vec2 scale = lift ? glm::abs(lift->scale.At(time)) : glm::vec2(1);
    return Sighting{.foot = *feet + (lift ? lift->translate.At(time) : glm::vec2(0)) - glm::vec2(0, Ground),
                    .size = shown->size * scale,
                    .opacity = shown->opacity};
}

std::optional<Cast::Shown> Cast::ShownAt(const std::string& bone, float time) const {
    const bool isHero = bone == "hero";
    const Rig::Slot* slot = _rig.FindSlot(isHero ? "face" : bone);
    const std::string picture = isHero || !slot ? "" : slot->attachment.At(time);
    if (!slot || slot->color.At(time).a < Faded || (!isHero && picture.empty())) {
        return std::nullopt;
    }
    return Shown{isHero ? HeroPictureSize : slot->pictures.at(picture), slot->color.At(time).a};
}

bool Cast::IsInSight(const std::string& bone, float time) const {
    const auto sighting = SightingOf(bone, time);
    return sighting && sighting->size.x > Smallest && sighting->size.y > Smallest &&
           IsWithinSight(sighting->foot - PlaceOf(_rig, "camera", time).value_or(glm::vec2(0)), sighting->size);
}

std::optional<Cast::Reach> Cast::ReachOf(const std::string& firstBone, float time) const {
    const std::string bone = CurrentBone(firstBone, time);
    const auto shown = ShownAt(bone, time);
    if (!shown) {
        return std::nullopt;
    }
    Reach reach;
    TakeIn(reach, WorldOf(bone + ".spin", time), shown->size);
    if (bone == "hero") {
        for (const Wearable& worn : _library.wearables) {
            TakeIn(reach,
                   WorldOf(worn.bone, time) * Engine::Affine::From(worn.position, worn.rotation, worn.scale) *
                       Engine::Affine::From(worn.inkMiddle),
                   worn.inkSize);
        }
        // The slots of the props, each named for the prop's first bone.
        for (const auto& [prop, slot] : _rig.Slots()) {
            const auto costume = slot.bone.empty() || !IsWorn(slot.bone) ? std::nullopt : ShownAt(prop, time);
            if (costume) {
                TakeIn(reach, WorldOf(slot.bone, time), costume->size);
            }
        }
    }
    // WorldOf includes the world's ground height and the camera's place does not, so it is added:
    // with the camera at (2, 0) this is (2, -1.5), and feet at -1.5 come out at 0.
    const glm::vec2 camera = PlaceOf(_rig, "camera", time).value_or(glm::vec2(0)) + glm::vec2(0, Ground);
    return Reach{reach.min - camera, reach.max - camera};
}

Engine::Affine Cast::WorldOf(const std::string& bone, float time) const {
    const Rig::Bone* keyed = _rig.FindBone(bone);
    HeroBone stance;
    // A bone added with a parent brings its own rest position. One of the hero's that was only
    // keyed has no parent in the rig, so its parent and rest pose come from the library, with the
    // keys added on top: a rest turn of 10 keyed by 20 gives 30.
    if (keyed && !keyed->parent.empty()) {
        stance = {keyed->parent, keyed->position};
    } else if (const auto own = _library.heroBones.find(bone); own != _library.heroBones.end()) {
        stance = own->second;
    }
    if (keyed) {
        stance.position += keyed->translate.At(time);
        stance.rotation += keyed->rotate.At(time);
        stance.scale *= keyed->scale.At(time);
    }
    const Engine::Affine local = Engine::Affine::From(stance.position, stance.rotation, stance.scale);
    return stance.parent.empty() ? local : WorldOf(stance.parent, time) * local;
}

bool Cast::IsWorn(const std::string& bone) const {
    // Climbs through the level's own bones to where the hero's skeleton or the root begins. A prop
    // on the ground passes "world.spin" and ends at "root", so it is not worn.
    const Rig::Bone* keyed = _rig.FindBone(bone);
    if (!keyed || keyed->parent.empty()) {
        // What he holds in a hand is not worn.
        return bone != "root" && !bone.ends_with("Hand") && _library.heroBones.contains(bone);
    }
    return IsWorn(keyed->parent);
}

void Cast::Strike(const Pose& pose, const Span& span) {
    for (const auto& [bone, degrees] : pose.angles) {
        _rig.BoneNamed(bone).rotate.Change(span, degrees);
    }
    _rig.BoneNamed("hip").translate.Change(span, {0, -pose.drop});
}

void Cast::ShowFace(const std::string& face, float time) {
    _rig.SlotNamed("face").attachment.Change({time}, face);
}

void Cast::AddBones(const Actor& actor, const std::string& parent) {
    const std::string& name = actor.bone;
    _rig.AddBone(name, parent).translate = Track(glm::vec2(OriginOf(actor) + actor.place.x, 0));
    Rig::Bone& lift = _rig.AddBone(name + ".lift", name);
    lift.translate = Track(glm::vec2(0, actor.place.y));
    lift.scale = Track<glm::vec2>(actor.stretch * actor.zoom);
    _rig.AddBone(name + ".idle", name + ".lift");
    Rig::Bone& spin = _rig.AddBone(name + ".spin", name + ".idle", {0, actor.height / 2});
    spin.rotate = Track<float>(actor.degrees);
    spin.scale = Track<glm::vec2>(MirrorOf(actor));
}

// The number is padded so that names sort in order of making: prop007 comes before prop012, while
// prop12 would come before prop7. Restore leaves the count alone, so no bone name is used twice.
void Cast::Hang(Actor& prop) {
    // Numbered, since slots of one order are drawn by name: later props lie in front of earlier ones.
    prop.bone = fmt::format("prop{:03}", ++_propCount);
    AddBones(prop, prop.holder.empty() ? "world.spin" : prop.holder);
    _rig.SlotNamed(prop.bone) = {.bone = prop.bone + ".spin", .order = prop.order, .color = Track(ShownColor(prop))};
}

glm::vec4 Cast::ShownColor(const Actor& prop) const {
    return prop.color * glm::vec4(1, 1, 1, prop.holder.empty() ? 1 : _actors.at("hero").color.a);
}

float Cast::OriginOf(const Actor& actor) const {
    // A held prop's place counts from its holder, and the world carries the whole scene, so
    // neither may shift with the stage.
    return actor.holder.empty() && actor.bone != "world" ? _origin : 0;
}

} // namespace Packer
