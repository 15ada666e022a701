/*
 * Encodes a QuorinObject as MessagePack, or copies raw bytes, into the serializer's reusable
 * buffer from a given position on. Each call makes a Writer, a visitor whose overloads match the
 * stored types; containers write their count and then pass each item to WriteValue, which comes
 * back to the same rules. Every write takes its room through Claim, which may let Grow move the
 * buffer, so a pointer from one Claim must not be used after the next.
 */
#include "backend/client/messagepack/MessagePackSerializer.h"

#include "backend/client/messagepack/MessagePackFormat.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Corvane::MessagePack {

using Quorin::Bytes;
using Quorin::QuorinList;
using Quorin::QuorinObject;
using Quorin::QuorinValue;

namespace {

/// Writes values at a moving position of a buffer. Each value makes room for itself first.
class Writer {
public:
    // Growing by nothing sets the pointers and makes sure that the bytes before the position
    // exist.
    Writer(Bytes& buffer, std::size_t position) : _buffer(buffer) { Grow(position, 0); }

    std::span<std::uint8_t> Written() const { return {_buffer.data(), _next}; }

    void operator()(std::monostate) { WriteByte(Nil); }
    void operator()(bool flag) { WriteByte(flag ? True : False); }
    void operator()(float number) { WriteNumber(Float32, std::bit_cast<std::uint32_t>(number)); }
    void operator()(double number) { WriteNumber(Float64, std::bit_cast<std::uint64_t>(number)); }
    // Kept apart because WriteInteger takes a std::int64_t, where a value above its maximum would
    // turn negative. It always uses nine bytes, even for 5.
    void operator()(std::uint64_t number) { WriteNumber(UInt64, number); }
    void operator()(std::integral auto number) { WriteInteger(number); }

    void operator()(const std::string& text) {
        // The fix form has five bits for the length, so 5 bytes of text begin with 0xa0 | 5 =
        // 0xa5, and 32 need Str8.
        if (text.size() < 32) {
            WriteByte(FixStr | text.size());
        } else {
            WriteLength(text.size(), Str8, Str16, Str32);
        }
        WriteRaw(text.data(), text.size());
    }

    void operator()(const Bytes& bytes) {
        // Bytes have no fix form, so an empty array still takes two bytes, c4 00.
        WriteLength(bytes.size(), Bin8, Bin16, Bin32);
        WriteRaw(bytes.data(), bytes.size());
    }

    void operator()(const QuorinList& list) {
        WriteCount(list.size(), FixArray, Array16, Array32);
        for (const QuorinValue& item : list) {
            WriteValue(item);
        }
    }

    void operator()(const QuorinObject& object) {
        WriteCount(object.size(), FixMap, Map16, Map32);
        for (const auto& [key, value] : object) {
            (*this)(key);
            WriteValue(value);
        }
    }

    void WriteRaw(const void* bytes, std::size_t count) {
        // Claim may reallocate the buffer before the copy starts, so the source must not lie in
        // it.
        std::copy_n(static_cast<const std::uint8_t*>(bytes), count, Claim(count));
    }

private:
    void WriteValue(const QuorinValue& value) {
        // Most values are of these two kinds; testing for them first saves the jump through the variant's table.
        if (const auto* text = value.As<std::string>()) {
            (*this)(*text);
        } else if (const auto* number = value.As<std::int32_t>()) {
            WriteInteger(*number);
        } else {
            value.Visit(*this);
        }
    }

    // Picks the shortest form: 5 is 05, -1 is ff, 200 is cc c8, -100 is d0 9c and -200 is d1 ff
    // 38. Positive numbers use the unsigned types, which reach twice as far; those above the
    // 32-bit unsigned range go out as Int64.
    void WriteInteger(std::int64_t number) {
        if (number >= -32 && number < 128) {
            WriteByte(static_cast<std::uint8_t>(number));
        } else if (number > 0 ? std::in_range<std::uint8_t>(number) : std::in_range<std::int8_t>(number)) {
            WriteNumber(number > 0 ? UInt8 : Int8, static_cast<std::uint8_t>(number));
        } else if (number > 0 ? std::in_range<std::uint16_t>(number) : std::in_range<std::int16_t>(number)) {
            WriteNumber(number > 0 ? UInt16 : Int16, static_cast<std::uint16_t>(number));
        } else if (number > 0 ? std::in_range<std::uint32_t>(number) : std::in_range<std::int32_t>(number)) {
            WriteNumber(number > 0 ? UInt32 : Int32, static_cast<std::uint32_t>(number));
        } else {
            WriteNumber(Int64, static_cast<std::uint64_t>(number));
        }
    }

    void WriteLength(std::size_t length, TypeByte type8, TypeByte type16, TypeByte type32) {
        if (length <= UINT8_MAX) {
            WriteNumber(type8, static_cast<std::uint8_t>(length));
        } else {
            WriteWideSize(length, type16, type32);
        }
    }

    void WriteCount(std::size_t count, TypeByte fixType, TypeByte type16, TypeByte type32) {
        if (count < 16) {
            WriteByte(fixType | count);
        } else {
            WriteWideSize(count, type16, type32);
        }
    }

    void WriteWideSize(std::size_t size, TypeByte type16, TypeByte type32) {
        if (size <= UINT16_MAX) {
            WriteNumber(type16, static_cast<std::uint16_t>(size));
        } else {
            WriteNumber(type32, static_cast<std::uint32_t>(size));
        }
    }

    void WriteNumber(TypeByte type, std::unsigned_integral auto bits) {
        std::uint8_t* const out = Claim(1 + sizeof bits);
        bits = BigEndian(bits);
        *out = type;
        // The number starts one byte after the type and may be unaligned, hence memcpy.
        std::memcpy(out + 1, &bits, sizeof bits);
    }

    void WriteByte(std::size_t byte) { *Claim(1) = static_cast<std::uint8_t>(byte); }

    std::uint8_t* Claim(std::size_t count) {
        if (count > static_cast<std::size_t>(_end - _next)) [[unlikely]] {
            Grow(Written().size(), count);
        }
        return std::exchange(_next, _next + count);
    }

    [[gnu::noinline]] void Grow(std::size_t position, std::size_t additional) {
        if (position + additional > _buffer.size()) {
            // Doubling keeps regrowth rare, and the exact need wins when it is larger: 16 bytes
            // with 10 used and 10 more wanted become 32, while an empty buffer gets just what is
            // asked.
            _buffer.resize(std::max(position + additional, 2 * _buffer.size()));
        }
        _next = _buffer.data() + position;
        _end = _buffer.data() + _buffer.size();
    }

    Bytes& _buffer;
    std::uint8_t* _next = nullptr;
    std::uint8_t* _end = nullptr;
};

} // namespace

std::span<std::uint8_t> MessagePackSerializer::Serialize(std::size_t position, const QuorinObject& data) {
    Writer writer(_buffer, position);
    writer(data);
    return writer.Written();
}

std::span<std::uint8_t> MessagePackSerializer::CopyBytes(std::size_t position, std::span<const std::uint8_t> bytes) {
    Writer writer(_buffer, position);
    writer.WriteRaw(bytes.data(), bytes.size());
    return writer.Written();
}

} // namespace Corvane::MessagePack
