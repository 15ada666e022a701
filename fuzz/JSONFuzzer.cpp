// Any input is either refused or parsed to a value that is written as JSON which an independent parser accepts.

#include "backend/client/json/JSONDecoder.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

using namespace Corvane::Quorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        JSONDecoder lenient(text, false);
        JSONDecoder strict(text, true);
        const std::string written = QuorinObject::ConvertToJSONString(strict.GetValue());
        if (lenient.GetValue() != strict.GetValue() || !nlohmann::json::accept(written)) {
            std::abort();
        }
    } catch (const JSONParseError&) {
        return 0;
    }
    return 0;
}
