/*
 * Feeds damaged archives and malformed manifests to the two parsers and checks that they refuse
 * them or, for an archive, still give the right content.
 */
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/Manifest.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

namespace Engine {
namespace {

// Catches BundleError alone, so another exception from a damaged archive still fails the test.
std::optional<FileSet> UnzipOrRefuse(std::string_view archive) {
    try {
        return UnzipBundle(archive);
    } catch (const BundleError&) {
        return std::nullopt;
    }
}

const FileSet Sample{{"aa/b.json", std::string(300, 'x')}, {"empty", ""}, {"raw", std::string("\0\xff", 2)}};

TEST(BundleArchive, DamageIsRefusedOrHarmless) {
    const std::string archive = ZipBundle(Sample);
    ASSERT_EQ(UnzipBundle(archive), Sample);
    // Cuts the archive at each length short of the whole and flips one bit in each byte. A flip
    // may land where nothing depends on it, and then the content must be unchanged.
    for (std::size_t at = 0; at < archive.size(); ++at) {
        EXPECT_THROW(UnzipBundle(archive.substr(0, at)), BundleError) << at;
        std::string changed = archive;
        changed[at] ^= 0x10;
        if (const auto unpacked = UnzipOrRefuse(changed)) {
            EXPECT_EQ(*unpacked, Sample) << at;
        }
    }
}

TEST(BundleArchive, RefusesNamesThatLeaveItAndTooMuchContent) {
    // These names are as long as the one they replace, nine characters, so lengths and offsets in
    // the archive stay right and the name alone is at fault.
    for (const char* name : {"../b.json", "/a/b.json", "a/../../b", "..\\b.json"}) {
        EXPECT_THROW(UnzipBundle(ReplaceAll(ZipBundle(Sample), "aa/b.json", name)), BundleError) << name;
    }
    // Each file fits by itself and only the sum goes over: a limit of 100 would give 51 + 51 =
    // 102.
    const std::string overHalf(MaxBundleSize / 2 + 1, ' ');
    const std::string bomb = ZipBundle({{"a", overHalf}, {"b", overHalf}});
    EXPECT_THROW(UnzipBundle(bomb), BundleError);
}

// Padding makes the hash 64 letters long. Replacing each "aaaa" by "a" in a case below leaves 16,
// which is too short.
std::string ManifestOf(std::string_view name, std::string_view size = "5", std::string_view dependencies = "") {
    return fmt::format(R"({{"bundles": {{"{}": {{"hash": "{:a<64}", "size": {}, "dependencies": [{}]}}}}}})", name, "",
                       size, dependencies);
}

TEST(Manifest, RefusesWhatCannotBeTrusted) {
    ASSERT_TRUE(Manifest::Parse(ManifestOf("level1")));
    for (const std::string& text :
         {ManifestOf("../prefs.db"), ManifestOf("/etc/passwd"), ManifestOf("a?b"), ManifestOf(""), ManifestOf("a", "0"),
          ManifestOf("a", "-1"), ManifestOf("a", "1e99"), ManifestOf("a", "99999999999"), ManifestOf("a", "5", "\"a\""),
          ManifestOf("a", "5", "\"b\""), ReplaceAll(ManifestOf("a"), "aaaa", "a"), std::string("<html>"),
          std::string(R"({"bundles": []})")}) {
        EXPECT_FALSE(Manifest::Parse(text)) << text;
    }
}

} // namespace
} // namespace Engine
