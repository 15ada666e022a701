#pragma once

#include "framework/services/runtime/EngineLogger.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace Corvane::Quorin {

using Logger = Framework::EngineLogger;

/// The category of a class's own logger: its full name with dots between the namespaces and without template
/// arguments, as "Corvane.Quorin.QuorinClient".
std::string TypeCategory(const std::type_info& type);

/// Hands out a logger for each category. Both it and its loggers serve any thread.
class ILogService {
public:
    virtual ~ILogService() = default;
    virtual Logger GetLogger(std::string_view categoryName) = 0;

    template <class T>
    Logger GetLogger() {
        return GetLogger(TypeCategory(typeid(T)));
    }
};

} // namespace Corvane::Quorin
