#include "engine/core/Program.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

int Serve(int argc, char** argv) {
    LocalServer::ServerOptions options;
    CLI::App line("The backend and content host of Lomberry 2, on loopback. For development and tests only.");
    line.add_option("--data-dir", options.dataFolder, "Where the server keeps its data, and writes settings.json")
        ->type_name("DIR")
        ->required();
    line.add_option("--only", options.onlyTransport, "Close the other two backend transports")
        ->check(CLI::IsMember({"kcp", "websocket", "http"}));
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return line.exit(request);
    }

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    const LocalServer::Server server(options);
    std::cout << "ready\n" << std::flush;
    int received = 0;
    return sigwait(&quitSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    return Engine::RunProgram(argc, argv, Serve);
}
