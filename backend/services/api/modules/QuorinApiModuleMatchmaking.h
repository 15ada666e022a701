#pragma once

#include "backend/services/api/QuorinApiModule.h"

#include <string>
#include <vector>

namespace Corvane::Quorin {

/// The queue of users who look for a room.
class QuorinApiModuleMatchmaking final : public QuorinApiModule {
public:
    explicit QuorinApiModuleMatchmaking(AbstractQuorinApiService& service);
    using AddCallback = Callback<>;
    using RemoveCallback = Callback<>;

    /// The error code, the id of the room that was found and its users.
    Engine::Event<const std::string&, int, const std::vector<QuorinObject>&> Start;

    bool Add(const std::string& typeID, AddCallback callback = nullptr);
    bool Remove(RemoveCallback callback = nullptr);
};

} // namespace Corvane::Quorin
