#include "backend/services/managers/logic/LogicViews.h"

#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

namespace Corvane::Quorin {
namespace {

/// Each field that the view has comes from the raw field of the same name.
template <class View>
void CopyFields(const auto& raw, View& view) {
    view.type = raw.type;
    if constexpr (requires { view.name; } && !std::derived_from<View, QuorinTableLogicNodeVarTimer>) {
        view.name = raw.name;
    }
    if constexpr (requires { view.oper; }) {
        view.oper = raw.oper;
    }
    if constexpr (requires { view.value; }) {
        view.value = raw.value;
    }
    if constexpr (requires { view.condValue; }) {
        view.condValue = raw.condValue;
    }
    if constexpr (requires { view.itemID; }) {
        view.itemID = raw.itemID;
    }
    if constexpr (requires { view.amount; }) {
        view.amount = raw.amount;
    }
    if constexpr (requires { view.stringID; }) {
        view.stringID = raw.stringID;
    }
    if constexpr (requires { view.custom; }) {
        view.custom = raw.custom;
    }
    if constexpr (requires { view.nodeID; }) {
        view.nodeID = raw.nodeID;
    }
    if constexpr (requires { view.onFail; }) {
        view.onFail = raw.onFail;
    }
}

template <class View, class Base, class Raw>
std::shared_ptr<const Base> MakeView(const Raw& raw) {
    auto view = std::make_shared<View>();
    CopyFields(raw, *view);
    return view;
}

template <class Base, class Raw>
struct Kind {
    std::string_view type;
    std::shared_ptr<const Base> (*make)(const Raw&);
};

template <class Base, class Raw>
std::shared_ptr<const Base> ViewOfKind(const Raw& raw, std::span<const Kind<Base, std::type_identity_t<Raw>>> kinds) {
    for (const auto& kind : kinds) {
        if (kind.type == raw.type) {
            return kind.make(raw);
        }
    }
    return nullptr;
}

constexpr Kind<QuorinTableLogicNodeCheck, QuorinTableLogicRawNodeCheck> Checks[] = {
    {LogicKinds::TYPE_ATTR, MakeView<QuorinTableLogicNodeCheckAttr>},
    {LogicKinds::TYPE_CLIENT, MakeView<QuorinTableLogicNodeCheckClient>},
    {LogicKinds::TYPE_RELATIVE, MakeView<QuorinTableLogicNodeCheckRelative>},
    {LogicKinds::TYPE_COUNTER, MakeView<QuorinTableLogicNodeCheckCounter>},
    {LogicKinds::TYPE_COND_COUNTER, MakeView<QuorinTableLogicNodeCheckCondCounter>},
    {LogicKinds::TYPE_TIMER, MakeView<QuorinTableLogicNodeCheckTimer>},
    {LogicKinds::TYPE_TIMEOUT, MakeView<QuorinTableLogicNodeCheckTimeout>},
    {LogicKinds::TYPE_PAYMENT_ITEM_STRING_ID, MakeView<QuorinTableLogicNodeCheckPaymentItemStringID>},
};

constexpr Kind<QuorinTableLogicNodeRequire, QuorinTableLogicRawNodeRequire> Requirements[] = {
    {LogicKinds::TYPE_ATTR, MakeView<QuorinTableLogicNodeRequireAttr>},
    {LogicKinds::TYPE_ITEM, MakeView<QuorinTableLogicNodeRequireItem>},
};

constexpr Kind<QuorinTableLogicNodeResult, QuorinTableLogicRawNodeResult> Results[] = {
    {LogicKinds::TYPE_ATTR, MakeView<QuorinTableLogicNodeResultAttr>},
    {LogicKinds::TYPE_ATTR_SET, MakeView<QuorinTableLogicNodeResultAttrSet>},
    {LogicKinds::TYPE_BADGE, MakeView<QuorinTableLogicNodeResultBadge>},
    {LogicKinds::TYPE_ITEM, MakeView<QuorinTableLogicNodeResultItem>},
    {LogicKinds::TYPE_ACTION, MakeView<QuorinTableLogicNodeResultAction>},
    {LogicKinds::TYPE_NODE, MakeView<QuorinTableLogicNodeResultNode>},
    {LogicKinds::TYPE_EXIT_TREE, MakeView<QuorinTableLogicNodeResultExitTree>},
};

constexpr Kind<QuorinTableLogicNodeVar, QuorinTableLogicRawNodeVar> Vars[] = {
    {LogicKinds::TYPE_ATTR, MakeView<QuorinTableLogicNodeVarAttr>},
    {LogicKinds::TYPE_CLIENT, MakeView<QuorinTableLogicNodeVarClient>},
    {LogicKinds::TYPE_COUNTER, MakeView<QuorinTableLogicNodeVarCounter>},
    {LogicKinds::TYPE_COND_COUNTER, MakeView<QuorinTableLogicNodeVarCondCounter>},
};

constexpr Kind<QuorinTableLogicNodeVar, QuorinTableLogicRawNodeCheck> CheckVars[] = {
    {LogicKinds::TYPE_RELATIVE, MakeView<QuorinTableLogicNodeVarCheckRelative>},
    {LogicKinds::TYPE_TIMER, MakeView<QuorinTableLogicNodeVarTimer>},
    {LogicKinds::TYPE_TIMEOUT, MakeView<QuorinTableLogicNodeVarTimeout>},
    {LogicKinds::TYPE_PAYMENT_ITEM_STRING_ID, MakeView<QuorinTableLogicNodeVarPaymentItemStringID>},
};

} // namespace

std::shared_ptr<const QuorinTableLogicNodeCheck> ToCheck(const QuorinTableLogicRawNodeCheck& raw) {
    return ViewOfKind<QuorinTableLogicNodeCheck>(raw, Checks);
}

std::shared_ptr<const QuorinTableLogicNodeRequire> ToRequire(const QuorinTableLogicRawNodeRequire& raw) {
    return ViewOfKind<QuorinTableLogicNodeRequire>(raw, Requirements);
}

std::shared_ptr<const QuorinTableLogicNodeResult> ToResult(const QuorinTableLogicRawNodeResult& raw) {
    return ViewOfKind<QuorinTableLogicNodeResult>(raw, Results);
}

std::shared_ptr<const QuorinTableLogicNodeVar> ToVar(const QuorinTableLogicRawNodeVar& raw) {
    return ViewOfKind<QuorinTableLogicNodeVar>(raw, Vars);
}

std::shared_ptr<const QuorinTableLogicNodeVar> ToVar(const QuorinTableLogicRawNodeCheck& raw) {
    return ViewOfKind<QuorinTableLogicNodeVar>(raw, CheckVars);
}

} // namespace Corvane::Quorin
