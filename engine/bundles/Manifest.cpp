/*
 * Turns the manifest's JSON into checked bundle records and back, and ties each record to its
 * archive by size and SHA-256. Parse reads every entry, checks its name, hash and size, and only
 * then looks at the dependencies, because an entry may name one that comes later in the text.
 * Problems in the text come back as an empty optional, not as an exception.
 */
#include "engine/bundles/Manifest.h"

#include "engine/bundles/BundleArchive.h"
#include "engine/core/Crypto.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace Engine {
namespace {

// SHA-256 gives 32 bytes, and each takes two hex digits.
constexpr std::size_t HashLength = 64;
constexpr std::size_t MaxNameLength = 100;
constexpr int MaxDependencyDepth = 16;

std::string HashOf(std::string_view bytes) {
    return Crypto::ToHex(Crypto::Sha256(bytes));
}

bool IsHash(std::string_view text) {
    return text.size() == HashLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

/// Settles the bundles in rounds, each after all it depends on. A cycle or a dangling name never settles.
bool HasSoundDependencies(const Manifest& manifest) {
    // The views point at the keys of `manifest.bundles`, which must not change meanwhile.
    std::set<std::string_view> settled;
    // Each round settles one more level, so a chain of 16 bundles passes and one of 17 is refused.
    // If A needs B and B needs C, the rounds settle C, then B, then A. An empty manifest passes
    // without a round.
    for (int round = 0; round < MaxDependencyDepth && settled.size() < manifest.bundles.size(); ++round) {
        // Collected apart from `settled`, so that a bundle counts only what earlier rounds
        // settled, whatever the order of the names.
        std::vector<std::string_view> ready;
        for (const auto& [name, info] : manifest.bundles) {
            if (std::ranges::all_of(info.dependencies, [&](const auto& other) { return settled.contains(other); })) {
                ready.push_back(name);
            }
        }
        settled.insert(ready.begin(), ready.end());
    }
    return settled.size() == manifest.bundles.size();
}

} // namespace

BundleInfo BundleInfo::Of(std::string_view archive) {
    // The dependencies stay empty, as the archive's bytes are not searched for them.
    return {.hash = HashOf(archive), .size = archive.size()};
}

bool BundleInfo::Matches(std::string_view archive) const {
    // The size goes first, so an archive of the wrong length is refused without hashing it.
    return archive.size() == size && HashOf(archive) == hash;
}

std::optional<Manifest> Manifest::Parse(std::string_view text) {
    Manifest manifest;
    try {
        const auto json = nlohmann::json::parse(text);
        for (const auto& [name, entry] : json.at("bundles").get_ref<const nlohmann::json::object_t&>()) {
            BundleInfo info{entry.at("hash").get<std::string>(),
                            entry.at("size").get_ref<const nlohmann::json::number_unsigned_t&>(),
                            entry.value("dependencies", std::vector<std::string>{})};
            if (!IsBundleName(name) || !IsHash(info.hash) || info.size == 0 || info.size > MaxBundleSize) {
                return std::nullopt;
            }
            manifest.bundles.emplace(name, std::move(info));
        }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return HasSoundDependencies(manifest) ? std::optional(std::move(manifest)) : std::nullopt;
}

std::string Manifest::ToJson() const {
    auto entries = nlohmann::json::object();
    for (const auto& [name, info] : bundles) {
        entries[name] = {{"hash", info.hash}, {"size", info.size}};
        // Parse reads a missing list as an empty one, so leaving it out loses nothing.
        if (!info.dependencies.empty()) {
            entries[name]["dependencies"] = info.dependencies;
        }
    }
    return nlohmann::json{{"bundles", entries}}.dump(1);
}

// The pointer is valid only as long as its entry stays in `bundles`.
const BundleInfo* Manifest::Find(std::string_view name) const {
    const auto found = bundles.find(name);
    return found == bundles.end() ? nullptr : &found->second;
}

bool IsBundleName(std::string_view name) {
    // With no dot or slash allowed, names such as ".." or "a/b" fail.
    constexpr std::string_view Allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    return !name.empty() && name.size() <= MaxNameLength && name.find_first_not_of(Allowed) == name.npos;
}

} // namespace Engine
