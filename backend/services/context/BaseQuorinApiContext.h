#pragma once

#include "backend/services/api/AbstractQuorinApiService.h"
#include "backend/services/context/QuorinContext.h"
#include "backend/services/managers/calendar/ServerTimeZone.h"

#include <memory>

namespace Corvane::Quorin {

class BadgesManager;
class CalendarManager;
class CalendarV2Manager;
class GraphLogicManager;
class LogicManager;
class QuorinApiTables;

/// A context with a typed API, and with server tables, which it loads on each connection until it has them all.
class BaseQuorinApiContext : public QuorinContext {
public:
    ~BaseQuorinApiContext() override;

    /// Each is null when the context has no table for it.
    Quorin::LogicManager* LogicManager() const { return _logicManager.get(); }
    GraphLogicManager* GraphManager() const { return _graphManager.get(); }
    Quorin::BadgesManager* BadgesManager() const { return _badgesManager.get(); }
    Quorin::CalendarManager* CalendarManager() const { return _calendarManager.get(); }
    Quorin::CalendarV2Manager* CalendarV2Manager() const { return _calendarV2Manager.get(); }

    void Dispose() override;

protected:
    BaseQuorinApiContext(QuorinContextParts parts, std::unique_ptr<AbstractQuorinApiService> api,
                         std::unique_ptr<QuorinApiTables> tables, const ServerTimeZone& serverTimeZone);

    const std::unique_ptr<AbstractQuorinApiService> _api;
    const std::unique_ptr<QuorinApiTables> _tables;

private:
    void OnCommunicatorConnected();

    std::unique_ptr<Quorin::LogicManager> _logicManager;
    std::unique_ptr<GraphLogicManager> _graphManager;
    std::unique_ptr<Quorin::BadgesManager> _badgesManager;
    std::unique_ptr<Quorin::CalendarManager> _calendarManager;
    std::unique_ptr<Quorin::CalendarV2Manager> _calendarV2Manager;
};

} // namespace Corvane::Quorin
