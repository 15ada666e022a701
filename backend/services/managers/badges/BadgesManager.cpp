#include "backend/services/managers/badges/BadgesManager.h"

#include "backend/client/core/QuorinErrorCodes.h"

#include <algorithm>

namespace Corvane::Quorin {

std::shared_ptr<BadgesManager::UserBadge> BadgesManager::TryGetBadge(int badgeId) const {
    const auto found = std::ranges::find(_badges, badgeId, &UserBadge::id);
    return found == _badges.end() ? nullptr : *found;
}

bool BadgesManager::Get(GetCallback callback) {
    if (!Send("badgeV2.get")) {
        return false;
    }
    _getCallbacks.Add(std::move(callback));
    return true;
}

void BadgesManager::OnQuorinMessageReceived(const std::string& messageType, const std::string& errorCode,
                                            const QuorinObject& data, int /*requestId*/) {
    const bool ok = errorCode == QuorinErrorCodes::Ok;
    if (messageType == "badgeV2.get") {
        ProcessMessage(messageType, errorCode, data, [&] { OnBadgesGet(errorCode, data); });
    } else if (ok && messageType == "badgeV2.level") {
        ProcessMessage(messageType, errorCode, data, [&] { UpdateBadge(data, BadgeLevel); });
    } else if (ok && messageType == "badgeV2.progress") {
        ProcessMessage(messageType, errorCode, data, [&] { UpdateBadge(data, BadgeProgress); });
    }
}

void BadgesManager::OnBadgesGet(const std::string& errorCode, const QuorinObject& data) {
    const Engine::Ref self(this);
    if (errorCode == QuorinErrorCodes::Ok && data.FindList("list")) {
        ReplaceBadges(data);
        BadgesUpdated.Raise(BadgeList(_badges));
    }
    if (self) {
        _getCallbacks.Answer(errorCode, _badges);
    }
}

void BadgesManager::ReplaceBadges(const QuorinObject& data) {
    // Read first, so that a malformed reply leaves the list whole.
    const auto badges = ReadField<std::vector<UserBadge>>(data, "list");
    _badges.clear();
    for (const UserBadge& badge : badges) {
        _badges.push_back(std::make_shared<UserBadge>(badge));
    }
}

void BadgesManager::UpdateBadge(const QuorinObject& data, const Engine::Event<const UserBadge&>& event) const {
    if (const auto badge = TryGetBadge(data.SafeGetValue<int>("id"))) {
        *badge = ReadRecord<UserBadge>(data);
        event.Raise(*badge);
    }
}

} // namespace Corvane::Quorin
