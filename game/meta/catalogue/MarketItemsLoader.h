#pragma once

#include "game/meta/catalogue/MarketItem.h"

#include <optional>
#include <vector>

namespace Tamberlo::Game {

namespace MarketItemsLoader {

/// Reads the catalogue that came with the app. A missing or malformed file is logged and gives none.
std::optional<std::vector<MarketItem>> Load();

} // namespace MarketItemsLoader

} // namespace Tamberlo::Game
