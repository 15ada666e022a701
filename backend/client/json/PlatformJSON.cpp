#include "backend/client/json/PlatformJSON.h"

#include "backend/client/message/Limits.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Corvane::Quorin {

using Json = nlohmann::ordered_json;

namespace {

QuorinValue Narrowest(std::integral auto number) {
    if (std::in_range<std::int32_t>(number)) {
        return static_cast<std::int32_t>(number);
    }
    return std::in_range<std::int64_t>(number) ? QuorinValue(static_cast<std::int64_t>(number)) : QuorinValue(number);
}

} // namespace

Json ToPlatformJSON(const QuorinValue& value) {
    return value.Visit([&]<class T>(const T& stored) -> Json {
        if constexpr (std::same_as<T, std::monostate>) {
            return nullptr;
        } else if constexpr (std::same_as<T, char16_t>) {
            return value.To<std::string>().value_or("");
        } else if constexpr (std::same_as<T, QuorinObject>) {
            return ToPlatformJSON(stored);
        } else if constexpr (std::same_as<T, QuorinList>) {
            Json list = Json::array();
            for (const QuorinValue& item : stored) {
                list.push_back(ToPlatformJSON(item));
            }
            return list;
        } else {
            return stored;
        }
    });
}

Json ToPlatformJSON(const QuorinObject& object) {
    // The keys are known to differ, so the library's linear search for each is skipped.
    Json::object_t members;
    members.reserve(object.size());
    for (const auto& [key, value] : object) {
        members.emplace_back(key, ToPlatformJSON(value));
    }
    return members;
}

QuorinValue FromPlatformJSON(const Json& json) {
    switch (json.type()) {
    case Json::value_t::boolean: return json.get<bool>();
    case Json::value_t::number_integer: return Narrowest(json.get<std::int64_t>());
    case Json::value_t::number_unsigned: return Narrowest(json.get<std::uint64_t>());
    case Json::value_t::number_float: return json.get<double>();
    case Json::value_t::string: return json.get<std::string>();
    case Json::value_t::array: {
        QuorinList list;
        list.reserve(json.size());
        for (const Json& item : json) {
            list.push_back(FromPlatformJSON(item));
        }
        return list;
    }
    case Json::value_t::object: {
        QuorinObject object;
        object.Reserve(json.size());
        for (const auto& [key, value] : json.items()) {
            object[key] = FromPlatformJSON(value);
        }
        return object;
    }
    default: return nullptr;
    }
}

std::string WritePlatformJSON(const QuorinObject& object) {
    return ToPlatformJSON(object).dump(-1, ' ', false, Json::error_handler_t::replace);
}

QuorinValue ParsePlatformJSON(std::string_view text) {
    const auto limitDepth = [&](int depth, Json::parse_event_t event, const Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= MaxNestingDepth) {
            throw JSONParseError("Nested too deeply", 0, text.size());
        }
        return true;
    };
    // The library's own messages quote the input, so they are not passed on.
    try {
        return FromPlatformJSON(Json::parse(text, limitDepth));
    } catch (const Json::parse_error& error) {
        throw JSONParseError("Invalid JSON", error.byte, text.size());
    } catch (const Json::out_of_range&) {
        throw JSONParseError("Number is out of range", 0, text.size());
    }
}

} // namespace Corvane::Quorin
