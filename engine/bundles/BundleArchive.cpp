/*
 * Packs a set of files into a zip archive in memory and unpacks one again, through libzip. Both
 * directions wrap bytes in a reference-counted source and open an archive on it, and the
 * unique_ptr deleters release what is still held when a BundleError is thrown midway. Packing adds
 * the entries in the map's sorted order with a fixed date and compression level, closes the
 * archive and reads the result back from the source. Unpacking checks the entry count, then the
 * name and size of each entry before its content is read.
 */
#include "engine/bundles/BundleArchive.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <tuple>

namespace Engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

constexpr zip_int64_t MaxEntries = 4096;
constexpr zip_uint16_t FirstDosDate = (1 << 5) | 1; // 1 January 1980
constexpr zip_uint32_t CompressionLevel = 6;

// The 0 tells libzip not to free the buffer. The source only points at `bytes`, so they must
// outlive it and the archive that uses it.
Source SourceOf(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) {
        throw std::bad_alloc();
    }
    return source;
}

// When opening fails, libzip leaves the reference with the caller, so `source` still frees it.
Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive) {
        throw BundleError("not a whole zip archive");
    }
    zip_source_keep(source.get()); // The archive has taken over the caller's reference.
    return archive;
}

void AddEntry(zip_t* archive, const std::string& name, std::string_view bytes) {
    if (!Files::StaysInside(name)) {
        throw BundleError(fmt::format("the name \"{}\" leaves the bundle", name));
    }
    Source source = SourceOf(bytes);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        throw BundleError(fmt::format("cannot add {}: {}", name, zip_strerror(archive)));
    }
    std::ignore = source.release(); // The archive owns it now.
    // With the current time here, packing the same files twice would give different bytes.
    zip_file_set_dostime(archive, index, 0, FirstDosDate, 0);
    zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, CompressionLevel);
}

std::string ReadAll(const Source& source) {
    zip_stat_t stat;
    if (zip_source_stat(source.get(), &stat) < 0 || zip_source_open(source.get()) < 0) {
        throw BundleError("cannot read the new archive back");
    }
    std::string bytes(stat.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

// Claims stat.size bytes before anything is unpacked, so the caller must have bounded that size
// first.
std::string ReadEntry(zip_t* archive, const zip_stat_t& stat) {
    const Entry entry(zip_fopen_index(archive, stat.index, 0), zip_fclose);
    std::string bytes(stat.size, '\0');
    // Reading past the stated size is what makes libzip compare the checksum, and it exposes a size that lies.
    char beyond = 0;
    if (!entry || zip_fread(entry.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(entry.get(), &beyond, 1) != 0) {
        throw BundleError(fmt::format("{} is damaged", stat.name));
    }
    return bytes;
}

} // namespace

std::string ZipBundle(const FileSet& files) {
    if (files.empty()) {
        throw BundleError("a bundle needs at least one file");
    }
    // This handle keeps a reference of its own, so the written bytes can still be read after
    // zip_close has freed the archive.
    const Source output = SourceOf({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : files) {
        AddEntry(archive.get(), name, bytes);
    }
    // The entries are read and compressed only now, so the strings in `files` must last until
    // here. On failure the archive still exists, which keeps its error text readable.
    if (zip_close(archive.get()) < 0) {
        throw BundleError(zip_strerror(archive.get()));
    }
    std::ignore = archive.release(); // Closing has freed it.
    return ReadAll(output);
}

FileSet UnzipBundle(std::string_view archive) {
    const Source input = SourceOf(archive);
    const Archive zip = Open(input, ZIP_RDONLY | ZIP_CHECKCONS);
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 1 || count > MaxEntries) {
        throw BundleError(fmt::format("the archive has {} entries", count));
    }

    FileSet files;
    std::size_t room = MaxBundleSize;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(zip.get(), index, 0, &stat) < 0) {
            throw BundleError(zip_strerror(zip.get()));
        }
        if (!Files::StaysInside(stat.name)) {
            throw BundleError(fmt::format("the name \"{}\" leaves the bundle", stat.name));
        }
        // Comparing with what is left avoids a sum that could overflow. Of 32 MiB, a first entry
        // of 20 MiB leaves 12, so a second of 13 is refused before memory is claimed for it.
        if (stat.size > room) {
            throw BundleError(fmt::format("the archive unzips to more than {} bytes", MaxBundleSize));
        }
        room -= stat.size;
        files.emplace(stat.name, ReadEntry(zip.get(), stat));
    }
    return files;
}

} // namespace Engine
