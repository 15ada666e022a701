#include "engine/core/Program.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <csignal>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {

int RunProgram(int argc, char** argv, int (*body)(int argc, char** argv)) {
    // A peer that hangs up is an error of that one write.
    std::signal(SIGPIPE, SIG_IGN);
#ifdef __GLIBC__
    // Nearly everything is allocated on the main thread. A heap for each helper thread would keep what it once held,
    // such as a band of a picture, long after it is freed.
    mallopt(M_ARENA_MAX, 1);
#endif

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
