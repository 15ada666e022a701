#pragma once

#include "backend/services/tables/QuorinTable.h"
#include "engine/core/Task.h"

#include <string>
#include <string_view>

/// Reads a table file: a JSON object, compressed with gzip.
namespace Corvane::Quorin::QuorinTableGZipReader {

/// Throws when the bytes are anything else. For any thread.
QuorinObject Decode(std::string_view bytes);

/// Decodes off the main thread, then fills the table. Throws, and leaves the table as it was, for an unreadable file.
Engine::Task<> ReadAsync(QuorinTable& table, std::string bytes, QuorinTable::LoadingLocation from);

} // namespace Corvane::Quorin::QuorinTableGZipReader
