#pragma once

#include "backend/services/api/QuorinApiModule.h"

#include <string>
#include <vector>

namespace Corvane::Quorin {

struct UserLogicVar {
    std::string type;
    std::string name;
    int value = 0;
    int maxValue = 0;
    float condValue = 0;

    void Describe(RecordFields& fields) {
        fields("type", type)("name", name)("value", value)("maxValue", maxValue)("condValue", condValue);
    }
};

struct UserLogicNode {
    int id = 0;
    int completion = 0;
    std::vector<UserLogicVar> vars;

    void Describe(RecordFields& fields) { fields("id", id)("completion", completion)("vars", vars); }
};

struct UserLogicTree {
    int id = 0;
    UserLogicNode node;

    void Describe(RecordFields& fields) { fields("id", id)("node", node); }
};

/// What each of the results of ExitNode can be read as.
struct UserLogicResult {
    std::string name;
    std::string type;
    std::string stringID;
    QuorinValue custom;
    int nodeID = 0;
    bool onFail = false;
    int itemID = 0;
    int value = 0;

    void Describe(RecordFields& fields) {
        fields("name", name)("type", type)("stringID", stringID)("custom", custom);
        fields("nodeID", nodeID)("onFail", onFail)("itemID", itemID)("value", value);
    }
};

/// The user's way through the logic trees. LogicManager keeps a mirror of it.
class QuorinApiModuleLogic final : public QuorinApiModule {
public:
    explicit QuorinApiModuleLogic(AbstractQuorinApiService& service);
    using GetCallback = Callback<std::vector<UserLogicTree>>;
    using IncVarCallback = std::function<void(const std::string& name, const std::string& errorCode)>;
    using FailCallback = Callback<>;
    using ConfirmCallback = Callback<>;

    /// The node's id, its tree's id, its name and its results.
    Engine::Event<int, int, const std::string&, const std::vector<QuorinObject>&> ExitNode;
    /// The node's id, the variable's name, the tree's id, and the variable's old, new and highest value.
    Engine::Event<int, const std::string&, int, int, int, int> Progress;
    /// The ids of a node that waits for Confirm, and of its tree.
    Engine::Event<int, int> ExitReady;

    bool Get(bool noDump, GetCallback callback);
    bool IncVar(const std::string& name, int treeID, int amount, IncVarCallback callback = nullptr);
    bool Fail(int treeID, FailCallback callback = nullptr);
    bool Confirm(int treeID, ConfirmCallback callback = nullptr);
};

} // namespace Corvane::Quorin
