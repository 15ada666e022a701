#pragma once

#include "engine/animation/Ease.h"
#include "engine/render/Color.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

/// The course of one value over time, as keys in time order. Two keys at the same time make a cut.
template <typename T>
struct Timeline {
    struct Key {
        float time = 0; ///< Seconds.
        T value{};
        /// The pace of the way to the next key. Without one, the value holds until then.
        std::optional<Ease> curve;
    };

    std::vector<Key> keys;

    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// The last key at or before `time`, if there is one.
    const Key* KeyAt(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        return next == keys.begin() ? nullptr : &*(next - 1);
    }

    /// Gives nothing before the first key, and the last key's value after the last.
    std::optional<T> At(float time) const {
        const Key* from = KeyAt(time);
        if (!from) {
            return std::nullopt;
        }
        if (!from->curve || from == &keys.back()) {
            return from->value;
        }
        const Key* to = from + 1;
        const float share = Eased(*from->curve, (time - from->time) / (to->time - from->time));
        if constexpr (std::is_same_v<T, Color>) {
            return Mix(from->value, to->value, std::clamp(share, 0.0f, 1.0f));
        } else {
            return from->value + (to->value - from->value) * share;
        }
    }
};

} // namespace Engine
