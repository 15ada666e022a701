/*
 * Keeps the data folder and the packed folder in one global State, which Use fills and the other
 * functions read.
 */
#include "engine/storage/Folders.h"

#include "engine/core/Global.h"

#include <stdexcept>

namespace Engine::Folders {

namespace fs = std::filesystem;

namespace {

struct State {
    fs::path persistent;
    fs::path packed = Installation() / "packed";
};

} // namespace

const fs::path& Persistent() {
    const fs::path& folder = Global<State>().persistent;
    if (folder.empty()) {
        throw std::logic_error("There is no data folder without an application");
    }
    return folder;
}

fs::path Temporary() {
    return Persistent() / "temp";
}

const fs::path& Packed() {
    return Global<State>().packed;
}

fs::path Installation() {
    // Drops the program's name and then its folder: /opt/app/bin/tool gives /opt/app.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

void Use(const fs::path& persistent, const fs::path& packed) {
    State& state = Global<State>();
    // Made absolute so that a later change of working directory does not move it. An empty path
    // stays empty, which makes Persistent throw.
    state.persistent = persistent.empty() ? persistent : fs::absolute(persistent);
    if (!packed.empty()) {
        state.packed = fs::absolute(packed);
    }
}

} // namespace Engine::Folders
