/*
 * Stores attachments by slot index and then by name. AddSkin copies through SetAttachment, so when
 * skins are merged, the one added last wins a shared slot and name.
 */
#include "engine/animation/Skin.h"

namespace Engine {

void Skin::SetAttachment(std::size_t slot, std::string name, Attachment attachment) {
    _slots[slot].insert_or_assign(std::move(name), std::move(attachment));
}

// The pointer leads into this skin's own map, so replacing the entry changes what it shows.
const Attachment* Skin::FindAttachment(std::size_t slot, std::string_view name) const {
    const auto attachments = _slots.find(slot);
    if (attachments == _slots.end()) {
        return nullptr;
    }
    const auto found = attachments->second.find(name);
    return found == attachments->second.end() ? nullptr : &found->second;
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [slot, attachments] : other._slots) {
        for (const auto& [name, attachment] : attachments) {
            SetAttachment(slot, name, attachment);
        }
    }
}

} // namespace Engine
