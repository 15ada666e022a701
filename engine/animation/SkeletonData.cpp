/*
 * Looks up the parts of a skeleton by name, with a linear search in which the first match wins.
 * Bones and slots are given as indices, which survive growth of their vectors; skins and
 * animations are given as pointers, which do not.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>

namespace Engine {
namespace {

template <typename T>
const T* Find(const std::vector<T>& items, std::string_view name, auto nameOf) {
    const auto found = std::ranges::find(items, name, nameOf);
    return found == items.end() ? nullptr : &*found;
}

template <typename T>
std::optional<std::size_t> IndexOf(const std::vector<T>& items, std::string_view name) {
    const T* found = Find(items, name, &T::name);
    // The pointer is an element of the vector, so its distance from the start is the index.
    return found ? std::optional<std::size_t>(found - items.data()) : std::nullopt;
}

} // namespace

std::optional<std::size_t> SkeletonData::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}

std::optional<std::size_t> SkeletonData::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return Find(skins, name, &Skin::Name);
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return Find(animations, name, &Animation::name);
}

} // namespace Engine
