#pragma once

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Testing {

/// The lines that a desktop tracker has been sent and that have all the members of `wanted`.
inline std::vector<Engine::Json> Records(const std::string& tracker, const Engine::Json& wanted = {}) {
    const auto file = Engine::Folders::Persistent() / "analytics" / (tracker + ".jsonl");
    const std::string text = Engine::Files::Read(file).value_or("");
    std::vector<Engine::Json> records;
    for (const std::string_view line : Engine::Split(text, '\n')) {
        if (!line.empty()) {
            records.push_back(Engine::Json::parse(line));
        }
    }
    for (const auto& member : wanted.items()) {
        std::erase_if(records, [&](const Engine::Json& record) {
            return record.value(member.key(), Engine::Json()) != member.value();
        });
    }
    return records;
}

/// One member of each of those lines.
inline std::vector<Engine::Json> Recorded(const std::string& tracker, const Engine::Json& wanted,
                                          const std::string& member) {
    std::vector<Engine::Json> values;
    for (const Engine::Json& record : Records(tracker, wanted)) {
        values.push_back(record.at(member));
    }
    return values;
}

/// The properties of each product-analytics event of that name.
inline std::vector<Engine::Json> ProductEvents(const std::string& name) {
    return Recorded("amplitude", {{"call", "event"}, {"name", name}}, "properties");
}

/// The values that a product-analytics user property was set to, or raised by.
inline std::vector<Engine::Json> ProductProperty(const std::string& name, const std::string& call = "userProperty") {
    return Recorded("amplitude", {{"call", call}, {"name", name}}, "value");
}

/// Matches an object that has the members in the text, and at every depth may have more.
MATCHER_P(Has, members, "") {
    const Engine::Json actual = arg.flatten();
    const Engine::Json expected = Engine::Json::parse(members).flatten();
    for (const auto& [path, value] : expected.items()) {
        if (!actual.contains(path) || actual[path] != value) {
            *result_listener << "which differs at " << path;
            return false;
        }
    }
    return true;
}

} // namespace Testing

namespace nlohmann {

/// Without this a failed match prints JSON as an endless nest of containers.
inline void PrintTo(const ordered_json& value, std::ostream* stream) {
    *stream << value.dump();
}

} // namespace nlohmann
