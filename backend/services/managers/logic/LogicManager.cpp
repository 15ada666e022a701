/*
 * Holds the current logic nodes by id and refreshes them from full server lists. A list is read
 * into new nodes, which fill an empty map or are merged into the existing objects; the tag index
 * is rebuilt along the way. Node exits, variable increments and countdowns that reach zero lead to
 * another fetch, while a progress message changes one variable in place. The seconds timer starts
 * once a state has been announced, and it lowers the same node objects that callers hold.
 */
#include "backend/services/managers/logic/LogicManager.h"

#include "backend/client/communicator/NoData.h"
#include "backend/client/core/QuorinErrorCodes.h"

#include <algorithm>

namespace Corvane::Quorin {
namespace {

// Exactly 0 counts: a node without a countdown has -1 and never matches.
bool HasExpired(const LogicManager::Node& node) {
    return node->id >= 1 && node->timeleft == 0;
}

} // namespace

LogicManager::Node LogicManager::GetNodeById(int id) const {
    const Node* node = _nodes.Find(id);
    return node ? *node : nullptr;
}

LogicManager::Node LogicManager::GetNodeByTreeId(int id) const {
    // A node that the table doesn't know has no tree, so the pointer must be tested before its id.
    return _nodes.FirstOrEmpty([&](const Node& node) { return node->tree && node->tree->id == id; });
}

LogicManager::Node LogicManager::GetNodeByName(std::string_view name) const {
    return _nodes.FirstOrEmpty([&](const Node& node) { return node->node && node->Name() == name; });
}

LogicManager::Node LogicManager::GetNodeByTreeStringID(std::string_view stringID) const {
    return _nodes.FirstOrEmpty([&](const Node& node) { return node->tree && node->tree->stringID == stringID; });
}

LogicManager::Node LogicManager::GetNodeByTag(const std::string& tag) const {
    const auto found = _taggedNodes.find(tag);
    return found == _taggedNodes.end() ? nullptr : found->second;
}

void LogicManager::RequestLogicGet(bool force) {
    const Engine::Seconds now = Engine::Time::Real();
    // With a fetch sent at 100 s and still unanswered, an unforced call at 120 s is dropped and
    // one at 130 s goes out. A reply clears the time, so the next call is not held back.
    if (force || IsDisposed() || !_updateRequestedTime || now - *_updateRequestedTime >= UpdateMinTimeout) {
        _updateRequestedTime = now;
        Send("logic.get", {{"noDump", false}});
    }
}

void LogicManager::IncVar(const Node& node, const std::string& name) {
    IncVar(name, node && node->tree ? node->tree->id : 0);
}

void LogicManager::IncVar(const std::string& name, int treeID) {
    QuorinObject data{{"name", name}};
    // Zero means no tree was chosen, and the key is then left out of the message.
    if (treeID != 0) {
        data["treeID"] = treeID;
    }
    Send("logic.incVar", std::move(data));
    // An unanswered fetch may predate this increment, so it must not hold back the next one.
    _updateRequestedTime.reset();
}

void LogicManager::Dispose() {
    // Stopped before the nodes are cleared, so no tick counts down or requests anything after
    // disposal.
    StopSecondsTimer();
    AbstractQuorinApiModuleManagerWithTable::Dispose();
    _nodes.Clear();
    _taggedNodes.clear();
}

void LogicManager::OnQuorinMessageReceived(const std::string& messageType, const std::string& errorCode,
                                           const QuorinObject& data, int /*requestId*/) {
    if (messageType == "logic.get") {
        ProcessMessage(messageType, errorCode, data, [&] { OnLogicGet(errorCode, data); });
    } else if (messageType == "logic.exitNode") {
        ProcessMessage(messageType, errorCode, data, [&] { OnLogicExitNode(data); });
    } else if (messageType == "logic.progress") {
        ProcessMessage(messageType, errorCode, data, [&] { OnLogicProgress(data); });
    } else if (messageType == "logic.incVar") {
        ProcessMessage(messageType, errorCode, data, [&] { RequestLogicGet(true); });
    }
}

void LogicManager::OnLogicGet(const std::string& errorCode, const QuorinObject& data) {
    // Done before the error check, so that a failed reply doesn't block unforced fetches for the
    // rest of the 30 seconds.
    _updateRequestedTime.reset();
    if (!HasData(data) || errorCode != QuorinErrorCodes::Ok) {
        return;
    }
    const std::vector<Node> listed = ReadNodes(data);
    // Fill and Merge only add tags, so without this a tag could still lead to a node that is no
    // longer listed.
    _taggedNodes.clear();
    if (_nodes.Count() == 0) {
        Fill(listed);
    } else {
        Merge(listed);
        if (std::ranges::any_of(listed, HasExpired)) {
            // The server is about to move that tree on, so this state is not worth announcing.
            RequestLogicGet(true);
            return;
        }
    }
    const Engine::Ref self(this);
    LogicUpdated.Raise(NodeMap(_nodes));
    // A handler may have destroyed or disposed of the manager, and the timer must not start again
    // then.
    if (self && !IsDisposed()) {
        _secondsTimer.Start();
    }
}

void LogicManager::OnLogicExitNode(const QuorinObject& data) {
    const Engine::Ref self(this);
    // Raised before the fetch, while the node that was left can still be looked up.
    ExitNode.Raise(GetNodeById(data.SafeGetValue<int>("id")), data.SafeGetValue<QuorinList>("results"));
    if (self) {
        RequestLogicGet(true);
    }
}

void LogicManager::OnLogicProgress(const QuorinObject& data) const {
    const Node node = GetNodeById(data.SafeGetValue<int>("id"));
    const std::string name = data.SafeGetString("name");
    if (!node || !node->vars || name.empty()) {
        return;
    }
    if (const auto var = std::ranges::find(*node->vars, name, &QuorinLogicNodeVar::Name); var != node->vars->end()) {
        // Written into the shared node, so holders of it see the new value without a fetch.
        var->value = data.SafeGetValue<int>("value");
        NodeProgress.Raise(node, *var, data.SafeGetValue<int>("oldValue"));
    }
}

void LogicManager::OnSecondsTimerTick() {
    bool expired = false;
    for (const auto& [id, node] : _nodes) {
        // Skips nodes without a countdown and those already at 0, so an expiry is noticed once.
        // Countdowns of 1, 1 and 3 become 0, 0 and 2 and cause a single request.
        if (node->timeleft > 0) {
            --node->timeleft;
            expired = expired || node->timeleft == 0;
        }
    }
    if (expired) {
        RequestLogicGet(true);
    }
}

std::vector<LogicManager::Node> LogicManager::ReadNodes(const QuorinObject& data) const {
    std::vector<Node> listed;
    for (const QuorinValue& element : data.SafeGetValue<QuorinList>("logic")) {
        const QuorinObject* entry = element.As<QuorinObject>();
        if (const QuorinObject* node = entry ? entry->FindObject("node") : nullptr) {
            listed.push_back(std::make_shared<LogicNode>(*node, *_logicTable));
        }
    }
    return listed;
}

void LogicManager::Fill(const std::vector<Node>& listed) {
    for (const Node& node : listed) {
        _nodes.Set(node->id, node);
        AddTaggedNode(node);
    }
}

void LogicManager::Merge(const std::vector<Node>& listed) {
    for (const Node& node : listed) {
        if (node->id < 1) {
            continue;
        }
        if (const Node existing = GetNodeById(node->id)) {
            // The existing object is updated rather than replaced, so pointers held elsewhere stay
            // current.
            existing->CopyVars(*node);
        } else {
            _nodes.Set(node->id, node);
        }
        // Looked up again because the listed node may be just the source of a copy, not the object
        // in the map.
        AddTaggedNode(GetNodeById(node->id));
    }
    // With nodes 1 and 2 stored and 2 and 3 listed, 1 is removed, 2 remains the same object and 3
    // is new.
    _nodes.KeepIds([&](int id) { return std::ranges::find(listed, id, &LogicNode::id) != listed.end(); });
}

void LogicManager::AddTaggedNode(const Node& node) {
    if (node->tree) {
        for (const std::string& tag : node->tree->tags) {
            // When several nodes' trees share a tag, the last one listed wins.
            _taggedNodes[tag] = node;
        }
    }
}

} // namespace Corvane::Quorin
