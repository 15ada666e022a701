#pragma once

#include "backend/client/message/QuorinObject.h"

#include <ostream>

/// Makes a failed expectation show messages as JSON.
namespace Corvane::Quorin {

inline void PrintTo(const QuorinObject& object, std::ostream* out) {
    *out << object.ToJSONString();
}

inline void PrintTo(const QuorinValue& value, std::ostream* out) {
    *out << QuorinObject::ConvertToJSONString(value);
}

} // namespace Corvane::Quorin
