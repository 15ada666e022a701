/*
 * Describes a badge as a record and offers the request that fetches a list of them, so the generic
 * field reader can fill each one from the reply.
 */
#pragma once

#include "backend/services/api/QuorinApiModule.h"

#include <string>
#include <vector>

namespace Corvane::Quorin {

struct UserBadge {
    int id = 0;
    std::string stringID;
    int level = 0;
    int count = 0;
    int total = 0;
    float condValue = 0;

    // The keys are those of the message. A missing one reads as empty: an element with only id 7
    // and level 2 gets count 0 and an empty stringID.
    void Describe(RecordFields& fields) {
        fields("id", id)("stringID", stringID)("level", level)("count", count)("total", total)("condValue", condValue);
    }
};

/// The user's badges in their first form.
class QuorinApiModuleBadge final : public QuorinApiModule {
public:
    using QuorinApiModule::QuorinApiModule;
    using GetCallback = Callback<std::vector<UserBadge>>;

    bool Get(GetCallback callback);
};

} // namespace Corvane::Quorin
