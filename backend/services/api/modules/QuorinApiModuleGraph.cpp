/*
 * Passes graph operations to the server and republishes its three graph pushes as events that
 * carry the graph's id. A callback reports how a request went, whereas what becomes of a graph is
 * told by the events.
 */
#include "backend/services/api/modules/QuorinApiModuleGraph.h"

namespace Corvane::Quorin {

QuorinApiModuleGraph::QuorinApiModuleGraph(AbstractQuorinApiService& service) : QuorinApiModule(service) {
    OnPush("graph.aborted", Aborted, "id");
    OnPush("graph.finished", Finished, "id");
    OnPush("graph.restarted", Restarted, "id");
}

bool QuorinApiModuleGraph::Get(GetCallback callback) {
    return Send("graph.get", {}, std::move(callback), ErrorCode, "list");
}

// The reply gives the name before the error code, the reverse of Get and Choose. Both are strings,
// so the order of the keys must match ChangeCallback.
bool QuorinApiModuleGraph::Change(const std::string& name, int graphID, int val, ChangeCallback callback) {
    return Send("graph.change", {{"name", name}, {"graphID", graphID}, Optional("val", val)}, std::move(callback),
                "name", ErrorCode);
}

// Differs from Change in the message type only; the parameters and the order of the reply are the
// same.
bool QuorinApiModuleGraph::Set(const std::string& name, int graphID, int val, SetCallback callback) {
    return Send("graph.set", {{"name", name}, {"graphID", graphID}, Optional("val", val)}, std::move(callback), "name",
                ErrorCode);
}

bool QuorinApiModuleGraph::Choose(int graphID, int choice, ChooseCallback callback) {
    return Send("graph.choose", {{"graphID", graphID}, {"choice", choice}}, std::move(callback), ErrorCode);
}

} // namespace Corvane::Quorin
