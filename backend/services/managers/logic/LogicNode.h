#pragma once

#include "backend/services/managers/logic/LogicViews.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Quorin {

/// A variable of a current node.
struct QuorinLogicNodeVar {
    std::shared_ptr<const QuorinTableLogicNodeVar> var; ///< Null for a kind that has no descriptor.
    int value = 0;
    int maxValue = 0;

    std::string_view Name() const { return var ? std::string_view(var->name) : ""; }
    /// 0 for any kind but a conditional counter.
    float CondValue() const;
};

/// The node that the player is at in one logic tree, joined to its rows of the logic table.
class LogicNode {
public:
    static constexpr int NoCountdown = -1;

    /// A node that the table does not know is logged, and has nothing but its id.
    LogicNode(const QuorinObject& data, const LogicTable& logicTable);

    int id;
    LogicTable::Row tree;
    const QuorinTableLogicNode* node = nullptr; ///< One of the tree's.
    std::optional<std::vector<QuorinLogicNodeVar>> vars;
    int timeleft = NoCountdown; ///< In seconds.
    bool isTimeout = false;     ///< Whether the countdown is a timeout rather than a timer.

    /// These are empty without a table node.
    std::string_view Name() const { return node ? std::string_view(node->name) : ""; }
    std::string_view StringID() const { return node ? std::string_view(node->stringID) : ""; }
    std::span<const QuorinTableLogicRawNodeResult> Results() const;

    bool HasCheckType(std::string_view type) const;
    bool HasCheckName(std::string_view name) const;
    /// The product that the node waits for the player to buy.
    std::optional<std::string> GetPurchaseProductSku() const;

    /// Takes the variables, and the countdown among them, from a newer state of this node that has any.
    void CopyVars(const LogicNode& source);

private:
    void FindTableNode(const LogicTable& logicTable);
    void ReadVar(const QuorinObject& data);
    void RefreshTimerVar(std::string_view type, int value);
};

} // namespace Corvane::Quorin
