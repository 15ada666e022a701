#pragma once

#include "backend/services/api/Record.h"
#include "backend/services/managers/AbstractQuorinApiModuleManagerWithTable.h"
#include "backend/services/managers/WaitingCallbacks.h"
#include "backend/services/managers/badges/QuorinTableBadgesItem.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Quorin {

/// Mirrors the player's badges: Get fetches the list, and the server's pushes keep it current.
class BadgesManager final : public AbstractQuorinApiModuleManagerWithTable {
public:
    struct UserBadge {
        int id = 0;
        std::string stringID;
        int level = 0;
        int currentValue = 0;
        int startValue = 0;
        int targetValue = 0;

        void Describe(RecordFields& fields) {
            fields("id", id)("stringID", stringID)("level", level);
            fields("progress", currentValue)("start", startValue)("target", targetValue);
        }
    };
    /// A push changes a badge in place, while a reply replaces them all.
    using BadgeList = std::vector<std::shared_ptr<UserBadge>>;
    using GetCallback = WaitingCallbacks<std::string, BadgeList>::Callback;

    BadgesManager(QuorinCommunicator& communicator, RequestFactoryMethod requestFactory,
                  std::shared_ptr<const BadgesTable> badgesTable)
        : AbstractQuorinApiModuleManagerWithTable(communicator, std::move(requestFactory), std::move(badgesTable)) {}

    Engine::Event<const BadgeList&> BadgesUpdated;
    Engine::Event<const UserBadge&> BadgeLevel;
    Engine::Event<const UserBadge&> BadgeProgress;

    const BadgeList& Badges() const { return _badges; }

    /// Null when the player has no such badge.
    std::shared_ptr<UserBadge> TryGetBadge(int badgeId) const;

    /// The callback gets the error code of the next reply and the list. False when no request could be made.
    bool Get(GetCallback callback = nullptr);

private:
    void OnQuorinMessageReceived(const std::string& messageType, const std::string& errorCode, const QuorinObject& data,
                                 int requestId) override;
    void OnBadgesGet(const std::string& errorCode, const QuorinObject& data);
    void ReplaceBadges(const QuorinObject& data);
    void UpdateBadge(const QuorinObject& data, const Engine::Event<const UserBadge&>& event) const;

    BadgeList _badges;
    WaitingCallbacks<std::string, BadgeList> _getCallbacks;
};

} // namespace Corvane::Quorin
