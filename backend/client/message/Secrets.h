#pragma once

#include "backend/client/message/QuorinObject.h"

namespace Corvane::Quorin {

/// A copy that is safe to log or report: passwords, tokens and the client key are masked at every depth.
QuorinObject MaskSecrets(QuorinObject message);

} // namespace Corvane::Quorin
