#pragma once

#include "backend/services/managers/AbstractQuorinApiModuleManager.h"
#include "backend/services/tables/QuorinTable.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Quorin {

/// A manager that needs a server table, and can hold messages back until that has loaded.
class AbstractQuorinApiModuleManagerWithTable : public AbstractQuorinApiModuleManager {
public:
    /// Messages that are still held back are never handled.
    void Dispose() override;

protected:
    AbstractQuorinApiModuleManagerWithTable(QuorinCommunicator& communicator, RequestFactoryMethod requestFactory,
                                            std::shared_ptr<const QuorinTable> table);

    /// Calls the handler now if the table is loaded. If not, the message comes through OnQuorinMessageReceived again
    /// once it is, and before any later one.
    void ProcessMessage(const std::string& messageType, const std::string& errorCode, const QuorinObject& data,
                        const std::function<void()>& handler);

    bool IsDisposed() const { return !_table; }

private:
    struct QueuedMessage {
        std::string messageType;
        std::string errorCode;
        std::optional<QuorinObject> data;
    };

    Engine::Task<> WaitForTableLoaded();
    /// False when a handler has disposed or destroyed the manager.
    bool DeliverWaitingMessages();

    std::shared_ptr<const QuorinTable> _table;
    std::deque<QueuedMessage> _waitingTableMessages;
    bool _delivering = false;
};

} // namespace Corvane::Quorin
