#include "backend/client/locator/LogUtil.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Corvane::Quorin {
namespace {

std::string ShortTypeName(const std::exception& error) {
    std::string name = Engine::TypeName(typeid(error));
    // std::throw_with_nested throws a template of its own around the type it was given.
    if (name.ends_with('>')) {
        name.pop_back();
        name.erase(0, name.find_last_of(":<") + 1);
    }
    return name;
}

} // namespace

std::string LogUtil::GetReducedException(const std::exception_ptr& exception) {
    if (!exception) {
        return "";
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        std::string summary = fmt::format("{}: {}", ShortTypeName(known), known.what());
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
