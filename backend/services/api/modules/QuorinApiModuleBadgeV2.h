#pragma once

#include "backend/services/api/QuorinApiModule.h"

#include <string>
#include <vector>

namespace Corvane::Quorin {

struct UserBadgeV2 {
    int id = 0;
    std::string stringID;
    int level = 0;
    int progress = 0;

    void Describe(RecordFields& fields) {
        fields("id", id)("stringID", stringID)("level", level)("progress", progress);
    }
};

/// The user's badges, whose changes the server pushes. BadgesManager keeps a mirror of them.
class QuorinApiModuleBadgeV2 final : public QuorinApiModule {
public:
    explicit QuorinApiModuleBadgeV2(AbstractQuorinApiService& service);
    using GetCallback = Callback<std::vector<UserBadgeV2>>;

    /// The badge's id and level.
    Engine::Event<int, int> Level;
    /// The badge's id, level and progress.
    Engine::Event<int, int, int> Progress;

    bool Get(GetCallback callback);
};

} // namespace Corvane::Quorin
