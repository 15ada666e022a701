#pragma once

#include "engine/animation/Ease.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace Packer {

/// When a change happens, in seconds of the level's animation, and at what pace.
struct Span {
    float start = 0;
    float length = 0;
    std::string ease = "linear";

    float End() const { return start + length; }
};

/// One value over time: a vector, which blends, or a name, which switches.
template <class T>
class Track {
public:
    struct Key {
        float time;
        T value;
        std::string ease; ///< Of the way to the next key.
    };

    Track() : Track(T()) {}
    explicit Track(T initial) : _keys{{0, std::move(initial), "stepped"}} {}

    const std::vector<Key>& Keys() const { return _keys; }

    T At(float time) const {
        const auto next = std::ranges::upper_bound(_keys.begin() + 1, _keys.end(), time, {}, &Key::time);
        const Key& key = *(next - 1);
        if constexpr (!std::is_same_v<T, std::string>) {
            if (const auto ease = Engine::EaseNamed(key.ease); ease && next != _keys.end()) {
                return key.value +
                       (next->value - key.value) * Engine::Eased(*ease, (time - key.time) / (next->time - key.time));
            }
        }
        return key.value;
    }

    /// Goes from wherever it is at the span's start to the value. What it was to do after that start is dropped.
    void Change(const Span& span, const T& value) {
        const T from = At(span.start);
        if (_keys.back().time > span.start) {
            _keys.erase(std::ranges::upper_bound(_keys.begin() + 1, _keys.end(), span.start, {}, &Key::time),
                        _keys.end());
            _keys.push_back({span.start, from, "stepped"});
        }
        if (value == from) {
            return;
        }
        if (span.length > 0) {
            if (_keys.back().time < span.start) {
                _keys.push_back({span.start, from, ""});
            }
            _keys.back().ease = span.ease;
        }
        _keys.push_back({span.End(), value, "stepped"});
    }

    /// Takes, at a later time, the value it had at an earlier one.
    void Rewind(float earlier, float later) { Change({later}, At(earlier)); }

private:
    std::vector<Key> _keys;
};

} // namespace Packer
