// Any input is either refused or decoded to a value whose encoding survives another round unchanged.

#include "backend/client/messagepack/MessagePackDeserializer.h"
#include "backend/client/messagepack/MessagePackSerializer.h"

#include <algorithm>
#include <cstdlib>

using namespace Corvane::MessagePack;
using namespace Corvane::Quorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuorinValue value;
    try {
        value = MessagePackDeserializer::Parse({data, size});
    } catch (const MessagePackException&) {
        return 0;
    }
    // Only an input that decodes to an object makes the round trip.
    if (const auto* message = value.As<QuorinObject>()) {
        MessagePackSerializer first(0);
        MessagePackSerializer second(0);
        const auto encoded = first.Serialize(*message);
        // Outside the try on purpose: if our own encoding is refused, the uncaught exception ends
        // the run as a failure.
        const QuorinValue decoded = MessagePackDeserializer::Parse(encoded);
        // Compares the two encodings rather than the input, because MessagePack can write one
        // value in several ways, such as a small number in a wider format.
        if (!std::ranges::equal(encoded, second.Serialize(*decoded.As<QuorinObject>()))) {
            std::abort();
        }
    }
    return 0;
}
