#include "backend/services/context/BaseQuorinApiContext.h"

#include "backend/services/managers/badges/BadgesManager.h"
#include "backend/services/managers/calendar/CalendarManager.h"
#include "backend/services/managers/calendar/CalendarV2Manager.h"
#include "backend/services/managers/graph/GraphLogicManager.h"
#include "backend/services/managers/logic/LogicManager.h"
#include "backend/services/tables/QuorinApiTables.h"

#include <functional>

namespace Corvane::Quorin {

BaseQuorinApiContext::BaseQuorinApiContext(QuorinContextParts parts, std::unique_ptr<AbstractQuorinApiService> api,
                                           std::unique_ptr<QuorinApiTables> tables,
                                           const ServerTimeZone& serverTimeZone)
    : QuorinContext(std::move(parts)), _api(std::move(api)), _tables(std::move(tables)) {
    const RequestFactoryMethod requestFactory = std::bind_front(&QuorinContext::CreateRequest, this);
    if (const auto table = _tables->GetTable<QuorinTableLogicItem>()) {
        _logicManager = std::make_unique<Quorin::LogicManager>(Communicator(), requestFactory, table);
    }
    if (const auto table = _tables->GetTable<QuorinTableGraphsItem>()) {
        _graphManager = std::make_unique<GraphLogicManager>(Communicator(), requestFactory, table);
    }
    if (const auto table = _tables->GetTable<QuorinTableBadgesItem>()) {
        _badgesManager = std::make_unique<Quorin::BadgesManager>(Communicator(), requestFactory, table);
    }
    if (const auto table = _tables->GetTable<QuorinTableCalendarItem>()) {
        _calendarManager = std::make_unique<Quorin::CalendarManager>(table, serverTimeZone);
    }
    if (const auto table = _tables->GetTable<QuorinTableCalendarV2Item>()) {
        _calendarV2Manager = std::make_unique<Quorin::CalendarV2Manager>(table, serverTimeZone);
    }
    Communicator().ConnectionSucceeded.Add(this, &BaseQuorinApiContext::OnCommunicatorConnected);
}

BaseQuorinApiContext::~BaseQuorinApiContext() = default;

void BaseQuorinApiContext::Dispose() {
    if (IsDisposed()) {
        return;
    }
    const auto dispose = [](const auto&... managers) { ((managers ? managers->Dispose() : void()), ...); };
    dispose(_logicManager, _calendarManager, _badgesManager, _calendarV2Manager, _graphManager);
    Communicator().ConnectionSucceeded.Remove(this, &BaseQuorinApiContext::OnCommunicatorConnected);
    QuorinContext::Dispose();
}

void BaseQuorinApiContext::OnCommunicatorConnected() {
    _tables->Load();
}

} // namespace Corvane::Quorin
