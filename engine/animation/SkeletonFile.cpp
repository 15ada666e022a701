/*
 * Reads a skeleton file, after the chain of bases it names, into one SkeletonData. Each file goes
 * through base, bones, slots, skins and animations in that order, because later sections refer to
 * earlier ones by index. Entries with a known name change the inherited ones and others are
 * appended, so indices handed out before stay right. Read sorts the slots for drawing once the
 * whole chain is in.
 */
#include "engine/animation/SkeletonFile.h"

#include "engine/animation/AnimationFields.h"
#include "engine/storage/Content.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

/// Lays one file after another over the same data.
class SkeletonReader {
public:
    // Callable only on a temporary, because it moves the data out and leaves the reader spent.
    SkeletonData Read(const FieldContext& context) && {
        ReadFile(context);
        _data.drawOrder.resize(_data.slots.size());
        std::iota(_data.drawOrder.begin(), _data.drawOrder.end(), 0);
        // The index breaks ties, so slots of equal order keep their place: orders 1, 0, 1 give the
        // sequence 1, 0, 2.
        std::ranges::sort(_data.drawOrder, {}, [this](auto slot) { return std::pair(_data.slots[slot].order, slot); });
        return std::move(_data);
    }

private:
    void ReadFile(const FieldContext& context) {
        // Noted before the base is read, so that a file naming itself is caught too.
        _files.push_back(context.file);
        const Json json = ParseJson(Content::ReadOrThrow(context.file), context.file);
        Fields fields(Field(json, context));
        // The base has to be complete before this file's own entries can change it.
        if (const auto base = fields.Take("base")) {
            ReadBase(*base);
        }
        if (const auto bones = fields.Take("bones")) {
            ReadBones(*bones);
        }
        ReadEach(fields, "slots", &SkeletonReader::ReadSlot);
        ReadEach(fields, "skins", &SkeletonReader::ReadSkin);
        ReadEach(fields, "animations", &SkeletonReader::ReadAnimation);
        // A key that no section took, such as a misspelled one, is an error.
        fields.RejectUnread();
    }

    static std::vector<std::pair<std::string, Field>> TakeMembers(Fields& fields, std::string_view name) {
        const auto object = fields.Take(name);
        // An absent section counts as an empty one, so callers can loop without a check.
        return object ? object->Members() : std::vector<std::pair<std::string, Field>>();
    }

    void ReadEach(Fields& fields, std::string_view name,
                  void (SkeletonReader::*read)(const std::string&, const Field&)) {
        for (const auto& [key, member] : TakeMembers(fields, name)) {
            (this->*read)(key, member);
        }
    }

    void ReadBase(const Field& field) {
        const auto file = field.As<std::string>();
        // A file has at most one base, so the files form a single chain and a repeated name always
        // means a cycle.
        if (std::ranges::count(_files, file) > 0) {
            field.Fail(fmt::format("'{}' is its own base", file));
        }
        // The list includes the file asked for, so it holds nine names when eight bases are in
        // use, and the ninth base fails.
        if (_files.size() > MostBases) {
            field.Fail("too many bases");
        }
        if (!Content::Exists(file)) {
            field.Fail(fmt::format("there is no skeleton '{}'", file));
        }
        // The base may name a base of its own, so this goes on down to the deepest one, whose data
        // is laid first.
        ReadFile({.file = file, .onMention = field.Context().onMention});
        // Bones, slots and skins are inherited but animations are not, so the result has only
        // those of the file asked for.
        _data.animations.clear();
    }

    void ReadBones(const Field& list) {
        const auto members = list.Members();
        // All names first, so that a bone may come before its parent.
        for (const auto& [name, field] : members) {
            // A bone known from a base keeps its index, to which slots and child bones already
            // refer.
            if (!_data.FindBone(name)) {
                _data.bones.push_back({.name = name});
            }
        }
        for (const auto& [name, field] : members) {
            // The reference holds because this loop adds no bones.
            BoneData& bone = _data.bones[BoneNamed(name, field)];
            Fields fields(field);
            // Without this field an inherited bone keeps its parent, and a new one is a root.
            if (const auto parent = fields.Take("parent")) {
                bone.parent = BoneNamed(parent->As<std::string>(), *parent);
            }
            fields("position", bone.setup.position)("rotation", bone.setup.rotation)("scale", bone.setup.scale);
            fields.RejectUnread();
        }
        // Runs over all bones and not just those listed, since a new parent for an inherited bone
        // can change the order or close a cycle.
        OrderBones(list);
    }

    /// Walks down from the roots. A bone that is not reached hangs in a cycle.
    void OrderBones(const Field& list) {
        // Serves as both result and queue: it starts with the roots, and each bone visited appends
        // its children. If bone 0 hangs on bone 1, it starts as 1 and ends as 1, 0.
        std::vector<std::size_t> order;
        std::vector<std::vector<std::size_t>> children(_data.bones.size());
        for (std::size_t bone = 0; bone < _data.bones.size(); ++bone) {
            const auto parent = _data.bones[bone].parent;
            (parent ? children[*parent] : order).push_back(bone);
        }
        // Goes by index because the insertion may reallocate the vector while the loop runs.
        for (std::size_t next = 0; next < order.size(); ++next) {
            // Taking the list out leaves it empty, which marks this parent as reached for the
            // check below.
            const std::vector<std::size_t> below = std::exchange(children[order[next]], {});
            order.insert(order.end(), below.begin(), below.end());
        }
        // A list still filled belongs to a parent that no root leads to. If bones 0 and 1 are each
        // other's parent, the order stays empty and both lists remain.
        for (const auto& unreached : children) {
            if (!unreached.empty()) {
                list.Fail(fmt::format("the parents of '{}' form a cycle", _data.bones[unreached.front()].name));
            }
        }
        _data.poseOrder = std::move(order);
    }

    void ReadSlot(const std::string& name, const Field& field) {
        const auto inherited = _data.FindSlot(name);
        SlotData& slot = inherited ? _data.slots[*inherited] : _data.slots.emplace_back(SlotData{.name = name});
        Fields fields(field);
        // A new slot must name its bone, while an inherited one may leave it out and stay where it
        // is.
        if (const auto bone = inherited ? fields.Take("bone") : fields.TakeRequired("bone")) {
            slot.bone = BoneNamed(bone->As<std::string>(), *bone);
        }
        fields("attachment", slot.attachment)("color", slot.color)("order", slot.order).RejectUnread();
    }

    void ReadSkin(const std::string& name, const Field& field) {
        const auto inherited = std::ranges::find(_data.skins, name, &Skin::Name);
        // Attachments go into the inherited skin, so a file needs to list only what it adds or
        // changes.
        Skin& skin = inherited != _data.skins.end() ? *inherited : _data.skins.emplace_back(name);
        for (const auto& [slotName, attachments] : field.Members()) {
            const std::size_t slot = SlotNamed(slotName, attachments);
            for (const auto& [attachmentName, attachment] : attachments.Members()) {
                skin.SetAttachment(slot, attachmentName, ReadAttachment(attachment));
            }
        }
    }

    static Attachment ReadAttachment(const Field& field) {
        Attachment attachment;
        glm::vec2 size{0};
        Transform place;
        Fields fields(field);
        fields.Required("picture", attachment.picture).Required("size", size)("color", attachment.color);
        fields("position", place.position)("rotation", place.rotation)("scale", place.scale).RejectUnread();
        // The size is laid around the attachment's own origin; position, rotation and scale go
        // into the transform alone.
        attachment.area = Rect::Around({0, 0}, size);
        attachment.transform = Affine::From(place.position, place.rotation, place.scale);
        return attachment;
    }

    void ReadAnimation(const std::string& name, const Field& field) {
        Animation& animation = _data.animations.emplace_back(Animation{.name = name});
        Fields fields(field);
        fields("duration", animation.duration)("events", animation.events);
        // Only ever lengthens: a written duration of 1 with a key at 1.4 becomes 1.4. This also
        // keeps the events within the duration, as a Playhead requires.
        const auto lastUntil = [&](auto... ends) { animation.duration = std::max({animation.duration, ends...}); };
        // Looks at the last event alone, which relies on their time order.
        lastUntil(animation.events.empty() ? 0 : animation.events.back().time);

        for (const auto& [boneName, timelines] : TakeMembers(fields, "bones")) {
            animation.bones.push_back({BoneNamed(boneName, timelines), timelines.As<Motion>()});
            lastUntil(animation.bones.back().motion.EndTime());
        }
        for (const auto& [slotName, timelines] : TakeMembers(fields, "slots")) {
            SlotTimelines& slot = animation.slots.emplace_back(SlotTimelines{SlotNamed(slotName, timelines)});
            Fields{timelines}("color", slot.color)("alpha", slot.alpha)("attachment", slot.attachment).RejectUnread();
            lastUntil(slot.color.EndTime(), slot.alpha.EndTime(), slot.attachment.EndTime());
            // Possible here because the skins of this file and its bases have been read before any
            // animation.
            CheckAttachmentsExist(slot, timelines);
        }
        fields.RejectUnread();
    }

    void CheckAttachmentsExist(const SlotTimelines& timelines, const Field& place) const {
        for (const auto& key : timelines.attachment.keys) {
            const auto hasIt = [&](const Skin& skin) { return skin.FindAttachment(timelines.slot, key.value); };
            // An empty name is a valid key that names no attachment. One skin with the attachment
            // is enough, since which skins are worn is decided later.
            if (!key.value.empty() && std::ranges::none_of(_data.skins, hasIt)) {
                place.Fail(fmt::format("no skin has the attachment '{}'", key.value));
            }
        }
    }

    // Takes the field that used the name, so that the failure points there. Fail must not return,
    // because the empty optional would be dereferenced next.
    std::size_t BoneNamed(const std::string& name, const Field& place) const {
        const auto bone = _data.FindBone(name);
        if (!bone) {
            place.Fail(fmt::format("there is no bone '{}'", name));
        }
        return *bone;
    }

    std::size_t SlotNamed(const std::string& name, const Field& place) const {
        const auto slot = _data.FindSlot(name);
        if (!slot) {
            place.Fail(fmt::format("there is no slot '{}'", name));
        }
        return *slot;
    }

    // Counts bases only, without the file asked for.
    static constexpr std::size_t MostBases = 8;

    SkeletonData _data;
    std::vector<std::string> _files; ///< The file asked for, then its bases.
};

} // namespace

SkeletonData ReadSkeletonFile(const FieldContext& context) {
    // A new reader for each call, so no data or file names carry over from an earlier one.
    return SkeletonReader().Read(context);
}

} // namespace Engine
