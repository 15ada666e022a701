#pragma once

#include "backend/services/managers/AbstractQuorinApiModuleManagerWithTable.h"
#include "backend/services/managers/logic/CatchUpTimer.h"
#include "backend/services/managers/logic/LogicNode.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Quorin {

/// Mirrors the node that the player is at in each logic tree, and counts the nodes' timers down. It sends nothing until
/// it is asked to.
class LogicManager final : public AbstractQuorinApiModuleManagerWithTable {
public:
    /// A node stays the same object for as long as the server lists it.
    using Node = std::shared_ptr<LogicNode>;
    using NodeMap = IdMap<Node>;

    /// The least time between a fetch that is still unanswered and an unforced one.
    static constexpr Engine::Seconds UpdateMinTimeout = 30s;

    LogicManager(QuorinCommunicator& communicator, RequestFactoryMethod requestFactory,
                 const std::shared_ptr<const LogicTable>& logicTable)
        : AbstractQuorinApiModuleManagerWithTable(communicator, std::move(requestFactory), logicTable),
          _logicTable(logicTable) {}

    Engine::Event<const NodeMap&> LogicUpdated;
    /// The node that was left, which is null when it is unknown, and its results.
    Engine::Event<const Node&, const QuorinList&> ExitNode;
    /// The node, its changed variable and that variable's old value.
    Engine::Event<const Node&, const QuorinLogicNodeVar&, int> NodeProgress;

    const NodeMap& Nodes() const { return _nodes; }

    /// Each gives null when there is no such node.
    Node GetNodeById(int id) const;
    Node GetNodeByTreeId(int id) const;
    Node GetNodeByName(std::string_view name) const;
    Node GetNodeByTreeStringID(std::string_view stringID) const;
    Node GetNodeByTag(const std::string& tag) const;

    void RequestLogicGet(bool force = false);

    /// Without a node or a tree id, the server picks the tree.
    void IncVar(const Node& node, const std::string& name);
    void IncVar(const std::string& name, int treeID = 0);

    /// Until the next reply is applied.
    void StopSecondsTimer() { _secondsTimer.Stop(); }

    void Dispose() override;

private:
    void OnQuorinMessageReceived(const std::string& messageType, const std::string& errorCode, const QuorinObject& data,
                                 int requestId) override;
    void OnLogicGet(const std::string& errorCode, const QuorinObject& data);
    void OnLogicExitNode(const QuorinObject& data);
    void OnLogicProgress(const QuorinObject& data) const;
    void OnSecondsTimerTick();

    std::vector<Node> ReadNodes(const QuorinObject& data) const;
    void Fill(const std::vector<Node>& listed);
    void Merge(const std::vector<Node>& listed);
    void AddTaggedNode(const Node& node);

    const std::shared_ptr<const LogicTable> _logicTable;
    NodeMap _nodes;
    std::map<std::string, Node> _taggedNodes;
    std::optional<Engine::Seconds> _updateRequestedTime; ///< Nothing while no fetch holds back another.
    CatchUpTimer _secondsTimer{1s, [this] { OnSecondsTimerTick(); }};
};

} // namespace Corvane::Quorin
