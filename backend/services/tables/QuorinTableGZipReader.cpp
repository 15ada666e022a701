#include "backend/services/tables/QuorinTableGZipReader.h"

#include "backend/client/json/PlatformJSON.h"
#include "backend/client/transport/Inflate.h"
#include "engine/core/ThreadPool.h"
#include "framework/services/streaming/TextFileLoader.h"

namespace Corvane::Quorin::QuorinTableGZipReader {

QuorinObject Decode(std::string_view bytes) {
    Bytes buffer;
    const auto text =
        Inflate({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, DeflateFraming::Gzip, buffer);
    QuorinValue content = ParsePlatformJSON(
        Framework::TextFileLoader::DecodeText({reinterpret_cast<const char*>(text.data()), text.size()}));
    if (QuorinObject* tableData = content.As<QuorinObject>()) {
        return std::move(*tableData);
    }
    throw std::runtime_error("The table file does not hold an object");
}

Engine::Task<> ReadAsync(QuorinTable& table, std::string bytes, QuorinTable::LoadingLocation from) {
    const auto tableData = co_await Engine::ThreadPool::Run(
        [bytes = std::move(bytes)] { return std::make_unique<QuorinObject>(Decode(bytes)); });
    table.Fill(*tableData, from);
}

} // namespace Corvane::Quorin::QuorinTableGZipReader
