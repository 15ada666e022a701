#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Corvane::Quorin {

/// Says what is wrong and where. It gives the size of the input and never its text, which may hold a password.
class JSONParseError : public std::runtime_error {
public:
    JSONParseError(std::string_view problem, std::size_t position, std::size_t inputBytes)
        : runtime_error("QuorinObjectJSONParserError : " + std::string(problem) + " at position: " +
                        std::to_string(position) + " near \"" + std::to_string(inputBytes) + " bytes\"") {}
};

} // namespace Corvane::Quorin
