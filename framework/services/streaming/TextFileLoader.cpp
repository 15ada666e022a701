/*
 * Reads whole files on a pool thread and converts them to UTF-8, choosing the conversion by the
 * byte-order mark. Both readers end in DecodeText and differ in whether a failed read gives no
 * value or throws.
 */
#include "framework/services/streaming/TextFileLoader.h"

#include "engine/core/ThreadPool.h"
#include "engine/storage/Files.h"

#include <iconv.h>

namespace Corvane::Framework::TextFileLoader {

namespace {

/// Stops at the first malformed character.
std::string FromUtf16(std::string bytes) {
    // Room for the worst case: a two-byte unit needs at most three bytes of UTF-8, and a surrogate
    // pair needs four of its six. Ten bytes of input reserve fifteen.
    std::string text(bytes.size() / 2 * 3, '\0');
    char* input = bytes.data();
    char* output = text.data();
    std::size_t inputLeft = bytes.size();
    std::size_t outputLeft = text.size();

    iconv_t converter = iconv_open("UTF-8", "UTF-16");
    iconv(converter, &input, &inputLeft, &output, &outputLeft);
    iconv_close(converter);
    // Cuts off what the conversion left unfilled, which also keeps the part before a malformed
    // character.
    text.resize(text.size() - outputLeft);
    return text;
}

} // namespace

Engine::Task<std::optional<std::string>> ReadTextFromFile(std::filesystem::path path) {
    const auto bytes = co_await Engine::ThreadPool::Run([path] { return Engine::Files::Read(path); });
    co_return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

Engine::Task<std::string> ReadTextFromStreamingAssets(std::filesystem::path path) {
    co_return DecodeText(co_await Engine::ThreadPool::Run([path] { return Engine::Files::ReadOrThrow(path); }));
}

std::string DecodeText(std::string_view bytes) {
    constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return FromUtf16(std::string(bytes));
    }
    return std::string(bytes.substr(bytes.starts_with(Utf8Mark) ? Utf8Mark.size() : 0));
}

} // namespace Corvane::Framework::TextFileLoader
