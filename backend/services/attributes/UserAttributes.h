/*
 * Declares the player's attributes as members, each tied to a server key through the registry that
 * it is given. Server values reach them by key from the base class, and changes made by the game
 * go out through the attributes themselves.
 */
#pragma once

#include "backend/services/attributes/QuorinApiUserAttribute.h"
#include "backend/services/attributes/QuorinApiUserAttributes.h"

#include <string>

namespace Corvane::Quorin {

/// The player's profile as this game's backend keeps it. Each attribute is named and spelled as its key is.
class UserAttributes final : public QuorinApiUserAttributes {
public:
    explicit UserAttributes(AbstractQuorinApiService& service) : QuorinApiUserAttributes(service) {}

    // The base is built before these members, so its map exists when they are handed *this. Keys
    // must differ: a second attribute with the same key would take the first one's place, and the
    // first would get no more server values.
    QuorinApiUserAttribute<int> lastOpenedLevel{*this, "lastOpenedLevel"};
    QuorinApiUserAttribute<int> softCurrencyCount{*this, "softCurrencyCount"};
    QuorinApiUserAttribute<bool> hasPaid{*this, "hasPaid"};
    QuorinApiUserAttribute<int> completedLevelsForPrize{*this, "completedLevelsForPrize"};
    QuorinApiUserAttribute<int> rewardedID{*this, "rewardedID"};
    QuorinApiUserAttribute<std::string> facebook{*this, "facebook"};
    QuorinApiUserAttribute<std::string> equipedItems{*this, "equipedItems"};
    QuorinApiUserAttribute<std::string> items{*this, "items"};
    QuorinApiUserAttribute<int> regTS{*this, "regTS"};
    QuorinApiUserAttribute<int> levelsPerfectCount{*this, "levelsPerfectCount"};
    QuorinApiUserAttribute<int> gameTime{*this, "gameTime"};
    QuorinApiUserAttribute<int> adImpressions{*this, "adImpressions"};
    QuorinApiUserAttribute<int> coinsSpent{*this, "coinsSpent"};
    QuorinApiUserAttribute<int> dailyBonusReceivedTS{*this, "dailyBonusReceivedTS"};
    QuorinApiUserAttribute<int> dailyBonusDay{*this, "dailyBonusDay"};
    // A null from the server makes such a list absent instead of failing to convert.
    QuorinApiUserAttribute<AttributeList> premiumProgress{*this, "premiumProgress"};
    QuorinApiUserAttribute<AttributeList> premiumCompleted{*this, "premiumCompleted"};
    // Setting a read-only attribute changes the local copy and sends nothing.
    QuorinApiReadOnlyUserAttribute<int> _version{*this, "_version"};
    QuorinApiReadOnlyUserAttribute<int> _ts{*this, "_ts"};
};

} // namespace Corvane::Quorin
