#pragma once

#include <exception>
#include <string>
#include <vector>

namespace Corvane::Quorin::LogUtil {

/// Adds the type and message of an exception, and of each one nested in it, outermost first.
void GetExceptionSummaries(std::exception_ptr exception, std::vector<std::string>& summaries);

/// Those summaries joined with " ---> ".
std::string GetReducedException(const std::exception_ptr& exception);

} // namespace Corvane::Quorin::LogUtil
