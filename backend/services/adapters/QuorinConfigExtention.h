#pragma once

#include "backend/client/config/QuorinConfig.h"
#include "framework/services/config/Config.h"

namespace Corvane::Quorin {

/// Gives a context the project's keys and the connection values of the remote configuration. Its flag "quorinDev"
/// selects the development backend.
void InitializeQuorinConfig(const Framework::Config& config, QuorinConfig& quorinConfig);

} // namespace Corvane::Quorin
