#pragma once

#include "game/core/MonoSingleton.h"

#include <string>

namespace Tamberlo::Game {

/// The offer: a bundle of coins, skins and furniture sold in the store. It says when the offer may be shown, and grants
/// it once it is paid for.
class OfferController : public MonoSingleton<OfferController> {
public:
    static constexpr int OFFER_REWARD = 8000;

    static bool IsOfferAllowed();

protected:
    void InitSingleton() override;

private:
    void OnPurchaseSucceed(const std::string& location);
};

} // namespace Tamberlo::Game
