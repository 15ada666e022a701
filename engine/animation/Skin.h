#pragma once

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Picture.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// A picture that a slot can show, placed relative to the slot's bone.
struct Attachment {
    Picture picture;
    Rect area;
    Affine transform;
    Color color;
};

/// One look of a skeleton, or a piece of one: the pictures that the attachment names of its slots stand for.
class Skin {
public:
    explicit Skin(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    void SetAttachment(std::size_t slot, std::string name, Attachment attachment);
    const Attachment* FindAttachment(std::size_t slot, std::string_view name) const;

    /// Takes every attachment of `other`, in place of any with the same slot and name.
    void AddSkin(const Skin& other);

private:
    std::string _name;
    std::map<std::size_t, std::map<std::string, Attachment, std::less<>>> _slots;
};

} // namespace Engine
