/*
 * Writes a package into two folders, one for the app and one for the server, and checks what lies
 * in each afterwards. The folders are filled twice, first from a package with one file more, so
 * the second write has something to remove and something to leave alone.
 */
#include "tools/packer/Package.h"

#include "tests/support/TempFolder.h"
#include "tools/packer/Folders.h"

#include <gmock/gmock.h>

namespace Packer {
namespace {

using testing::ElementsAre;
using testing::Key;

TEST(Package, WritesExactlyWhatItHoldsAndLeavesUnchangedFilesAlone) {
    const Testing::TempFolder folder;
    const auto packed = folder / "packed";
    const auto served = folder / "served";
    Package package;
    package.AddPackedFile("art/a.svg", "a");
    package.AddBundle("level1", {{"one", "1"}}, Delivery::Packed);
    package.AddBundle("level6", {{"six", "6"}}, Delivery::ServedOnly);
    // A path can be added once; the second try throws and does not replace the first content.
    EXPECT_ANY_THROW(package.AddPackedFile("art/a.svg", "again"));

    // A copy, so the file added next is not in the package that is written last.
    Package earlier = package;
    earlier.AddPackedFile("art/dropped.svg", "");
    earlier.Write(packed, served);
    // A default time is the clock's epoch. If the second write touched the unchanged bundle, its
    // time would no longer be this one.
    const std::filesystem::file_time_type longAgo{};
    last_write_time(served / "Android/level6", longAgo);
    package.Write(packed, served);

    Engine::FileSet app = ReadFolder(packed);
    Engine::FileSet server = ReadFolder(served);
    EXPECT_THAT(app,
                ElementsAre(Key("Android/Android"), Key("Android/level1"), Key("__catalog__.txt"), Key("art/a.svg")));
    // The catalog lists the packed files with a leading slash and leaves itself out.
    EXPECT_EQ(app["__catalog__.txt"], "/Android/Android\n/Android/level1\n/art/a.svg\n");
    EXPECT_EQ(last_write_time(served / "Android/level6"), longAgo);

    // The manifest in the app also describes level6, which the app does not hold, so a bundle
    // fetched from the server can be matched against it.
    const auto manifest = Engine::Manifest::Parse(app["Android/Android"]).value();
    EXPECT_TRUE(manifest.bundles.at("level1").Matches(app["Android/level1"]));
    EXPECT_TRUE(manifest.bundles.at("level6").Matches(server["Android/level6"]));
    EXPECT_EQ(server["Android/Android"], app["Android/Android"]);
}

} // namespace
} // namespace Packer
