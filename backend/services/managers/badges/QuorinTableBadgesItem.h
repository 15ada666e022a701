#pragma once

#include "backend/services/tables/QuorinTable.h"

#include <string>
#include <vector>

namespace Corvane::Quorin {

struct QuorinTableBadgeLevel {
    int id = 0;
    std::string name;
    int target = 0;

    void Describe(const QuorinTableParser& fields) { fields("id", id)("name", name)("target", target); }
};

/// One badge that players can earn.
struct QuorinTableBadgesItem : QuorinTableItem {
    std::string stringID;
    std::string name;
    bool isDown = false;
    int start = 0;
    std::vector<QuorinTableBadgeLevel> levels;

    void Describe(const QuorinTableParser& fields) {
        fields("id", id)("stringID", stringID)("name", name)("isDown", isDown)("start", start)("levels", levels);
    }
};

using BadgesTable = TypedQuorinTable<QuorinTableBadgesItem>;

} // namespace Corvane::Quorin
