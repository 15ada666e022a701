#include "engine/core/Program.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <csignal>
#include <cstdlib>

namespace Engine {

int RunProgram(int argc, char** argv, int (*body)(int argc, char** argv)) {
    // A peer that hangs up is an error of that one write.
    std::signal(SIGPIPE, SIG_IGN);

    int exitCode = EXIT_FAILURE;
    try {
        exitCode = body(argc, argv);
    } catch (...) {
        fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(),
                   DescribeException(std::current_exception()));
    }
    DestroyGlobals();
    return exitCode;
}

} // namespace Engine
