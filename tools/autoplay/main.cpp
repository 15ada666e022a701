#include "engine/core/Program.h"
#include "engine/storage/Files.h"
#include "tools/autoplay/Script.h"

namespace {

int Play(int argc, char** argv) {
    if (const auto options = App::ParseCommandLine(App::Program::Autoplay, argc, argv)) {
        const Autoplay::Script script(Engine::Files::ReadOrThrow(options->script), options->script.string());
        Autoplay::Player player(*options);
        script.Play(player);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return Engine::RunProgram(argc, argv, Play);
}
