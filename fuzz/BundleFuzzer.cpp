// Any input is either refused or unzips to files that stay inside the bundle and survive being zipped again.
//
// An input that starts like a zip archive is one. Mutations rarely get past its checksums, so any other input
// describes the entries of an archive that is built here, checksums right: a run of records of a method byte (odd
// for deflated), a name length byte, the name, a content length byte and the content.

#include "engine/bundles/BundleArchive.h"
#include "engine/net/LittleEndian.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Deflate(std::span<const std::uint8_t> content) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    Bytes deflated(deflateBound(&stream, content.size()));
    stream.next_in = const_cast<std::uint8_t*>(content.data());
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = deflated.data();
    stream.avail_out = static_cast<uInt>(deflated.size());
    deflate(&stream, Z_FINISH);
    deflated.resize(stream.total_out);
    deflateEnd(&stream);
    return deflated;
}

std::string BuildArchive(std::span<const std::uint8_t> input) {
    Bytes archive;
    Bytes directory;
    std::size_t entries = 0;
    const auto take = [&input](std::size_t wanted) {
        const auto part = input.first(std::min(wanted, input.size()));
        input = input.subspan(part.size());
        return part;
    };
    while (input.size() >= 3) {
        const bool deflated = take(1)[0] % 2 == 1;
        const auto name = take(take(1)[0]);
        const auto content = input.empty() ? input : take(take(1)[0]);
        const Bytes stored = deflated ? Deflate(content) : Bytes(content.begin(), content.end());
        const auto crc = crc32(0, content.data(), static_cast<uInt>(content.size()));
        const std::size_t offset = archive.size();

        // What a local header and a directory entry share, from the method to the name's length.
        Bytes shared;
        Engine::AppendLittleEndian(shared, deflated ? 8 : 0, 2);
        Engine::AppendLittleEndian(shared, 0, 2);          // time
        Engine::AppendLittleEndian(shared, 1 << 5 | 1, 2); // 1 January 1980
        Engine::AppendLittleEndian(shared, crc, 4);
        Engine::AppendLittleEndian(shared, stored.size(), 4);
        Engine::AppendLittleEndian(shared, content.size(), 4);
        Engine::AppendLittleEndian(shared, name.size(), 2);
        Engine::AppendLittleEndian(shared, 0, 2); // extra field

        Engine::AppendLittleEndian(archive, 0x04034b50, 4);
        Engine::AppendLittleEndian(archive, 20, 2); // version needed
        Engine::AppendLittleEndian(archive, 0, 2);  // flags
        archive.insert(archive.end(), shared.begin(), shared.end());
        archive.insert(archive.end(), name.begin(), name.end());
        archive.insert(archive.end(), stored.begin(), stored.end());

        Engine::AppendLittleEndian(directory, 0x02014b50, 4);
        Engine::AppendLittleEndian(directory, 20, 2); // version made by
        Engine::AppendLittleEndian(directory, 20, 2); // version needed
        Engine::AppendLittleEndian(directory, 0, 2);  // flags
        directory.insert(directory.end(), shared.begin(), shared.end());
        for (const std::size_t width : {2, 2, 2, 4}) { // comment, disk, internal and external attributes
            Engine::AppendLittleEndian(directory, 0, width);
        }
        Engine::AppendLittleEndian(directory, offset, 4);
        directory.insert(directory.end(), name.begin(), name.end());
        ++entries;
    }
    const std::size_t directoryOffset = archive.size();
    archive.insert(archive.end(), directory.begin(), directory.end());
    Engine::AppendLittleEndian(archive, 0x06054b50, 4);
    Engine::AppendLittleEndian(archive, 0, 2 + 2); // disks
    Engine::AppendLittleEndian(archive, entries, 2);
    Engine::AppendLittleEndian(archive, entries, 2);
    Engine::AppendLittleEndian(archive, directory.size(), 4);
    Engine::AppendLittleEndian(archive, directoryOffset, 4);
    Engine::AppendLittleEndian(archive, 0, 2); // comment
    return {archive.begin(), archive.end()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Engine::FileSet files;
    try {
        files = Engine::UnzipBundle(input.starts_with("PK") ? std::string(input) : BuildArchive({data, size}));
    } catch (const Engine::BundleError&) {
        return 0;
    }
    for (const auto& [name, bytes] : files) {
        if (!(std::filesystem::path("/bundle") / name).lexically_normal().string().starts_with("/bundle/")) {
            std::abort();
        }
    }
    if (Engine::UnzipBundle(Engine::ZipBundle(files)) != files) {
        std::abort();
    }
    return 0;
}
