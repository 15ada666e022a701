#include "server/backend/Wire.h"

#include "engine/net/LittleEndian.h"

#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace LocalServer {
namespace {

constexpr std::size_t MaxDepth = 256;
constexpr std::size_t MaxInflatedBytes = 64 << 20;

struct Sink {
    void write(const char* data, std::size_t size) { bytes.insert(bytes.end(), data, data + size); }

    Bytes bytes;
};

void PackText(msgpack::packer<Sink>& packer, const std::string& text) {
    packer.pack_str(text.size()).pack_str_body(text.data(), text.size());
}

void Pack(msgpack::packer<Sink>& packer, const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean: value.get<bool>() ? packer.pack_true() : packer.pack_false(); break;
    case Json::value_t::number_integer: packer.pack_int64(value.get<std::int64_t>()); break;
    case Json::value_t::number_unsigned: packer.pack_uint64(value.get<std::uint64_t>()); break;
    case Json::value_t::number_float: packer.pack_double(value.get<double>()); break;
    case Json::value_t::string: PackText(packer, value.get_ref<const std::string&>()); break;
    case Json::value_t::binary: {
        const auto& bytes = value.get_binary();
        packer.pack_bin(bytes.size()).pack_bin_body(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        break;
    }
    case Json::value_t::array:
        packer.pack_array(value.size());
        for (const Json& item : value) {
            Pack(packer, item);
        }
        break;
    case Json::value_t::object:
        packer.pack_map(value.size());
        for (const auto& [key, item] : value.items()) {
            PackText(packer, key);
            Pack(packer, item);
        }
        break;
    default: packer.pack_nil();
    }
}

Json ToJson(const msgpack::object& value) {
    const auto& via = value.via;
    switch (value.type) {
    case msgpack::type::NIL: return nullptr;
    case msgpack::type::BOOLEAN: return via.boolean;
    case msgpack::type::POSITIVE_INTEGER: return via.u64;
    case msgpack::type::NEGATIVE_INTEGER: return via.i64;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64: return via.f64;
    case msgpack::type::STR: return std::string(via.str.ptr, via.str.size);
    case msgpack::type::BIN: return Json::binary(Bytes(via.bin.ptr, via.bin.ptr + via.bin.size));
    case msgpack::type::ARRAY: {
        Json list = Json::array();
        for (const msgpack::object& item : std::span(via.array.ptr, via.array.size)) {
            list.push_back(ToJson(item));
        }
        return list;
    }
    case msgpack::type::MAP: {
        Json map = Json::object();
        for (const auto& [key, item] : std::span(via.map.ptr, via.map.size)) {
            map[ToJson(key).get<std::string>()] = ToJson(item);
        }
        return map;
    }
    default: throw std::runtime_error("unsupported MessagePack type");
    }
}

/// Runs zlib's `step` over all of the input.
Bytes Pump(z_stream& stream, ByteView input, int (*step)(z_stream*, int), int (*end)(z_stream*)) {
    const std::unique_ptr<z_stream, decltype(end)> cleanUp(&stream, end);
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = input.size();
    Bytes output;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        std::array<std::uint8_t, 16384> block;
        stream.next_out = block.data();
        stream.avail_out = block.size();
        result = step(&stream, Z_FINISH);
        const bool wantsRoom = (result == Z_OK || result == Z_BUF_ERROR) && stream.avail_out == 0;
        if ((result != Z_STREAM_END && !wantsRoom) || output.size() > MaxInflatedBytes) {
            throw std::runtime_error("bad DEFLATE stream");
        }
        output.insert(output.end(), block.data(), stream.next_out);
    }
    return output;
}

} // namespace

Bytes EncodeMessagePack(const Json& value) {
    Sink sink;
    msgpack::packer packer(sink);
    Pack(packer, value);
    return std::move(sink.bytes);
}

Json DecodeMessagePack(ByteView bytes) {
    const std::size_t size = bytes.size();
    const msgpack::unpack_limit limit(size, size, size, size, size, MaxDepth);
    std::size_t end = 0;
    const auto handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), size, end, nullptr, nullptr, limit);
    if (end != size) {
        throw std::runtime_error("bytes after the MessagePack value");
    }
    return ToJson(handle.get());
}

Bytes Deflate(ByteView bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    return Pump(stream, bytes, deflate, deflateEnd);
}

Bytes Inflate(ByteView bytes) {
    z_stream stream{};
    inflateInit2(&stream, -MAX_WBITS);
    return Pump(stream, bytes, inflate, inflateEnd);
}

std::vector<ByteView> SplitBatch(ByteView batch) {
    constexpr std::size_t LengthSize = 3;
    std::vector<ByteView> items;
    while (!batch.empty()) {
        const std::size_t length = batch.size() < LengthSize ? 0 : Engine::ReadLittleEndian(batch.first(LengthSize));
        if (length == 0 || length > batch.size() - LengthSize) {
            throw std::runtime_error("bad length of a batch item");
        }
        items.push_back(batch.subspan(LengthSize, length));
        batch = batch.subspan(LengthSize + length);
    }
    return items;
}

} // namespace LocalServer
