#pragma once

#include "backend/client/message/QuorinObject.h"

namespace Corvane::Quorin {

/// What a communicator hands over as the data of a message that came without any. It reads as an empty object.
inline const QuorinObject& NoData() {
    static const QuorinObject none;
    return none;
}

/// For the few handlers that treat absent data differently from empty data. A copy always has data.
inline bool HasData(const QuorinObject& data) {
    return &data != &NoData();
}

} // namespace Corvane::Quorin
