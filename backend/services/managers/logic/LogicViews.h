#pragma once

#include "backend/services/managers/logic/QuorinTableLogicItem.h"

#include <memory>
#include <string>

// Typed views of the logic table's raw rows: a class for each kind, with only the fields that the kind uses.

namespace Corvane::Quorin {

/// The kinds, as a raw row's "type" spells them.
struct LogicKinds {
    static constexpr const char* TYPE_ACTION = "action";
    static constexpr const char* TYPE_ATTR = "attr";
    static constexpr const char* TYPE_ATTR_SET = "attrSet";
    static constexpr const char* TYPE_BADGE = "badge";
    static constexpr const char* TYPE_CLIENT = "client";
    static constexpr const char* TYPE_COND_COUNTER = "condCounter";
    static constexpr const char* TYPE_COUNTER = "counter";
    static constexpr const char* TYPE_EXIT_TREE = "exitTree";
    static constexpr const char* TYPE_ITEM = "item";
    static constexpr const char* TYPE_NODE = "node";
    static constexpr const char* TYPE_PAYMENT_ITEM_STRING_ID = "paymentItemStringID";
    static constexpr const char* TYPE_RELATIVE = "relative";
    static constexpr const char* TYPE_TIMEOUT = "timeout";
    static constexpr const char* TYPE_TIMER = "timer";
};

/// Views are told apart by their type, or by their class with dynamic_cast.
struct LogicView : LogicKinds {
    virtual ~LogicView() = default;

    std::string type;
};

/// What must hold for the player to leave a node.
struct QuorinTableLogicNodeCheck : LogicView {};
struct QuorinTableLogicNodeCheckCounter : QuorinTableLogicNodeCheck {
    std::string name;
    int value = 0;
};
struct QuorinTableLogicNodeCheckCondCounter : QuorinTableLogicNodeCheckCounter {};
struct QuorinTableLogicNodeCheckRelative : QuorinTableLogicNodeCheckCounter {
    std::string oper;
};
struct QuorinTableLogicNodeCheckClient : QuorinTableLogicNodeCheckRelative {};
struct QuorinTableLogicNodeCheckAttr : QuorinTableLogicNodeCheckRelative {};
struct QuorinTableLogicNodeCheckTimer : QuorinTableLogicNodeCheck {
    int value = 0;
};
struct QuorinTableLogicNodeCheckTimeout : QuorinTableLogicNodeCheckTimer {};
struct QuorinTableLogicNodeCheckPaymentItemStringID : QuorinTableLogicNodeCheck {
    std::string name; ///< A product of the store.
};

/// What must hold for the player to enter a node.
struct QuorinTableLogicNodeRequire : LogicView {
    std::string oper;
    int value = 0;
};
struct QuorinTableLogicNodeRequireAttr : QuorinTableLogicNodeRequire {
    std::string name;
};
struct QuorinTableLogicNodeRequireItem : QuorinTableLogicNodeRequire {
    int itemID = 0;
};

/// What happens when the player leaves a node.
struct QuorinTableLogicNodeResult : LogicView {};
struct QuorinTableLogicNodeResultAttr : QuorinTableLogicNodeResult {
    std::string name;
    int value = 0;
};
struct QuorinTableLogicNodeResultAttrSet : QuorinTableLogicNodeResultAttr {};
struct QuorinTableLogicNodeResultBadge : QuorinTableLogicNodeResult {
    int itemID = 0;
    int value = 0;
};
struct QuorinTableLogicNodeResultItem : QuorinTableLogicNodeResult {
    int itemID = 0;
    int amount = 0;
};
struct QuorinTableLogicNodeResultAction : QuorinTableLogicNodeResult {
    std::string stringID;
    std::string custom;
};
struct QuorinTableLogicNodeResultExitTree : QuorinTableLogicNodeResult {
    bool onFail = false;
};
struct QuorinTableLogicNodeResultNode : QuorinTableLogicNodeResultExitTree {
    int nodeID = 0;
};

/// Describes a variable of a node. Timers and timeouts have no name.
struct QuorinTableLogicNodeVar : LogicView {
    std::string name;
};
struct QuorinTableLogicNodeVarAttr : QuorinTableLogicNodeVar {};
struct QuorinTableLogicNodeVarClient : QuorinTableLogicNodeVar {
    int value = 0;
};
struct QuorinTableLogicNodeVarCounter : QuorinTableLogicNodeVar {};
struct QuorinTableLogicNodeVarCondCounter : QuorinTableLogicNodeVar {
    std::string oper;
    float condValue = 0;
};
struct QuorinTableLogicNodeVarCheckRelative : QuorinTableLogicNodeVar {
    std::string oper;
    int value = 0;
};
struct QuorinTableLogicNodeVarTimer : QuorinTableLogicNodeVar {
    int value = 0;
};
struct QuorinTableLogicNodeVarTimeout : QuorinTableLogicNodeVarTimer {};
struct QuorinTableLogicNodeVarPaymentItemStringID : QuorinTableLogicNodeVar {};

/// Each gives null for a kind that it has no class for. The two ways to a variable's descriptor share no kind.
std::shared_ptr<const QuorinTableLogicNodeCheck> ToCheck(const QuorinTableLogicRawNodeCheck& raw);
std::shared_ptr<const QuorinTableLogicNodeRequire> ToRequire(const QuorinTableLogicRawNodeRequire& raw);
std::shared_ptr<const QuorinTableLogicNodeResult> ToResult(const QuorinTableLogicRawNodeResult& raw);
std::shared_ptr<const QuorinTableLogicNodeVar> ToVar(const QuorinTableLogicRawNodeVar& raw);
std::shared_ptr<const QuorinTableLogicNodeVar> ToVar(const QuorinTableLogicRawNodeCheck& raw);

} // namespace Corvane::Quorin
