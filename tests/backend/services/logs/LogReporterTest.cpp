/*
 * Tests the log's way from a line written on any thread to the server. A capture writes each line
 * as a JSON record to a temporary file on its own thread. An upload switches the capture to a new
 * file and posts the finished one in portions. The tests break this chain at each link, with a
 * full disk, a deleted file, no memory or a forbidden folder, and check that the writer of a line
 * never notices, that the cause is logged once, and whether the capture goes on or ends.
 */
#include "backend/services/context/QuorinApiContextFactory.h"
#include "backend/services/logs/LogCapture.h"
#include "backend/services/logs/LogRecord.h"
#include "backend/services/logs/LogSender.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/storage/WriteGate.h"
#include "tests/backend/services/ScriptedHttp.h"
#include "tests/backend/services/logs/FailingAllocation.h"
#include "tests/support/EngineTest.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <thread>

namespace Corvane::Quorin {
namespace {

using Engine::Json;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(LogRecord, IsAsciiJsonWhateverTheText) {
    using namespace std::string_literals;
    EXPECT_EQ(
        GetLogRecordJson(5, {"a\"b\\\n\0\a\v\x7f"s + "é🙂\xff", "\t", Engine::LogType::Warning}),
        R"({"time":5,"level":"Warning","msg":"a\"b\\\n\u0000\u0007\u000b\u007f\u00e9\ud83d\ude42\ufffd","stack":"\t"})");
}

class LogReporterTest : public Testing::EngineTest {
protected:
    LogReporterTest() {
        _http.Install();
        _context = QuorinApiContextFactory().CreateContext(0);
        _context->Config().InitializeDefault({"game", "client-key"});
        Engine::Log::SetVerboseConsole(false); // Some lines here are very long.
    }
    // The console setting is global, so it is put back for the tests that follow.
    ~LogReporterTest() override { Engine::Log::SetVerboseConsole(true); }

    /// Uploads the log, refusing the portion of that number. The messages that begin with "#" go to _portions.
    bool Upload(std::size_t refused = 0) {
        _http.posts.clear();
        _portions.clear();
        _sent = false;
        const Engine::TaskHandle task = _owner.Run(Send());
        EXPECT_TRUE(RunInRealTimeUntil([&] {
            // More posts than portions means that one is still unanswered: its marks are noted,
            // then it is answered. The count is at least 1 by then, so the default of 0 refuses
            // none.
            if (_http.posts.size() > _portions.size()) {
                _portions.push_back(MarkedMessages(_http.posts.back().body));
                _http.posts.back().Answer(_portions.size() == refused ? 500 : 200);
            }
            return !task.IsRunning();
        }));
        return _sent;
    }

    static bool NoFileIsLeft() { return Engine::Files::List(Engine::Folders::Temporary()).empty(); }

    ScriptedHttp _http;
    std::unique_ptr<QuorinApiContext> _context;
    std::vector<std::string> _portions;

private:
    static std::string MarkedMessages(const std::string& body) {
        std::string marks;
        const Json portion = Json::parse(body);
        for (const Json& record : portion.at("list")) {
            const std::string message = record.at("msg");
            // Takes "#" and one digit and passes over the log's other lines, such as those of the
            // reporter itself. A test can therefore number its messages up to 9.
            marks += message.starts_with('#') ? message.substr(0, 2) : "";
        }
        return marks;
    }

    Engine::Task<> Send() { _sent = co_await _context->LogReporter().SendAsync(); }

    Engine::Owner _owner;
    bool _sent = false;
};

TEST_F(LogReporterTest, EachUploadHoldsWhatAnyThreadLoggedSinceTheLast) {
    Engine::Log::Info("#1");
    // Joined at once, so that #2 is surely logged before the upload.
    std::thread([] { Engine::Log::Info("#2"); }).join();
    EXPECT_TRUE(Upload());
    EXPECT_THAT(_portions, ElementsAre("#1#2"));
    EXPECT_EQ(_http.posts.at(0).token, "client-key");

    Engine::Log::Info("#3");
    EXPECT_TRUE(Upload());
    EXPECT_THAT(_portions, ElementsAre("#3"));
}

TEST_F(LogReporterTest, ALongLogGoesInPortionsUntilOneIsRefused) {
    const auto logLongLines = [] {
        int number = 0;
        // #1 and #2 make 190,000 characters and share a portion. #3 would bring it to 285,000, so
        // it starts the next. #4 is longer than that on its own and still goes whole, and #5
        // follows alone.
        for (const std::size_t length : {95'000, 95'000, 95'000, 300'000, 95'000}) {
            Engine::Log::Info("#{}{}", ++number, std::string(length, 'x'));
        }
    };
    logLongLines();
    EXPECT_TRUE(Upload());
    EXPECT_THAT(_portions, ElementsAre("#1#2", "#3", "#4", "#5"));

    logLongLines();
    // The second portion gets a 500. The upload gives false, and the remaining two portions are
    // not posted.
    EXPECT_FALSE(Upload(2));
    EXPECT_EQ(_portions.size(), 2);
}

TEST_F(LogReporterTest, NothingIsSentWithoutAnAddress) {
    _context->Config().LogReporterUrl.clear();
    EXPECT_FALSE(Upload());
    EXPECT_THAT(_portions, ElementsAre());
    EXPECT_TRUE(Logged().Contains("[LogSender] Invalid apiKey or url"));
}

// The parameters are pointers into the calling test, so its locals must live until the task has
// ended.
Engine::Task<> SendFrom(const LogSender* sender, std::istream* reader, std::optional<bool>* sent,
                        std::string* failure) {
    try {
        *sent = co_await sender->SendAsync(reader);
    } catch (const std::exception& error) {
        *failure = error.what();
    }
}

TEST_F(LogReporterTest, AFileThatCannotBeReadIsNotSentAsAnEmptyOne) {
    // A folder opens as a file, and each read of it fails.
    const Testing::TempFolder folder;
    std::ifstream reader(folder.Path());
    ASSERT_TRUE(reader.is_open());
    const LogSender sender(_context.get());
    // Empty as long as SendAsync has returned nothing, which tells an exception apart from an
    // answer of false.
    std::optional<bool> sent;
    std::string failure;
    Engine::Owner owner;
    const Engine::TaskHandle task = owner.Run(SendFrom(&sender, &reader, &sent, &failure));
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !task.IsRunning(); }));
    EXPECT_EQ(sent, std::nullopt);
    EXPECT_EQ(failure, "Cannot read the captured log: Is a directory");
    EXPECT_THAT(_http.posts, ElementsAre());
    EXPECT_FALSE(Logged().Contains("Sent successfully"));
}

TEST_F(LogReporterTest, DisposingAContextEndsTheCaptureAndDeletesItsFile) {
    // The file is made on the capture's thread, so its existence has to be awaited before it can
    // be checked.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return Logged().Contains("New temp log file created"); }));
    EXPECT_FALSE(NoFileIsLeft());
    // The capture is shared between contexts: disposing context 1 ends it for context 0 too, whose
    // upload then gives false.
    QuorinApiContextFactory().CreateContext(1)->Dispose();
    // A line logged after the end must not bring a file back.
    Engine::Log::Info("{}", std::string(5000, 'x'));
    EXPECT_FALSE(Upload());
    EXPECT_TRUE(NoFileIsLeft());
}

TEST_F(LogReporterTest, AnUploadThatCannotBeMadeGivesFalseWithTheCauseAndTheCaptureGoesOn) {
    namespace fs = std::filesystem;
    // The file goes at each of its writes, so also at the last one, which the capture makes as it switches to the next
    // file and before it gives this one to the upload.
    const auto deleteTheFileAsItIsWritten = [] {
        // The gate remembers the first file written in the folder and deletes that one alone, so
        // the next file is spared. The memory sits behind a shared_ptr because the lambda is const
        // and may be copied.
        Engine::WriteGate::Set([file = std::make_shared<std::optional<fs::path>>()](const fs::path& written) {
            if (written.parent_path() == Engine::Folders::Temporary() && file->value_or(written) == written) {
                *file = written;
                fs::remove(written);
            }
            // Lets the write itself go ahead, so the fault shows when the upload looks for the
            // file.
            return true;
        });
    };
    struct Case {
        std::function<void()> arrange;
        std::string start;
        std::string end;
    };
    const Case cases[] = {
        {deleteTheFileAsItIsWritten, "[LogReporter] system_error: ", ".txt: No such file or directory"},
        {[&] { _http.outOfMemory = true; }, "[LogReporter] bad_alloc: std::bad_alloc", ""},
    };
    for (const auto& [arrange, start, end] : cases) {
        SCOPED_TRACE(start + "..." + end);
        ASSERT_TRUE(RunInRealTimeUntil([&] { return Logged().Contains("New temp log file created"); }));
        // Clears the message just awaited. The wait further down is then satisfied by the file
        // that the switch creates.
        Logged().Clear();
        arrange();
        Engine::Log::Info("#1");
        EXPECT_FALSE(Upload());
        // Both faults are lifted whichever was arranged, so the second upload of each case runs
        // undisturbed.
        Engine::WriteGate::Set(nullptr);
        _http.outOfMemory = false;
        EXPECT_THAT(Logged().Errors(), ElementsAre(testing::AllOf(StartsWith(start), EndsWith(end))));

        ASSERT_TRUE(RunInRealTimeUntil([&] { return Logged().Contains("New temp log file created"); }));
        Logged().Clear();
        Engine::Log::Info("#2");
        EXPECT_TRUE(Upload());
        // #1 went with its file and is not sent late.
        EXPECT_THAT(_portions, ElementsAre("#2"));
    }
}

/// A full disk, told at the write or, as a file system that writes back later tells it, only as the file is closed.
class LogReporterOnAFullDisk : public LogReporterTest,
                               public testing::WithParamInterface<Engine::WriteGate::Refusal> {};

INSTANTIATE_TEST_SUITE_P(, LogReporterOnAFullDisk,
                         testing::Values(Engine::WriteGate::Refusal::AtWrite, Engine::WriteGate::Refusal::AtClose),
                         [](const auto& refusal) {
                             // These become parts of the test names, in which googletest allows
                             // letters, digits and underscores.
                             return refusal.param == Engine::WriteGate::Refusal::AtWrite ? "AtTheWrite" : "AtTheClose";
                         });

TEST_P(LogReporterOnAFullDisk, EndsTheCaptureWithOneError) {
    ASSERT_TRUE(RunInRealTimeUntil([&] { return Logged().Contains("New temp log file created"); }));
    SetDiskFull(true, GetParam());
    // 25,000 characters are enough to reach the disk before the upload, and all the failed writes
    // together must give one error.
    for (int i = 0; i < 5; ++i) {
        Engine::Log::Info("{}", std::string(5000, 'x'));
    }
    EXPECT_FALSE(Upload());
    SetDiskFull(false);
    // Room on the disk does not revive a capture that has ended.
    EXPECT_FALSE(Upload());
    EXPECT_THAT(Logged().Errors(),
                ElementsAre(testing::AllOf(testing::HasSubstr("[LogReporter] IO Error writing to log file: "),
                                           EndsWith(".txt: No space left on device"))));
    EXPECT_TRUE(NoFileIsLeft());
}

TEST_F(LogReporterTest, APreviousFileThatDoesNotCloseAtTheSwitchEndsTheCaptureWithAWarning) {
    ASSERT_TRUE(RunInRealTimeUntil([&] { return Logged().Contains("New temp log file created"); }));
    // Writes succeed and the close fails, so the loss comes to light at the switch that the upload
    // asks for.
    SetDiskFull(true, Engine::WriteGate::Refusal::AtClose);
    Engine::Log::Info("#1"); // Too little for a flush of its own: it goes as the switch closes the file.
    EXPECT_FALSE(Upload());
    SetDiskFull(false);
    Engine::Log::Info("#2");
    EXPECT_FALSE(Upload());
    EXPECT_THAT(_http.posts, ElementsAre());
    // This case is a warning and not an error, so the lines are picked out by type below.
    EXPECT_THAT(Logged().Errors(), ElementsAre());
    std::vector<std::string> warnings;
    for (const Engine::LogLine& line : Logged().Lines()) {
        if (line.type == Engine::LogType::Warning) {
            warnings.push_back(line.text);
        }
    }
    EXPECT_THAT(warnings, ElementsAre(testing::AllOf(StartsWith("[LogReporter] Error closing previous log file: "),
                                                     EndsWith(".txt: No space left on device"))));
    EXPECT_TRUE(NoFileIsLeft());
}

TEST_F(LogReporterTest, ALineWithoutMemoryForItsRecordEndsTheCaptureAndNotTheWriter) {
    ASSERT_TRUE(RunInRealTimeUntil([&] { return Logged().Contains("New temp log file created"); }));
    // Each of these characters takes six in the record, so that only the record needs this much.
    const std::string line(1 << 20, '\x01');
    // The line takes 1 MiB and its record about 6 MiB. A limit of 3 MiB lets copies of the line
    // through and fails the record.
    Testing::FailNextAllocation(3 * line.size());
    // The record is built on the writer's thread, where the failure was armed, and the exception
    // must not reach the caller.
    EXPECT_NO_THROW(Engine::Log::Write(Engine::LogType::Log, line));
    EXPECT_THAT(Logged().Errors(), ElementsAre("[LogReporter] Error in ProcessLogMessageAsync: std::bad_alloc"));
    Engine::Log::Info("#1");
    EXPECT_FALSE(Upload());
    EXPECT_TRUE(NoFileIsLeft());
}

TEST_F(LogReporterTest, DisposingWithoutMemoryToSpareStillEndsTheCapture) {
    ASSERT_TRUE(RunInRealTimeUntil([&] { return Logged().Contains("New temp log file created"); }));
    // Fetched before the failure is armed, as an allocation on the way to the reporter would use
    // it up.
    LogReporter& reporter = _context->LogReporter();
    // Without a size, the very next allocation on this thread fails, whatever its length.
    Testing::FailNextAllocation();
    EXPECT_NO_THROW(reporter.Dispose());
    EXPECT_THAT(Logged().Errors(), ElementsAre("[LogReporter] Error in StaticDispose: std::bad_alloc"));
    Engine::Log::Info("#1");
    EXPECT_FALSE(Upload());
}

using LogCaptureTest = Testing::EngineTest;

// Root may make a file in any folder whatever its mode, but not in sysfs, which refuses it with EACCES where it is
// mounted writable (read-only, it says EROFS instead).
bool SysfsForbidsFiles() {
    const int fd = ::open("/sys/lomberry-probe", O_CREAT | O_WRONLY, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink("/sys/lomberry-probe");
        return false;
    }
    // Still the errno of the failed open, as no other call comes between.
    return errno == EACCES;
}

// Away from root, taking the write permission off a folder is enough, so sysfs is tried for root
// alone.
bool CanForbid() {
    return ::geteuid() != 0 || SysfsForbidsFiles();
}

/// Makes `folder` a place where this process may make no file.
void MakeForbidden(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // `folder` must not exist yet. For root it becomes a link to /sys, and for others a folder
    // that can be read and entered but not written.
    if (::geteuid() == 0) {
        fs::create_directory_symlink("/sys", folder);
    } else {
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
}

TEST_F(LogCaptureTest, AFileThatCannotBeMadeEndsTheCaptureWithTheCause) {
    namespace fs = std::filesystem;
    const fs::path folder = Engine::Folders::Temporary();
    // The file is named for the moment the capture makes it, a frame or more after the capture starts.
    const std::string file = (folder / "log").string();
    const auto fillTheNextNames = [&] {
        const auto now = Engine::Time::UtcNow().time_since_epoch() / 1ms;
        // The name holds the millisecond of its creation, which the test cannot know. Folders
        // therefore occupy the names of the next 3,000 ms, and whichever the capture picks is a
        // directory.
        for (auto ms = now; ms <= now + 3000; ++ms) {
            fs::create_directories(folder / fmt::format("log{}.txt", ms) / "kept");
        }
    };
    struct Case {
        std::function<void()> arrange;
        std::string start;
        std::string end;
    };
    // The file is made on the capture's own thread, where only the write gate reaches. Once the file is open, the
    // capture goes on to report it.
    const auto failTheReportOfTheFile = [&] {
        // The gate runs on the capture's thread, hence the atomic. The exchange lets it arm the
        // failure once, and arming it there matters because it is kept per thread.
        Engine::WriteGate::Set([armed = std::make_shared<std::atomic<bool>>(true)](const fs::path& written) {
            if (written.parent_path() == Engine::Folders::Temporary() && armed->exchange(false)) {
                Testing::FailNextAllocation();
            }
            return true;
        });
    };
    const Case cases[] = {
        {[&] { Engine::Files::Replace(folder, ""); },
         "[LogReporter] Failed to create cache directory: " + folder.string(), ": Not a directory"},
        {[&] { MakeForbidden(folder); }, "[LogReporter] Access denied when creating log file: " + file,
         ".txt: Permission denied"},
        {fillTheNextNames, "[LogReporter] IO Error creating log file: " + file, ".txt: Is a directory"},
        {failTheReportOfTheFile, "[LogReporter] Unexpected error in CreateNewFile: ", "std::bad_alloc"},
    };
    for (const auto& [arrange, start, end] : cases) {
        if (end.ends_with("Permission denied") && !CanForbid()) {
            std::cout << "skipped a folder that forbids files: root, with no such folder on this machine\n";
            continue;
        }
        SCOPED_TRACE(start + "..." + end);
        arrange();
        // The first use starts the capture, so the fault has to be arranged before it.
        LogCapture::Instance();
        ASSERT_TRUE(RunInRealTimeUntil([&] { return !Logged().Errors().empty(); }));
        // More lines and a second of running must add no further error to the one already logged.
        Engine::Log::Info("{}", std::string(5000, 'x'));
        RunFor(1s);
        EXPECT_THAT(Logged().Errors(), ElementsAre(testing::AllOf(StartsWith(start), EndsWith(end))));
        // An ended capture still answers the switch, with no file, so that a caller does not wait
        // forever.
        const auto finished = LogCapture::Instance().SwitchFile();
        ASSERT_TRUE(RunInRealTimeUntil([&] { return finished.IsReady(); }));
        EXPECT_EQ(finished.Get(), std::nullopt) << "the capture has ended";

        SetDiskFull(false); // Which also takes away a gate of the test's own.
        // The capture of this case has ended for good, so the next one needs a fresh start.
        Restart();
        // Where the folder is a link to /sys, remove_all takes away the link and does not follow
        // it.
        fs::remove_all(folder);
        Logged().Clear();
    }
}

} // namespace
} // namespace Corvane::Quorin
