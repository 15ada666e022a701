#include "backend/client/locator/LogUtil.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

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

void LogUtil::GetExceptionSummaries(std::exception_ptr exception, std::vector<std::string>& summaries) {
    while (exception) {
        try {
            std::rethrow_exception(std::exchange(exception, nullptr));
        } catch (const std::exception& known) {
            summaries.push_back(fmt::format("{}: {}", ShortTypeName(known), known.what()));
            if (const auto* outer = dynamic_cast<const std::nested_exception*>(&known)) {
                exception = outer->nested_ptr();
            }
        } catch (...) {
            summaries.emplace_back("unknown exception");
        }
    }
}

std::string LogUtil::GetReducedException(const std::exception_ptr& exception) {
    std::vector<std::string> summaries;
    GetExceptionSummaries(exception, summaries);
    return fmt::to_string(fmt::join(summaries, " ---> "));
}

} // namespace Corvane::Quorin
