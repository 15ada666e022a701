#include "backend/client/locator/ILogService.h"

#include "engine/core/Strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Corvane::Quorin {

std::string TypeCategory(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    return Engine::ReplaceAll(name.substr(0, name.find('<')), "::", ".");
}

} // namespace Corvane::Quorin
