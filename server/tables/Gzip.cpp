#include "server/tables/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>

namespace LocalServer {

std::string Gzip(std::string_view content) {
    constexpr int GzipWindowBits = MAX_WBITS + 16;
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(content.data()),
                    .avail_in = static_cast<uInt>(content.size())};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::string file(deflateBound(&stream, content.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(file.data());
    stream.avail_out = static_cast<uInt>(file.size());
    const int status = deflate(&stream, Z_FINISH);
    file.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw std::runtime_error("Cannot compress a table");
    }
    return file;
}

} // namespace LocalServer
