#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Packer {

using NameLookup = std::function<std::optional<float>(std::string_view name)>;

/// The value of a sum such as "bear.x-abs(2*0.5)": numbers, names, + - * /, brackets, and abs, sign, min and max.
/// None when the text is no such sum, or has no finite value.
std::optional<float> Evaluate(std::string_view text, const NameLookup& lookUp);

} // namespace Packer
