#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Tamberlo::Game {

/// The products that the game sells in the store.
namespace IAPIds {

inline constexpr char DISABLE_ADS_SKU[] = "lomberry2_disableads";
inline constexpr char ADS_SUBSCRIPTION[] = "lomberry2_disableads_subw";
inline constexpr char DISCOUNTED_OFFER_SKU[] = "lomberry2_offer0";
inline constexpr char FULL_PRICE_OFFER_SKU[] = "lomberry2_offer1";

/// What is shown until the store has named its own prices.
inline constexpr std::array<std::pair<std::string_view, double>, 4> UsdPrices = {{
    {DISABLE_ADS_SKU, 4.99},
    {ADS_SUBSCRIPTION, 4.99},
    {DISCOUNTED_OFFER_SKU, 5.99},
    {FULL_PRICE_OFFER_SKU, 7.99},
}};

/// In US dollars. Throws for an unknown product.
double GetPrice(std::string_view sku);

} // namespace IAPIds

} // namespace Tamberlo::Game
