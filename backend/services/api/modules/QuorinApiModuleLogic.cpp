/*
 * Sends the requests about logic trees and turns three pushes into events. Get fetches the trees
 * as a whole, and the events then tell of single changes. ExitReady gives the treeID that Confirm
 * needs.
 */
#include "backend/services/api/modules/QuorinApiModuleLogic.h"

namespace Corvane::Quorin {

QuorinApiModuleLogic::QuorinApiModuleLogic(AbstractQuorinApiService& service) : QuorinApiModule(service) {
    OnPush("logic.exitNode", ExitNode, "id", "treeID", "name", "results");
    // Here the name comes before the treeID, unlike in ExitNode; the keys follow each event's own
    // parameters.
    OnPush("logic.progress", Progress, "id", "name", "treeID", "oldValue", "value", "maxValue");
    OnPush("logic.exitReady", ExitReady, "id", "treeID");
}

bool QuorinApiModuleLogic::Get(bool noDump, GetCallback callback) {
    return Send("logic.get", {{"noDump", noDump}}, std::move(callback), ErrorCode, "logic");
}

// An amount of 0 is left out of the request, not sent as zero. The reply gives the name before the
// error code.
bool QuorinApiModuleLogic::IncVar(const std::string& name, int treeID, int amount, IncVarCallback callback) {
    return Send("logic.incVar", {{"name", name}, Optional("treeID", treeID), Optional("amount", amount)},
                std::move(callback), "name", ErrorCode);
}

bool QuorinApiModuleLogic::Fail(int treeID, FailCallback callback) {
    return Send("logic.fail", {{"treeID", treeID}}, std::move(callback), ErrorCode);
}

bool QuorinApiModuleLogic::Confirm(int treeID, ConfirmCallback callback) {
    return Send("logic.confirm", {{"treeID", treeID}}, std::move(callback), ErrorCode);
}

} // namespace Corvane::Quorin
