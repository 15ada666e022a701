/*
 * Checks path normalizing, catalog lookups and text reads against packed content. The fixture
 * starts with an empty pack, so a test finds only what it packs itself. Read turns an asynchronous
 * read into a plain call: Store awaits it and writes the result through a pointer, while Read
 * steps the engine until that task has ended.
 */
#include "engine/core/Owner.h"
#include "framework/services/streaming/PathUtil.h"
#include "framework/services/streaming/StreamingAssetsReader.h"
#include "tests/support/EngineTest.h"

namespace Corvane::Framework {
namespace {

class StreamingAssets : public Testing::EngineTest {
protected:
    StreamingAssets() : EngineTest(Packed::Empty) {}

    std::optional<std::string> Read(const std::string& path, const std::stop_token& stop = {}) {
        std::optional<std::string> text;
        const auto task = Engine::PersistentOwner().Run(Store(StreamingAssetsReader::ReadTextAsync(path, stop), &text));
        // The task writes into the local `text`, so this function has to wait for it before it
        // returns.
        EXPECT_TRUE(RunUntil([&] { return !task.IsRunning(); }));
        return text;
    }

    // The read is taken by value, so this coroutine's frame keeps it alive. The target is only
    // pointed to and must outlive the run.
    static Engine::Task<> Store(Engine::Task<std::optional<std::string>> read, std::optional<std::string>* text) {
        *text = co_await read;
    }
};

TEST(PathUtil, NormalizesToTheCatalogsForm) {
    // Backslashes turn into slashes, runs of them shrink to one, and a leading slash is added. The
    // flag decides on a trailing slash, except that the root keeps its only one.
    for (const auto& [path, slash, expected] : std::initializer_list<std::tuple<const char*, bool, const char*>>{
             {"", true, "/"}, {"/", false, "/"}, {"a\\\\b//c/", false, "/a/b/c"}, {"/a", true, "/a/"}}) {
        EXPECT_EQ(PathUtil::NormalizePath(path, slash), expected) << path;
    }
}

TEST_F(StreamingAssets, EveryWaiterHearsOfTheCatalogEvenWhenTheFirstIsGone) {
    // One catalog with a byte order mark, padding, a blank line and all three line endings. It
    // lists /a/b.json, /c and /d.
    Pack("__catalog__.txt", "\xEF\xBB\xBF /a/b.json \r\n\r\n/c\r/d\n");
    EXPECT_FALSE(StreamingAssetsReader::FileExists("c"));
    // This owner is a temporary that dies at the end of the statement, taking its wait with it.
    // The load must still finish for the listener below.
    Engine::Owner().Run(StreamingAssetsReader::InitializeAsync());
    int callbacks = 0;
    StreamingAssetsReader::Initialize([&] { ++callbacks; });
    ASSERT_TRUE(RunUntil([&] { return callbacks == 1; }));
    // With the catalog loaded, the callback runs within the call, so no step is needed before the
    // count.
    StreamingAssetsReader::Initialize([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);

    for (const char* path : {"a\\b.json", "c/", "//d"}) {
        EXPECT_TRUE(StreamingAssetsReader::FileExists(path)) << path;
    }
    EXPECT_FALSE(StreamingAssetsReader::FileExists("C"));
}

TEST_F(StreamingAssets, ReadsWorkWithoutACatalogAndOnlyFailuresAreLogged) {
    // UTF-16, little endian, after its mark FF FE: 68 00 is h and 4F 04 is U+044F. The length is
    // given because the text contains a zero byte.
    Pack("wide.txt", std::string_view("\xFF\xFEh\0\x4f\x04", 6));
    EXPECT_EQ(Read("wide.txt"), "hя");
    EXPECT_EQ(Read("absent.txt"), std::nullopt);
    std::stop_source stop;
    stop.request_stop();
    // A cancelled read returns the same as a missing file, but leaves no line in the log.
    EXPECT_EQ(Read("cancelled.txt", stop.get_token()), std::nullopt);

    // This test never calls Initialize, yet the catalog load gets under way and ends.
    ASSERT_TRUE(RunUntil(StreamingAssetsReader::IsInitialized));
    EXPECT_TRUE(Logged().Contains("StreamingAssets catalog is empty"));
    EXPECT_TRUE(Logged().Contains("absent.txt"));
    EXPECT_FALSE(Logged().Contains("cancelled.txt"));
}

} // namespace
} // namespace Corvane::Framework
