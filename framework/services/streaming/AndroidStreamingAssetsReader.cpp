/*
 * Reads packed files on a pool thread, and tells which files exist from a list of paths read from
 * a catalog file. Initialize stores the root path before it starts LoadCatalog, because the
 * catalog is itself found under that root and read with the same ReadTextAsync that callers use.
 * The reads don't consult the list, so they work before it is there.
 */
#include "framework/services/streaming/AndroidStreamingAssetsReader.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/ThreadPool.h"
#include "engine/storage/Files.h"
#include "framework/services/streaming/PathUtil.h"
#include "framework/services/streaming/TextFileLoader.h"

#include <algorithm>

namespace Corvane::Framework {

Engine::Task<> AndroidStreamingAssetsReader::Initialize(std::string path) {
    // A repeated call with the same path starts no second load and just waits for the one that is
    // running or done.
    if (path != _streamingAssetsPath) {
        _streamingAssetsPath = std::move(path);
        // A task of our own: later callers wait for it too, and the first may be gone before it ends.
        _loading = Run(LoadCatalog());
    }
    // Waits on a copy of the handle, since a call with another path replaces the member while this
    // one is suspended.
    co_await Engine::TaskHandle(_loading);
}

Engine::Task<std::optional<std::string>> AndroidStreamingAssetsReader::ReadTextAsync(std::string fullPath,
                                                                                     std::stop_token stop) {
    const auto bytes = co_await ReadBytesAsync(std::move(fullPath), std::move(stop));
    co_return bytes ? std::optional(TextFileLoader::DecodeText(*bytes)) : std::nullopt;
}

Engine::Task<std::optional<std::string>> AndroidStreamingAssetsReader::ReadBytesAsync(std::string fullPath,
                                                                                      std::stop_token stop) {
    try {
        std::string bytes =
            co_await Engine::ThreadPool::Run([fullPath] { return Engine::Files::ReadOrThrow(fullPath); });
        // A stop request doesn't cut the read short. It is looked at afterwards, to drop the bytes
        // or, in the handler below, to keep a failure out of the log.
        if (!stop.stop_requested()) {
            co_return bytes;
        }
    } catch (const std::system_error& error) {
        if (!stop.stop_requested()) {
            Engine::Log::Error("[AndroidStreamingAssetsReader] Failed to read file '{}': {}", fullPath, error.what());
        }
    }
    co_return std::nullopt;
}

bool AndroidStreamingAssetsReader::FileExists(std::string_view path) const {
    // Catalog lines are compared as they stand and only the asked path is normalized: `a\b.txt` is
    // looked up as `/a/b.txt`.
    return _catalog && std::ranges::count(*_catalog, PathUtil::NormalizePath(path, false)) > 0;
}

std::string AndroidStreamingAssetsReader::GetFullPath(std::string_view path) const {
    return PathUtil::GetFullPath(_streamingAssetsPath, path);
}

Engine::Task<> AndroidStreamingAssetsReader::LoadCatalog() {
    const std::string filePath = GetFullPath("__catalog__.txt");
    std::string text = (co_await ReadTextAsync(filePath, {})).value_or("");
    if (text.empty()) {
        Engine::Log::Error("[AndroidStreamingAssetsReader] StreamingAssets catalog is empty: {}", filePath);
    }
    // A CRLF becomes two line ends, and the empty line between them is skipped below.
    std::ranges::replace(text, '\r', '\n');
    // Done even for an empty text, so a failed read still leaves the reader initialized, with no
    // file listed.
    _catalog.emplace();
    for (const std::string_view line : Engine::Split(text, '\n')) {
        if (const std::string_view entry = Engine::Trim(line); !entry.empty()) {
            _catalog->emplace_back(entry);
        }
    }
}

} // namespace Corvane::Framework
