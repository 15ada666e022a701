/*
 * Declares a row of a ranking and the module that fetches rows by place or by score, or a single
 * place. Both page requests share one callback type, which delivers the rows, the self record and
 * the times of the period together.
 */
#pragma once

#include "backend/services/api/QuorinApiModule.h"

#include <string>
#include <vector>

namespace Corvane::Quorin {

// One row of a page; the self record of a reply has the same form.
struct LeaderboardRecord {
    int id = 0;
    int place = 0;
    // A float, although GetByScore takes whole bounds: a score of 10.5 lies between the bounds 10
    // and 11.
    float score = 0;
    std::string info;
    std::string customInfo;

    void Describe(RecordFields& fields) {
        fields("id", id)("place", place)("score", score)("info", info)("customInfo", customInfo);
    }
};

/// The rankings of users. With getPrev, an operation is about the period before the current one.
class QuorinApiModuleLeaderboard final : public QuorinApiModule {
public:
    using QuorinApiModule::QuorinApiModule;
    using GetCallback = std::function<void(const std::string& errorCode, const std::string& boardID,
                                           const std::vector<LeaderboardRecord>& list, const LeaderboardRecord& self,
                                           float timeLeft, int period, int startTS, int endTS)>;
    using GetByScoreCallback = GetCallback;
    using PlaceCallback =
        std::function<void(const std::string& errorCode, const std::string& boardID, int place, int period)>;

    // The callback has no default here or in the other two requests, as it is the only way to the
    // result.
    bool Get(const std::string& boardID, int minPlace, int limit, bool getSelf, bool getPrev, int entityID,
             GetCallback callback);
    bool GetByScore(const std::string& boardID, int minScore, int maxScore, int limit, int offset, bool getSelf,
                    bool getPrev, int entityID, GetByScoreCallback callback);
    bool Place(const std::string& boardID, int entityID, bool getPrev, PlaceCallback callback);

private:
    bool RequestPage(std::string messageType, Parameters parameters, GetCallback callback);
};

} // namespace Corvane::Quorin
