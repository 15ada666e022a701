#pragma once

#include "backend/client/locator/ILogService.h"
#include "backend/client/locator/PlatformServices.h"
#include "backend/client/message/QuorinObject.h"
#include "engine/core/Task.h"
#include "framework/analytics/backend/QuorinConfigLoadingStatistics.h"

#include <optional>
#include <string>

namespace Corvane::Quorin {

/// One request to the configuration service, whose address is the setting "backend.configServer".
class QuorinConfigLoader {
public:
    QuorinConfigLoader(std::string projectID, ApplicationInfo appInfo);

    /// The values, with one "test_<id>" entry for each experiment that this device takes part in; nothing after any
    /// failure. The statistics may be null.
    Engine::Task<std::optional<QuorinObject>>
    Load(QuorinObject additionalParams, Framework::Analytics::QuorinConfigLoadingStatistics* loadingStatistics) const;

    std::string BuildRequestParamsJson(const QuorinObject& additionalParams) const;

private:
    std::string _projectID;
    std::string _url;
    ApplicationInfo _appInfo;
    Logger _logger;
};

} // namespace Corvane::Quorin
