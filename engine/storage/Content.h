#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A set of content files, such as a loaded bundle.
class ContentSource {
public:
    virtual ~ContentSource() = default;

    virtual bool Contains(std::string_view path) const = 0;
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
};

/// Finds a content file by its path under content/: in the mounted sources, latest first, then in the packed folder.
/// For the main thread.
namespace Content {

bool Exists(std::string_view path);
std::optional<std::string> Read(std::string_view path);

/// Throws a DataError when there is no such file.
std::string ReadOrThrow(std::string_view path);

/// Whether the file comes from a mounted source.
bool IsMounted(std::string_view path);

void Mount(const ContentSource& source);
void Unmount(const ContentSource& source);

} // namespace Content

} // namespace Engine
