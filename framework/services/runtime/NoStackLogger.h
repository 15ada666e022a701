#pragma once

#include "framework/services/runtime/EngineLogger.h"

#include <memory>
#include <string_view>

namespace Corvane::Framework {

class ISimpleLogger {
public:
    virtual ~ISimpleLogger() = default;

    virtual void Log(std::string_view text) const = 0;
};

/// A service's plain log lines, which never carry a stack trace.
class NoStackLogger final : public ISimpleLogger {
public:
    explicit NoStackLogger(std::string_view serviceName)
        : _logger(EngineLoggerFactory::Default().CreateLogger(serviceName)) {}

    void Log(std::string_view text) const override;

    template <class First, class... Rest>
    void Log(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) const {
        Log(fmt::format(format, first, rest...));
    }

private:
    EngineLogger _logger;
};

namespace NoStackLoggerFactory {

std::unique_ptr<ISimpleLogger> CreateLogger(std::string_view serviceName);

} // namespace NoStackLoggerFactory

} // namespace Corvane::Framework
