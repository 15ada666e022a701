/*
 * Builds the leaderboard requests. Get selects a page by place and GetByScore by a range of
 * scores, and both go through RequestPage because their replies have the same fields. Place asks
 * for a position alone and has a shorter reply.
 */
#include "backend/services/api/modules/QuorinApiModuleLeaderboard.h"

namespace Corvane::Quorin {

bool QuorinApiModuleLeaderboard::Get(const std::string& boardID, int minPlace, int limit, bool getSelf, bool getPrev,
                                     int entityID, GetCallback callback) {
    return RequestPage("leaderboard.get",
                       {{"boardID", boardID},
                        Optional("minPlace", minPlace),
                        Optional("limit", limit),
                        Optional("getSelf", getSelf),
                        Optional("getPrev", getPrev),
                        Optional("entityID", entityID)},
                       std::move(callback));
}

// The bounds are sent as they are, so a score of 0 still counts as a bound, while an Optional
// number of 0 is left out. With minScore 0, maxScore 100, limit 0 and offset 0, the request holds
// both bounds but neither limit nor offset.
bool QuorinApiModuleLeaderboard::GetByScore(const std::string& boardID, int minScore, int maxScore, int limit,
                                            int offset, bool getSelf, bool getPrev, int entityID,
                                            GetByScoreCallback callback) {
    return RequestPage("leaderboard.getByScore",
                       {{"boardID", boardID},
                        {"minScore", minScore},
                        {"maxScore", maxScore},
                        Optional("limit", limit),
                        Optional("offset", offset),
                        Optional("getSelf", getSelf),
                        Optional("getPrev", getPrev),
                        Optional("entityID", entityID)},
                       std::move(callback));
}

// Without an entityID, that is with 0, the request names no entity.
bool QuorinApiModuleLeaderboard::Place(const std::string& boardID, int entityID, bool getPrev, PlaceCallback callback) {
    return Send("leaderboard.place",
                {{"boardID", boardID}, Optional("entityID", entityID), Optional("getPrev", getPrev)},
                std::move(callback), ErrorCode, "boardID", "place", "period");
}

// The one place that lists the fields of a page, in the order of GetCallback's parameters. period,
// startTS and endTS are all ints, so a wrong order would go unnoticed by type and affect both
// kinds of page.
bool QuorinApiModuleLeaderboard::RequestPage(std::string messageType, Parameters parameters, GetCallback callback) {
    return Send(std::move(messageType), parameters, std::move(callback), ErrorCode, "boardID", "list", "self",
                "timeLeft", "period", "startTS", "endTS");
}

} // namespace Corvane::Quorin
