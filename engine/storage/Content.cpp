/*
 * Looks up content files by path, asking the mounted sources first and the packed folder only when
 * none of them has the path. SourceOf makes that choice for Exists, Read and IsMounted alike, so
 * they agree on where a file comes from.
 */
#include "engine/storage/Content.h"

#include "engine/core/Global.h"
#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <algorithm>
#include <vector>

namespace Engine::Content {

namespace {

struct Mounts {
    std::vector<const ContentSource*> sources;
};

// Walks the list backwards, so when two sources contain "scenes/A.json" the one mounted last
// supplies it.
const ContentSource* SourceOf(std::string_view path) {
    const auto& sources = Global<Mounts>().sources;
    const auto found =
        std::find_if(sources.rbegin(), sources.rend(), [path](const auto* source) { return source->Contains(path); });
    return found == sources.rend() ? nullptr : *found;
}

} // namespace

bool Exists(std::string_view path) {
    return IsMounted(path) || (Files::StaysInside(path) && Files::Exists(Folders::Packed() / path));
}

std::optional<std::string> Read(std::string_view path) {
    if (const ContentSource* source = SourceOf(path)) {
        // The source's answer is final: if its Read gives nothing, the packed folder is not tried.
        return source->Read(path);
    }
    // A path that StaysInside refuses counts as a missing file.
    return Files::StaysInside(path) ? Files::Read(Folders::Packed() / path) : std::nullopt;
}

std::string ReadOrThrow(std::string_view path) {
    auto content = Read(path);
    if (!content) {
        throw DataError(path, "", "there is no such file");
    }
    return std::move(*content);
}

bool IsMounted(std::string_view path) {
    return SourceOf(path) != nullptr;
}

// Only the address is kept, so the source must outlive its mount.
void Mount(const ContentSource& source) {
    Global<Mounts>().sources.push_back(&source);
}

void Unmount(const ContentSource& source) {
    // Removes every entry of this source, even if it was mounted more than once.
    std::erase(Global<Mounts>().sources, &source);
}

} // namespace Engine::Content
