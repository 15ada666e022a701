#include "backend/services/managers/AbstractQuorinApiModuleManagerWithTable.h"

#include "backend/client/communicator/NoData.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"

namespace Corvane::Quorin {

AbstractQuorinApiModuleManagerWithTable::AbstractQuorinApiModuleManagerWithTable(
    QuorinCommunicator& communicator, RequestFactoryMethod requestFactory, std::shared_ptr<const QuorinTable> table)
    : AbstractQuorinApiModuleManager(communicator, std::move(requestFactory)), _table(std::move(table)) {
    if (_table && !_table->Loaded()) {
        Run(WaitForTableLoaded());
    }
}

void AbstractQuorinApiModuleManagerWithTable::Dispose() {
    StopTasks();
    AbstractQuorinApiModuleManager::Dispose();
    _table.reset();
    _waitingTableMessages.clear();
}

void AbstractQuorinApiModuleManagerWithTable::ProcessMessage(const std::string& messageType,
                                                             const std::string& errorCode, const QuorinObject& data,
                                                             const std::function<void()>& handler) {
    if (!_table) {
        return;
    }
    if (!_table->Loaded()) {
        _waitingTableMessages.push_back({messageType, errorCode, HasData(data) ? std::optional(data) : std::nullopt});
    } else if (_delivering || DeliverWaitingMessages()) {
        handler();
    }
}

Engine::Task<> AbstractQuorinApiModuleManagerWithTable::WaitForTableLoaded() {
    while (!_table->Loaded()) {
        co_await Engine::RealDelay(100ms);
    }
    DeliverWaitingMessages();
}

bool AbstractQuorinApiModuleManagerWithTable::DeliverWaitingMessages() {
    const Engine::Ref self(this);
    _delivering = true;
    for (const QueuedMessage& message : std::exchange(_waitingTableMessages, {})) {
        const QuorinObject& data = message.data ? *message.data : NoData();
        Engine::Log::Guarded([&] { OnQuorinMessageReceived(message.messageType, message.errorCode, data, 0); });
        if (!self || IsDisposed()) {
            return false;
        }
    }
    _delivering = false;
    return true;
}

} // namespace Corvane::Quorin
