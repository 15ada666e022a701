#pragma once

#include "backend/client/locator/QuorinServices.h"
#include "backend/services/managers/AbstractQuorinApiModuleManagerWithTable.h"
#include "backend/services/managers/WaitingCallbacks.h"
#include "backend/services/managers/graph/LogicGraph.h"

#include <optional>
#include <string>

namespace Corvane::Quorin {

/// Mirrors the states of the graphs that the server runs for the player, and changes their variables. It does not wait
/// for its table: a graph that the table does not know yet is passed over.
class GraphLogicManager final : public AbstractQuorinApiModuleManagerWithTable {
public:
    using GraphMap = IdMap<LogicGraph>;

    struct GraphAndVar {
        LogicGraph graph;
        QuorinValue value;
    };

    GraphLogicManager(QuorinCommunicator& communicator, RequestFactoryMethod requestFactory,
                      const std::shared_ptr<const GraphsTable>& table)
        : AbstractQuorinApiModuleManagerWithTable(communicator, std::move(requestFactory), table),
          _graphsTable(table) {}

    Engine::Event<const GraphMap&> GraphUpdated;
    Engine::Event<const LogicGraph&> GraphFinished;
    Engine::Event<const LogicGraph&> GraphAborted;
    Engine::Event<const LogicGraph&> GraphRestarted;

    const GraphMap& Graphs() const { return _graphs; }

    /// The callback is called after the next reply, also a failed one.
    void RequestGraphGet(WaitingCallbacks<GraphMap>::Callback callback = nullptr);

    /// Nothing unless the graph is live and has the variable.
    std::optional<GraphAndVar> TryGetGraphAndVar(int graphID, const std::string& varName) const;

    /// These change the local value at once and tell the server, whose state replaces it with the next fetch. Changing
    /// a value that is not a number throws ConversionError.
    void SetGraphVar(int graphID, const std::string& name, const QuorinValue& value);
    void ChangeGraphVar(int graphID, const std::string& name, int delta);
    void IncGraphVar(int graphID, const std::string& name, int amount) { ChangeGraphVar(graphID, name, amount); }
    void DecGraphVar(int graphID, const std::string& name, int amount) { ChangeGraphVar(graphID, name, -amount); }

    void Dispose() override;

private:
    void OnQuorinMessageReceived(const std::string& messageType, const std::string& errorCode, const QuorinObject& data,
                                 int requestId) override;
    void OnGraphGet(const std::string& errorCode, const QuorinObject& data);
    void ReplaceGraphs(const QuorinList& records);
    void ProcessGraphEnded(const std::string& errorCode, const QuorinObject& data,
                           const Engine::Event<const LogicGraph&>& event);
    QuorinValue* FindVarToChange(int graphID, const std::string& name);

    const std::shared_ptr<const GraphsTable> _graphsTable;
    const Logger _logger = QuorinServices::LogService().GetLogger<GraphLogicManager>();
    GraphMap _graphs;
    WaitingCallbacks<GraphMap> _graphGetCallbacks;
};

} // namespace Corvane::Quorin
