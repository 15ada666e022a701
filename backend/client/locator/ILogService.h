#pragma once

#include "framework/services/runtime/EngineLogger.h"

#include <string_view>

namespace Corvane::Quorin {

using Logger = Framework::EngineLogger;

/// Hands out a logger for each category. Both it and its loggers serve any thread.
class ILogService {
public:
    virtual ~ILogService() = default;
    virtual Logger GetLogger(std::string_view categoryName) = 0;
};

} // namespace Corvane::Quorin
