/*
 * Turns the framework's configuration into a single Initialize call, in which one flag picks both
 * the client key and the mode, so that the two always match.
 */
#include "backend/services/adapters/QuorinConfigExtention.h"

#include "backend/client/json/PlatformJSON.h"
#include "backend/client/message/TypeConverter.h"

#include <nlohmann/json.hpp>

namespace Corvane::Quorin {

void InitializeQuorinConfig(const Framework::Config& config, QuorinConfig& quorinConfig) {
    // A missing flag counts as false, which gives ClientKeyLive together with Live mode.
    const bool dev = config.GetConfigValue("quorinDev", false);
    const Framework::QuorinProjectKeys keys = config.GetQuorinProjectKeys();
    quorinConfig.Initialize({.ProjectID = keys.ProjectId,
                             .ClientKey = dev ? keys.ClientKeyDev : keys.ClientKeyLive,
                             .Mode = dev ? QuorinProjectMode::Dev : QuorinProjectMode::Live},
                            TypeConverter::Convert<QuorinObject>(FromPlatformJSON(config.GetQuorinConfig())));
}

} // namespace Corvane::Quorin
