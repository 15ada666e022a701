/*
 * Decodes one MessagePack value into a QuorinValue by recursive descent. ReadValue looks at the
 * leading byte, settles the fix types itself and hands the rest to ReadTagged; arrays and maps put
 * their container into the target and decode each element straight into its slot. Bytes are
 * consumed only through Take, which fails when too few are left. The count of owed items and the
 * depth are shared by all levels of the recursion, so Enter must come before a container reserves
 * memory.
 */
#include "backend/client/messagepack/MessagePackDeserializer.h"

#include "backend/client/message/Limits.h"
#include "backend/client/messagepack/MessagePackFormat.h"
#include "engine/core/Strings.h"

#include <cstring>
#include <utility>

namespace Corvane::MessagePack {

using Quorin::QuorinList;
using Quorin::QuorinObject;
using Quorin::QuorinValue;

namespace {

[[noreturn]] void Fail(const char* problem) {
    throw MessagePackException(problem);
}

// ORs all bytes together, eight at a time and then singly, and tests the top bit of every byte
// once at the end; an ASCII byte never has that bit set.
bool IsAscii(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t seen = 0;
    for (std::uint64_t word = 0; count >= sizeof word; bytes += sizeof word, count -= sizeof word) {
        std::memcpy(&word, bytes, sizeof word);
        seen |= word;
    }
#pragma clang loop vectorize(disable) unroll(disable)
    for (; count > 0; --count) {
        seen |= *bytes++;
    }
    return (seen & 0x8080808080808080) == 0;
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _next(bytes.data()), _end(bytes.data() + bytes.size()) {}

    void ReadValue(QuorinValue& value) {
        const auto type = Read<std::uint8_t>();
        if (type < FixMap || type >= NegativeFixInt) {
            // The byte is the number itself: 0x7f is 127, 0xe0 is -32 and 0xff is -1.
            value.Emplace<std::int32_t>(static_cast<std::int8_t>(type));
        } else if (type < FixArray) {
            ReadMap(value, type - FixMap);
        } else if (type < FixStr) {
            ReadArray(value, type - FixArray);
        } else if (type < Nil) {
            value.Emplace<std::string>(ReadText(type - FixStr));
        } else {
            ReadTagged(value, type);
        }
    }

private:
    void ReadTagged(QuorinValue& value, std::uint8_t type) {
        switch (type) {
        case Nil:
        case NeverUsed: value.Emplace<std::monostate>(); break;
        case False:
        case True: value.Emplace<bool>(type == True); break;
        case Bin8: ReadBinary(value, Read<std::uint8_t>()); break;
        case Bin16: ReadBinary(value, Read<std::uint16_t>()); break;
        case Bin32: ReadBinary(value, Read<std::uint32_t>()); break;
        case Float32: value.Emplace<float>(std::bit_cast<float>(Read<std::uint32_t>())); break;
        case Float64: value.Emplace<double>(std::bit_cast<double>(Read<std::uint64_t>())); break;
        case UInt8: value.Emplace<std::int32_t>(Read<std::uint8_t>()); break;
        // Unsigned numbers of 16 bits and more keep their own type, so a std::int32_t of 300,
        // which the Writer sends as UInt16, comes back as a std::uint16_t.
        case UInt16: value.Emplace<std::uint16_t>(Read<std::uint16_t>()); break;
        case UInt32: value.Emplace<std::uint32_t>(Read<std::uint32_t>()); break;
        case UInt64: value.Emplace<std::uint64_t>(Read<std::uint64_t>()); break;
        case Int8: value.Emplace<std::int32_t>(Read<std::int8_t>()); break;
        case Int16: value.Emplace<std::int32_t>(Read<std::int16_t>()); break;
        case Int32: value.Emplace<std::int32_t>(Read<std::int32_t>()); break;
        case Int64: value.Emplace<std::int64_t>(Read<std::int64_t>()); break;
        case Str8:
        case Str16:
        case Str32: value.Emplace<std::string>(ReadText(ReadTextLength(type))); break;
        case Array16: ReadArray(value, Read<std::uint16_t>()); break;
        case Array32: ReadArray(value, Read<std::uint32_t>()); break;
        case Map16: ReadMap(value, Read<std::uint16_t>()); break;
        case Map32: ReadMap(value, Read<std::uint32_t>()); break;
        default: Fail("MessagePack extension types are not supported");
        }
    }

    void ReadArray(QuorinValue& value, std::size_t count) {
        Enter(count);
        auto& list = value.Emplace<QuorinList>();
        list.reserve(count);
        for (; count > 0; --count) {
            // The element being read no longer counts as owed, since its own first byte is about
            // to be taken. For 92 91 01 02, the outer array owes 2 with 3 bytes left; the inner
            // one makes it 1 + 1 with 2 left, which just fits.
            --_itemsOwed;
            ReadValue(list.emplace_back());
        }
        // A throw leaves the depth raised, but it also ends the Reader.
        --_depth;
    }

    void ReadMap(QuorinValue& value, std::size_t count) {
        // An entry is two items, a key and a value.
        Enter(2 * count);
        auto& object = value.Emplace<QuorinObject>();
        object.Reserve(count);
        for (; count > 0; --count) {
            _itemsOwed -= 2;
            // The key may be a view of _validText, so its slot is looked up before ReadValue
            // decodes the value and perhaps overwrites that text.
            ReadValue(object[ReadText(ReadTextLength(Read<std::uint8_t>()))]);
        }
        --_depth;
    }

    /// Every item takes a byte at least. Counting those that the enclosing containers still owe keeps nested counts
    /// from each reserving memory for the same bytes.
    void Enter(std::size_t items) {
        _itemsOwed += items;
        if (_itemsOwed > Left()) {
            Fail("A MessagePack count exceeds the bytes left");
        }
        if (++_depth > Quorin::MaxNestingDepth) {
            Fail("The MessagePack value is nested too deeply");
        }
    }

    std::size_t ReadTextLength(std::uint8_t type) {
        if (type >= FixStr && type < Nil) {
            return type - FixStr;
        }
        switch (type) {
        case Str8: return Read<std::uint8_t>();
        case Str16: return Read<std::uint16_t>();
        case Str32: return Read<std::uint32_t>();
        default: Fail("A MessagePack key is not a string");
        }
    }

    /// Valid until the next text is read.
    std::string_view ReadText(std::size_t length) {
        const std::uint8_t* const bytes = Take(length);
        const std::string_view text(reinterpret_cast<const char*>(bytes), length);
        // ASCII is already valid UTF-8, so such text is viewed in the input without a copy.
        return IsAscii(bytes, length) ? text : Validate(text);
    }

    [[gnu::noinline]] std::string_view Validate(std::string_view text) { return _validText = Engine::ValidUtf8(text); }

    void ReadBinary(QuorinValue& value, std::size_t length) {
        const std::uint8_t* const bytes = Take(length);
        value.Emplace<Quorin::Bytes>(bytes, bytes + length);
    }

    template <std::integral T>
    T Read() {
        // BigEndian takes unsigned types only; the cast back restores the sign, so the Int16 bytes
        // ff 38 give 0xff38 and then -200.
        std::make_unsigned_t<T> bits = 0;
        std::memcpy(&bits, Take(sizeof bits), sizeof bits);
        return static_cast<T>(BigEndian(bits));
    }

    const std::uint8_t* Take(std::size_t count) {
        // Comparing counts avoids forming a pointer past the end for a huge length.
        if (count > Left()) {
            Fail("The MessagePack value is cut short");
        }
        return std::exchange(_next, _next + count);
    }

    std::size_t Left() const { return static_cast<std::size_t>(_end - _next); }

    const std::uint8_t* _next;
    const std::uint8_t* _end;
    std::size_t _itemsOwed = 0;
    int _depth = 0;
    std::string _validText;
};

} // namespace

QuorinValue MessagePackDeserializer::Parse(std::span<const std::uint8_t> bytes) {
    QuorinValue value;
    Reader(bytes).ReadValue(value);
    return value;
}

} // namespace Corvane::MessagePack
