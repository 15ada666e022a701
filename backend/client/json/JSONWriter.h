#pragma once

#include "backend/client/message/QuorinObject.h"

namespace Corvane::Quorin {

/// The JSON text that the backend expects: pure ASCII without whitespace, floats to 7 significant digits and doubles
/// to 15, bytes as a list of numbers, and the key "params" spelled "param".
std::string WriteJSON(const QuorinValue& value);
std::string WriteJSON(const QuorinObject& object);

} // namespace Corvane::Quorin
