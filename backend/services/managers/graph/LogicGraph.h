#pragma once

#include "backend/services/managers/graph/QuorinTableGraphsItem.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Quorin {

struct LogicGraphState {
    int NodeID = 0;
    std::string Code;
    /// Shared by all copies, which therefore see a change made through the manager. Null when the server sent none.
    std::shared_ptr<QuorinObject> Vars;
};

/// The player's instance of a graph.
struct LogicGraph {
    int ID = 0;
    GraphsTable::Row TableItem;
    LogicGraphState State;

    bool IsLive() const { return ID >= 1 && State.NodeID >= 1; }
};

namespace LogicGraphParser {

/// Reads one record of the server. Nothing for a graph that the table does not know.
std::optional<LogicGraph> TryParse(const QuorinObject& data, const GraphsTable& table);

} // namespace LogicGraphParser

} // namespace Corvane::Quorin
