/*
 * Copies the profile between the game's plain record and the server's attribute objects. Tables
 * that pair a record field with an attribute drive both directions, so a row added to one is read
 * and written alike. The payer flag is handled by hand, and two quest counters are worked out on
 * reading.
 */
#include "game/services/profile/RemoteProfile.h"

#include "backend/services/attributes/UserAttributes.h"
#include "game/core/IntList.h"
#include "game/meta/catalogue/Market.h"

#include <algorithm>

namespace Tamberlo::Game::RemoteProfile {

using Corvane::Quorin::AttributeList;
using Corvane::Quorin::UserAttributes;

namespace {

// `Value` differs from `Field` where the server holds another type than the record, as with lists
// kept as text.
template <class Field, class Value = Field>
struct Link {
    Field UserData::* field;
    Corvane::Quorin::QuorinApiUserAttribute<Value> UserAttributes::* attribute;
};

constexpr Link<int> Numbers[] = {
    {&UserData::regTS, &UserAttributes::regTS},
    {&UserData::softCurrency, &UserAttributes::softCurrencyCount},
    {&UserData::lastOpenedLevel, &UserAttributes::lastOpenedLevel},
    {&UserData::rewardedID, &UserAttributes::rewardedID},
    {&UserData::completedLevelsForPrize, &UserAttributes::completedLevelsForPrize},
    {&UserData::dailyBonusDay, &UserAttributes::dailyBonusDay},
    {&UserData::dailyBonusReceivedTS, &UserAttributes::dailyBonusReceivedTS},
    {&UserData::specialQuest1Value, &UserAttributes::levelsPerfectCount},
    {&UserData::specialQuest4Value, &UserAttributes::gameTime},
    {&UserData::specialQuest5Value, &UserAttributes::adImpressions},
    {&UserData::specialQuest6Value, &UserAttributes::coinsSpent},
};

constexpr Link<UserData::List, std::string> ListsAsText[] = {
    {&UserData::items, &UserAttributes::items},
    {&UserData::equippedItems, &UserAttributes::equipedItems},
};

constexpr Link<UserData::List, AttributeList> Lists[] = {
    {&UserData::premiumCompleted, &UserAttributes::premiumCompleted},
    {&UserData::premiumProgress, &UserAttributes::premiumProgress},
};

} // namespace

UserData Read(int userId, const UserAttributes& attributes) {
    // The user's id is not read from the attributes, so the caller has to supply the one they
    // belong to.
    UserData data{.isValid = true, .userId = userId, .hasPaid = attributes.hasPaid.Value()};
    for (const auto& [field, attribute] : Numbers) {
        data.*field = (attributes.*attribute).Value();
    }
    for (const auto& [field, attribute] : ListsAsText) {
        data.*field = ParseIntList((attributes.*attribute).Value());
    }
    for (const auto& [field, attribute] : Lists) {
        data.*field = (attributes.*attribute).Value();
    }
    // These two quests count what the profile already tells.
    data.specialQuest2Value = data.items ? static_cast<int>(data.items->size()) - Market::DEFAULT_ITEMS_COUNT : 0;
    // A last opened level of 5 gives 4; a negative level counts as 0.
    data.specialQuest3Value = std::max(data.lastOpenedLevel, 0) - 1;
    return data;
}

// Quests 2 and 3 are left out, because `Read` works them out again from the items and the level.
void Write(const UserData& data, UserAttributes& attributes) {
    attributes.hasPaid.SetValue(data.hasPaid);
    for (const auto& [field, attribute] : Numbers) {
        (attributes.*attribute).SetValue(data.*field);
    }
    for (const auto& [field, attribute] : ListsAsText) {
        // An absent list cannot be turned into text, so it is skipped; an empty one is present and
        // is still written.
        if (data.*field) {
            (attributes.*attribute).SetValue(ToJsonText(*(data.*field)));
        }
    }
    for (const auto& [field, attribute] : Lists) {
        if (data.*field) {
            (attributes.*attribute).SetValue(data.*field);
        }
    }
}

} // namespace Tamberlo::Game::RemoteProfile
