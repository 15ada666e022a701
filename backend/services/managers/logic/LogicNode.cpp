/*
 * Joins a server node to its table row and works out its variables and countdown. The constructor
 * finds the row first, since the checks and variables are matched against it, then takes a
 * countdown from the table's checks and lets the server's variables override it. Later states
 * arrive through CopyVars, which applies the same countdown rule.
 */
#include "backend/services/managers/logic/LogicNode.h"

#include "backend/client/locator/QuorinServices.h"

#include <algorithm>

namespace Corvane::Quorin {
namespace {

using RawCheck = QuorinTableLogicRawNodeCheck;

template <class Row>
const Row* FindRow(const std::vector<Row>& rows, auto Row::* field, const auto& wanted) {
    // The result points into the given vector and is valid only as long as its rows stay in place.
    const auto found = std::ranges::find(rows, wanted, field);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

float QuorinLogicNodeVar::CondValue() const {
    // The cast gives null both for another kind and for a missing descriptor, so both end up as 0.
    const auto* counter = dynamic_cast<const QuorinTableLogicNodeVarCondCounter*>(var.get());
    return counter ? counter->condValue : 0;
}

LogicNode::LogicNode(const QuorinObject& data, const LogicTable& logicTable) : id(data.SafeGetValue<int>("id")) {
    FindTableNode(logicTable);
    if (!node) {
        QuorinServices::LogService().GetLogger("LogicNode").Error("Table node not found. id = {}", id);
        return;
    }
    for (const RawCheck& check : node->checks) {
        // Sets a starting value only: a timer check of 60 gives 60 seconds left, and a server
        // variable of 42 for that check then makes it 42.
        RefreshTimerVar(check.type, check.value);
    }
    if (const QuorinList* elements = data.FindList("vars")) {
        // An empty list still sets vars, which sets it apart from a state that sent none; CopyVars
        // relies on this.
        vars.emplace();
        for (const QuorinValue& element : *elements) {
            if (const QuorinObject* var = element.As<QuorinObject>()) {
                ReadVar(*var);
            }
        }
    }
}

std::span<const QuorinTableLogicRawNodeResult> LogicNode::Results() const {
    if (!node) {
        return {};
    }
    return node->results;
}

bool LogicNode::HasCheckType(std::string_view type) const {
    return node && FindRow(node->checks, &RawCheck::type, type);
}

bool LogicNode::HasCheckName(std::string_view name) const {
    return node && FindRow(node->checks, &RawCheck::name, name);
}

std::optional<std::string> LogicNode::GetPurchaseProductSku() const {
    const std::string_view type = LogicKinds::TYPE_PAYMENT_ITEM_STRING_ID;
    const RawCheck* check = node ? FindRow(node->checks, &RawCheck::type, type) : nullptr;
    // For this type of check, the SKU is in the name, not in the value.
    return check ? std::optional(check->name) : std::nullopt;
}

void LogicNode::CopyVars(const LogicNode& source) {
    // A state without variables leaves the old ones and the countdown untouched.
    if (!source.vars) {
        return;
    }
    vars = source.vars;
    for (const QuorinLogicNodeVar& variable : *vars) {
        if (variable.var) {
            RefreshTimerVar(variable.var->type, variable.value);
        }
    }
}

void LogicNode::FindTableNode(const LogicTable& logicTable) {
    for (const auto& [treeId, row] : logicTable.GetItems()) {
        // The trees are searched in turn by node id alone, so the first tree that contains the id
        // is taken.
        node = FindRow(row->nodes, &QuorinTableLogicNode::id, id);
        if (node) {
            tree = row;
            return;
        }
    }
}

void LogicNode::ReadVar(const QuorinObject& data) {
    const std::string name = data.SafeGetString("name");
    const std::string type = data.SafeGetString("type");
    const int value = data.SafeGetValue<int>("value");
    const int maxValue = data.SafeGetValue<int>("maxValue");

    // A countdown comes without a name, and must not match a table variable that lacks one.
    const auto* rawVar = name.empty() ? nullptr : FindRow(node->vars, &QuorinTableLogicRawNodeVar::name, name);
    // A table variable with this name comes first, then a check of this type; an entry that
    // matches neither is dropped.
    if (rawVar) {
        vars->push_back({ToVar(*rawVar), value, maxValue});
    } else if (const RawCheck* check = type.empty() ? nullptr : FindRow(node->checks, &RawCheck::type, type)) {
        vars->push_back({ToVar(*check), value, maxValue});
        RefreshTimerVar(type, value);
    }
}

void LogicNode::RefreshTimerVar(std::string_view type, int value) {
    // Other types leave the countdown as it is, so with several timers the last one read decides.
    if (type == LogicKinds::TYPE_TIMER || type == LogicKinds::TYPE_TIMEOUT) {
        timeleft = value;
        isTimeout = type == LogicKinds::TYPE_TIMEOUT;
    }
}

} // namespace Corvane::Quorin
