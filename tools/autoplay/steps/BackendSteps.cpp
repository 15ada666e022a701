// The steps that follow the game's connection to the backend.

#include "game/services/profile/Server.h"
#include "tools/autoplay/Step.h"

namespace Autoplay {

namespace {

bool IsOnline() {
    const auto* server = Tamberlo::Game::Server::Existing();
    return server && server->HasUserAttributes();
}

const StepTable Steps = {
    {"wait online", [](Player& player, const Arguments&) { player.RunUntil(IsOnline, "login"); }},
    {"wait offline",
     [](Player& player, const Arguments&) { player.RunUntil([] { return !IsOnline(); }, "end of the connection"); }},
};

} // namespace

} // namespace Autoplay
