#include "backend/client/locator/LogUtil.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Corvane::Quorin {

std::string LogUtil::GetReducedException(const std::exception_ptr& exception) {
    if (!exception) {
        return "";
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        std::string summary = fmt::format("{}: {}", Engine::TypeName(typeid(known)), known.what());
        const auto* outer = dynamic_cast<const std::nested_exception*>(&known);
        if (outer && outer->nested_ptr()) {
            summary += " ---> " + GetReducedException(outer->nested_ptr());
        }
        return summary;
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace Corvane::Quorin
