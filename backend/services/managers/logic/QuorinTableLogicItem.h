#pragma once

#include "backend/services/tables/QuorinTable.h"

#include <string>
#include <vector>

// The rows of the logic table. A raw row has the fields of all its kinds; LogicViews.h gives each kind a class.

namespace Corvane::Quorin {

struct QuorinTableLogicRawNodeRequire {
    std::string type;
    std::string name;
    int itemID = 0;
    std::string oper;
    int value = 0;

    void Describe(const QuorinTableParser& fields) {
        fields("type", type)("name", name)("itemID", itemID)("operator", oper)("value", value);
    }
};

struct QuorinTableLogicRawNodeVar {
    std::string type;
    std::string name;
    std::string oper;
    int value = 0;
    float condValue = 0;

    void Describe(const QuorinTableParser& fields) {
        fields("type", type)("name", name)("operator", oper)("value", value)("condValue", condValue);
    }
};

struct QuorinTableLogicRawNodeCheck {
    std::string type;
    std::string name;
    std::string oper;
    int value = 0;

    void Describe(const QuorinTableParser& fields) {
        fields("type", type)("name", name)("operator", oper)("value", value);
    }
};

struct QuorinTableLogicRawNodeResult {
    std::string type;
    std::string name;
    std::string stringID;
    int value = 0;
    int itemID = 0;
    int amount = 0;
    std::string custom;
    int nodeID = 0;
    bool onFail = false;

    void Describe(const QuorinTableParser& fields) {
        fields("type", type)("name", name)("stringID", stringID)("value", value)("itemID", itemID);
        fields("amount", amount)("custom", custom)("nodeID", nodeID)("onFail", onFail);
    }
};

struct QuorinTableLogicNode {
    int id = 0;
    std::string name;
    std::string stringID;
    std::string note;
    bool hasConfirm = false;
    bool canClientFail = false;
    bool sendProgress = false;
    std::vector<QuorinTableLogicRawNodeRequire> requirements;
    std::vector<QuorinTableLogicRawNodeVar> vars;
    std::vector<QuorinTableLogicRawNodeCheck> checks;
    std::vector<QuorinTableLogicRawNodeResult> results;

    void Describe(const QuorinTableParser& fields) {
        fields("id", id)("name", name)("stringID", stringID)("note", note);
        fields("hasConfirm", hasConfirm)("canClientFail", canClientFail)("sendProgress", sendProgress);
        fields("requires", requirements)("vars", vars)("checks", checks)("results", results);
    }
};

/// One logic tree.
struct QuorinTableLogicItem : QuorinTableItem {
    static constexpr bool Lenient = true;

    std::string name;
    std::string stringID;
    std::vector<std::string> tags; ///< None is empty.
    int entryNodeID = 0;
    int parentID = 0;
    std::vector<QuorinTableLogicNode> nodes;

    void Describe(const QuorinTableParser& fields) {
        fields("id", id)("name", name)("stringID", stringID)("tags", tags);
        fields("entryNodeID", entryNodeID)("parentID", parentID)("nodes", nodes);
        std::erase(tags, "");
    }
};

using LogicTable = TypedQuorinTable<QuorinTableLogicItem>;

} // namespace Corvane::Quorin
