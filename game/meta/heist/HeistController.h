#pragma once

#include "engine/core/Time.h"
#include "game/core/MonoSingleton.h"

#include <array>

namespace Tamberlo::Game {

enum class HeistPrizeType { Item, Money };

struct HeistPrize {
    HeistPrizeType type = HeistPrizeType::Money;
    /// An item id or a number of coins.
    int value = 0;

    bool operator==(const HeistPrize&) const = default;
};

/// The heist: a countdown, at whose end three hidden prizes wait. It keeps the countdown, and draws and grants the
/// prizes.
class HeistController : public MonoSingleton<HeistController> {
public:
    using Prizes = std::array<HeistPrize, 3>;

    /// The heist is on, and the player has passed its level.
    static bool IsUnlocked();
    static void ReceivePrize(HeistPrize prize);

    void Start() override;

    /// Reads the stored state, and starts the countdown when none has ever run.
    void Init();
    void RestartTimer();
    /// When the heist opens, in Unix seconds; 0 when no countdown has started.
    int HeistPreviousTS() const { return _heistPreviousTS; }
    Engine::Seconds TimeLeft() const;
    /// Less than a whole second is left.
    bool IsAvailable() const { return TimeLeft() < std::chrono::seconds(1); }

    /// The player has never taken a heist.
    bool HeistFirstOpen() const { return _heistFirstOpen; }
    void EndFirstOpen();

    /// Gives the same prizes until a heist has been taken. In the first heist all three are one prize.
    Prizes GeneratePrizes();
    int GetNextMoneyReward();
    int HeistRewardMoneyID() const { return _heistRewardMoneyID; }
    /// Moves on past the drawn prizes and restarts the countdown.
    void FinishHeist();
    /// Stores what `FinishHeist` will, and changes nothing else yet: once a prize is granted, the next start must not
    /// offer the same heist again, even if the game is killed before the heist is taken.
    void StoreAsTaken() const;

protected:
    void InitSingleton() override;

private:
    static int NewEndTime();
    void InitIfUnlocked();
    HeistPrize NextMoneyPrize() { return {HeistPrizeType::Money, GetNextMoneyReward()}; }

    int _heistPreviousTS = 0;
    /// The entry of the coin table that was drawn last.
    int _heistRewardMoneyID = 0;
    bool _heistFirstOpen = false;
};

} // namespace Tamberlo::Game
