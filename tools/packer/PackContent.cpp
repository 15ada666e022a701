#include "tools/packer/PackContent.h"

#include <string_view>

namespace Packer {

Package PackContent(const Engine::FileSet& content) {
    constexpr std::string_view Served = "served/";
    Package package;
    for (const auto& [path, bytes] : content) {
        if (path.starts_with(Served)) {
            package.AddServedFile(path.substr(Served.size()), bytes);
        } else if (!path.ends_with(".md")) {
            package.AddPackedFile(path, bytes);
        }
    }
    return package;
}

} // namespace Packer
