/*
 * Keeps a local copy of the server's graph states by fetching the whole list again after changes.
 * A setter writes into the variables that the copies of a graph share, then sends a message. The
 * reply to it, like a notice that a graph has ended, leads to a new fetch, whose result replaces
 * the map. Event handlers run inside these methods and may destroy the manager, so members are
 * used after a raise only once that has been ruled out.
 */
#include "backend/services/managers/graph/GraphLogicManager.h"

#include "backend/client/communicator/NoData.h"
#include "backend/client/core/QuorinErrorCodes.h"
#include "backend/client/json/PlatformJSON.h"

#include <nlohmann/json.hpp>

namespace Corvane::Quorin {
namespace {

/// A number comes back from the server in whatever width its codec chose, and over HTTP as rounded text.
bool IsSameValue(const QuorinValue& first, const QuorinValue& second) {
    // Either form of equality is enough. A match makes SetGraphVar send nothing, so a value that
    // differs only in its number type causes no message.
    return ToPlatformJSON(first) == ToPlatformJSON(second) ||
           QuorinObject::ConvertToJSONString(first) == QuorinObject::ConvertToJSONString(second);
}

} // namespace

void GraphLogicManager::RequestGraphGet(WaitingCallbacks<GraphMap>::Callback callback) {
    _graphGetCallbacks.Add(std::move(callback));
    Send("graph.get");
}

// The returned graph is a copy, but its Vars pointer is shared with the stored graph; the value is
// a separate copy that later changes don't reach. Only a missing or idle graph is logged here, not
// a missing variable.
std::optional<GraphLogicManager::GraphAndVar> GraphLogicManager::TryGetGraphAndVar(int graphID,
                                                                                   const std::string& varName) const {
    const LogicGraph* graph = _graphs.Find(graphID);
    if (!graph || !graph->IsLive()) {
        _logger.Error("No graph with ID {} is found", graphID);
        return std::nullopt;
    }
    const QuorinValue* value = graph->State.Vars ? graph->State.Vars->Find(varName) : nullptr;
    return value ? std::optional(GraphAndVar{*graph, *value}) : std::nullopt;
}

void GraphLogicManager::SetGraphVar(int graphID, const std::string& name, const QuorinValue& value) {
    QuorinValue* stored = FindVarToChange(graphID, name);
    if (stored && !IsSameValue(*stored, value)) {
        *stored = value;
        // Sent only after the local write, and not at all when the variable is missing or already
        // has this value.
        Send("graph.set", {{"graphID", graphID}, {"name", name}, {"val", *stored}});
    }
}

void GraphLogicManager::ChangeGraphVar(int graphID, const std::string& name, int delta) {
    if (QuorinValue* stored = FindVarToChange(graphID, name)) {
        // Added in 64 bits, since the server decides how close to the limit the value is.
        *stored = static_cast<int>(std::int64_t{TypeConverter::Convert<int>(*stored)} + delta);
        // Carries the difference rather than the sum: with 5 stored and a delta of -2, the local
        // value becomes 3 and the message says -2. If the conversion above throws, nothing has
        // been stored or sent.
        Send("graph.change", {{"graphID", graphID}, {"name", name}, {"val", delta}});
    }
}

void GraphLogicManager::Dispose() {
    _graphs.Clear();
    AbstractQuorinApiModuleManagerWithTable::Dispose();
}

void GraphLogicManager::OnQuorinMessageReceived(const std::string& messageType, const std::string& errorCode,
                                                const QuorinObject& data, int /*requestId*/) {
    if (IsDisposed()) {
        return; // By an earlier handler of this message.
    }
    if (messageType == "graph.get") {
        OnGraphGet(errorCode, data);
    } else if (messageType == "graph.set" || messageType == "graph.change") {
        // The error code is not looked at, so a refused change is also followed by a fetch that
        // can put the server's value back.
        RequestGraphGet();
    } else if (messageType == "graph.aborted") {
        ProcessGraphEnded(errorCode, data, GraphAborted);
    } else if (messageType == "graph.restarted") {
        ProcessGraphEnded(errorCode, data, GraphRestarted);
    } else if (messageType == "graph.finished") {
        ProcessGraphEnded(errorCode, data, GraphFinished);
    }
}

void GraphLogicManager::OnGraphGet(const std::string& errorCode, const QuorinObject& data) {
    const Engine::Ref self(this);
    if (const QuorinList* records = data.FindList("list"); records && errorCode == QuorinErrorCodes::Ok) {
        ReplaceGraphs(*records);
        // Handlers get a copy of the map, so they can iterate it while the manager's own map
        // changes.
        GraphUpdated.Raise(GraphMap(_graphs));
    }
    if (self) {
        // Reached after a failed reply too, in which case the callbacks receive the graphs known
        // so far.
        _graphGetCallbacks.Answer(_graphs);
    }
}

void GraphLogicManager::ReplaceGraphs(const QuorinList& records) {
    // Graphs that the new list leaves out are dropped; records that are not objects or have no
    // table row are skipped.
    _graphs.Clear();
    for (const QuorinValue& element : records) {
        const QuorinObject* record = element.As<QuorinObject>();
        if (const auto graph = record ? LogicGraphParser::TryParse(*record, *_graphsTable) : std::nullopt) {
            _graphs.Set(graph->ID, *graph);
        }
    }
}

void GraphLogicManager::ProcessGraphEnded(const std::string& errorCode, const QuorinObject& data,
                                          const Engine::Event<const LogicGraph&>& event) {
    if (!HasData(data) || errorCode != QuorinErrorCodes::Ok) {
        return;
    }
    const Engine::Ref self(this);
    if (const LogicGraph* graph = _graphs.Find(data.SafeGetValue<int>("id"))) {
        // The event carries a copy, since a handler may cause the stored graph to be replaced. An
        // unknown graph raises no event, but the fetch below still happens.
        event.Raise(LogicGraph(*graph));
    }
    if (self) {
        RequestGraphGet();
    }
}

QuorinValue* GraphLogicManager::FindVarToChange(int graphID, const std::string& name) {
    const auto found = TryGetGraphAndVar(graphID, name);
    if (!found) {
        _logger.Error("Graph with ID {} has no variable named {}", graphID, name);
        return nullptr;
    }
    // The pointer outlives the local copy because the graph in the map holds the same Vars object.
    // It must be used before a fetch can replace that graph.
    return &(*found->graph.State.Vars)[name];
}

} // namespace Corvane::Quorin
