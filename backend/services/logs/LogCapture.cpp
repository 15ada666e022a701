#include "backend/services/logs/LogCapture.h"

#include "backend/services/context/EngineTerminator.h"
#include "backend/services/logs/DebugLogger.h"
#include "backend/services/logs/LogRecord.h"
#include "engine/core/Global.h"
#include "engine/core/RealTimeHold.h"
#include "engine/core/Strand.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <atomic>
#include <mutex>

namespace Corvane::Quorin {
namespace {

using Engine::LogType;
using FinishedFile = std::optional<std::filesystem::path>;

constexpr std::size_t MIN_BYTES_TO_FLUSH = 4096;
constexpr std::string_view IoErrorWriting = "IO Error writing to log file: ";

/// How a flush reports a file that does not close cleanly: as a failed write, since its lines may not have reached the
/// disk, but in the words for the close where there are some.
struct FailedClose {
    std::string_view text;
    LogType type;
};
constexpr FailedClose AtAFlush{IoErrorWriting, LogType::Error};
constexpr FailedClose OfThePreviousFile{"Error closing previous log file: ", LogType::Warning};

std::int64_t UnixMilliseconds() {
    return Engine::Time::UtcNow().time_since_epoch() / 1ms;
}

void Report(LogType type, const std::string& message) {
    DebugLogger::Log(type, "[LogReporter] " + message);
}

/// For a catch block.
std::string CurrentError() {
    return Engine::DescribeException(std::current_exception());
}

} // namespace

/// Lines gather under a lock that is never held while logging. All file work happens on a strand, so a file is never
/// switched or deleted during a write. No file stays open between writes: each flush opens, appends and closes, so a
/// close that fails is a write that failed. The flush of a switch closes the previous file for the last time, and the
/// end of the capture has no file left to close.
class LogCapture::Writer : public std::enable_shared_from_this<Writer> {
public:
    void Start() {
        const std::lock_guard lock(_mutex); // So that no line is flushed before there is a file.
        _listener = Engine::Log::AddListener(std::bind_front(&Writer::OnLogMessageReceived, shared_from_this()));
        Post([this] { CreateNewFile(); });
    }

    Engine::Future<FinishedFile> SwitchFile() {
        const Engine::Promise<FinishedFile> finished;
        Post([this, finished, hold = Engine::RealTimeHold()] {
            Flush(OfThePreviousFile);
            finished.Set(_canWrite ? FinishedFile(_filePath) : std::nullopt);
            CreateNewFile();
        });
        return finished.GetFuture();
    }

    /// For any thread. Only the first call does anything.
    void StaticDispose() {
        if (!Detach()) {
            return;
        }
        try {
            Post([this] { DeleteFile(); });
        } catch (...) {
            Report(LogType::Error, "Error in StaticDispose: " + CurrentError());
        }
    }

    /// False when the capture had ended already.
    bool Detach() {
        Engine::Log::RemoveListener(_listener);
        return _canWrite.exchange(false);
    }

private:
    void Post(std::function<void()> work) {
        _strand.Post([self = shared_from_this(), work = std::move(work)] { work(); });
    }

    void OnLogMessageReceived(const Engine::LogLine& line) {
        // What escapes here would reach whoever logged.
        try {
            const std::string record = GetLogRecordJson(UnixMilliseconds(), line) + '\n';
            std::unique_lock lock(_mutex);
            const bool flushWasDue = _unwritten.size() >= MIN_BYTES_TO_FLUSH;
            _unwritten += record;
            const bool flushIsDue = _unwritten.size() >= MIN_BYTES_TO_FLUSH;
            lock.unlock();
            if (flushIsDue && !flushWasDue) {
                Post([this] { Flush(); });
            }
        } catch (...) {
            Fail("Error in ProcessLogMessageAsync: " + CurrentError());
        }
    }

    void Flush(const FailedClose& failedClose = AtAFlush) {
        std::unique_lock lock(_mutex);
        const std::string records = std::exchange(_unwritten, {});
        lock.unlock();
        if (!_canWrite) {
            return;
        }
        try {
            Engine::Files::AppendOrThrow(_filePath, records);
        } catch (const Engine::Files::CloseError& error) {
            Fail(std::string(failedClose.text) + error.what(), failedClose.type);
        } catch (const std::system_error& error) {
            Fail(std::string(IoErrorWriting) + error.what());
        } catch (const std::exception& error) {
            Fail("Error writing to log file: " + std::string(error.what()));
        }
    }

    void CreateNewFile() {
        if (!_canWrite) {
            return;
        }
        try {
            std::error_code error;
            if (std::filesystem::create_directories(_folder, error); error) {
                Fail(fmt::format("Failed to create cache directory: {}: {}", _folder.string(), error.message()));
                return;
            }
            // Never the name of the file before, which is about to be uploaded.
            _fileTime = std::max(UnixMilliseconds(), _fileTime + 1);
            _filePath = _folder / fmt::format("log{}.txt", _fileTime);
            std::filesystem::remove(_filePath, error);
            OpenNewFile();
        } catch (...) {
            Fail("Unexpected error in CreateNewFile: " + CurrentError());
        }
    }

    void OpenNewFile() {
        try {
            Engine::Files::AppendOrThrow(_filePath, "");
        } catch (const std::system_error& error) {
            const bool denied =
                error.code() == std::errc::permission_denied || error.code() == std::errc::operation_not_permitted;
            Fail((denied ? "Access denied when creating log file: " : "IO Error creating log file: ") +
                 std::string(error.what()));
            return;
        } catch (const std::exception& error) {
            Fail("Error creating log file: " + std::string(error.what()));
            return;
        }
        Report(LogType::Log, "New temp log file created: " + _filePath.string());
    }

    void DeleteFile() {
        std::error_code error;
        // What stands in the way of a file that could not be made is not the capture's to delete.
        if (!std::filesystem::is_regular_file(_filePath, error)) {
            return;
        }
        if (std::filesystem::remove(_filePath, error)) {
            Report(LogType::Log, fmt::format("File {} deleted", _filePath.string()));
        } else if (error) {
            Report(LogType::Error, fmt::format("Failed to delete {}: {}", _filePath.string(), error.message()));
        }
    }

    void Fail(const std::string& message, LogType type = LogType::Error) {
        StaticDispose();
        Report(type, message);
    }

    const std::filesystem::path _folder = Engine::Folders::Temporary();
    const Engine::Strand _strand;
    int _listener = 0;
    std::atomic<bool> _canWrite = true;

    std::mutex _mutex;
    std::string _unwritten;

    // For the strand.
    std::filesystem::path _filePath;
    std::int64_t _fileTime = 0;
};

LogCapture& LogCapture::Instance() {
    return Engine::Global<LogCapture>();
}

LogCapture::LogCapture() : _writer(std::make_shared<Writer>()) {
    _writer->Start();
    EngineTerminator::AddTarget(*this);
}

LogCapture::~LogCapture() {
    _writer->Detach();
}

Engine::Future<FinishedFile> LogCapture::SwitchFile() {
    return _writer->SwitchFile();
}

void LogCapture::Dispose() {
    _writer->StaticDispose();
}

} // namespace Corvane::Quorin
