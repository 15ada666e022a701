/*
 * Turns one server record into a graph joined to its table row, or into nothing when the table has
 * no row for its id.
 */
#include "backend/services/managers/graph/LogicGraph.h"

namespace Corvane::Quorin {
namespace {

LogicGraphState ParseState(const QuorinObject& state) {
    // The variables are copied into a new shared object, so they don't depend on the message's
    // lifetime.
    const QuorinObject* vars = state.FindObject("vars");
    return {state.SafeGetValue<int>("id"), state.SafeGetString("errorCode"),
            vars ? std::make_shared<QuorinObject>(*vars) : nullptr};
}

} // namespace

std::optional<LogicGraph> LogicGraphParser::TryParse(const QuorinObject& data, const GraphsTable& table) {
    const GraphsTable::Row row = table[data.SafeGetValue<int>("id")];
    if (!row) {
        return std::nullopt;
    }
    return LogicGraph{row->id, row, ParseState(data.SafeGetValue<QuorinObject>("state"))};
}

} // namespace Corvane::Quorin
