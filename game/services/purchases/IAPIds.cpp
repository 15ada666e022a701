/*
 * Finds a product's dollar price by walking the fallback table until a row has the same id.
 */
#include "game/services/purchases/IAPIds.h"

#include <stdexcept>
#include <string>

namespace Tamberlo::Game {

double IAPIds::GetPrice(std::string_view sku) {
    for (const auto& [id, price] : UsdPrices) {
        if (id == sku) {
            return price;
        }
    }
    throw std::logic_error(std::string("Price not added - ").append(sku));
}

} // namespace Tamberlo::Game
