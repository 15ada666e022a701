#pragma once

#include "game/core/Currency.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/UserData.h"
#include "game/meta/inventory/VisualItems.h"
#include "tests/game/GameTest.h"

#include <string>

namespace Tamberlo::Game {

/// A player at level 20, who has every meta feature.
class MetaTest : public Testing::GameTest {
protected:
    MetaTest() { SetProgress(20); }

    static int Coins() { return Currency::Instance().Count(); }
    static bool Owns(int item) { return VisualItems::Instance().IsItemBought(item); }
    static bool Wears(int item) { return VisualItems::Instance().IsItemEquiped(item); }

    /// The server's profile of that player, before any meta feature was used.
    static UserData Profile() { return {.isValid = true, .lastOpenedLevel = 20, .rewardedID = 1}; }

    void Receive(const UserData& profile) {
        Bus().OnUserDataUpdated.Send(profile);
        Step(2);
    }

    void Relaunch() {
        Restart();
        LaunchIntoLobby();
    }
};

} // namespace Tamberlo::Game
