#pragma once

#include <exception>
#include <string>

namespace Corvane::Quorin::LogUtil {

/// The type and message of an exception and of each one nested in it, joined with " ---> ".
std::string GetReducedException(const std::exception_ptr& exception);

} // namespace Corvane::Quorin::LogUtil
