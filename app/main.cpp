/*
 * Plays the game until it quits, or returns 0 at once when the command line gives no options.
 */
#include "app/Game.h"
#include "engine/core/Program.h"

int main(int argc, char** argv) {
    return Engine::RunProgram(argc, argv, [](int count, char** arguments) {
        if (const auto options = App::ParseCommandLine(App::Program::Game, count, arguments)) {
            App::Game(*options).Run();
        }
        return 0;
    });
}
