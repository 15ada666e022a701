#pragma once

#include "backend/client/locator/QuorinServices.h"
#include "backend/client/transport/Transport.h"
#include "backend/services/context/EngineQuorinServicesFactory.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

#include <memory>

namespace Corvane::Quorin {

/// An engine with the backend client's services, for fuzz targets and benchmarks, which have no test fixture.
class StandaloneServices {
public:
    StandaloneServices() {
        Engine::Log::CloseFile();
        Engine::Log::SetVerboseConsole(false);
        QuorinServices::Initialize(std::make_unique<EngineQuorinServicesFactory>());
    }

    /// A transport that never connects, whose frame reader can be called.
    template <class T>
    std::shared_ptr<T> IdleTransport() const {
        return std::make_shared<T>(std::make_shared<QuorinConfig>(0), QuorinServices::Analytics().GetTracker(0));
    }

private:
    Testing::TempFolder _folder;
    Engine::Application _application{{.dataFolder = _folder.Path()}};
};

} // namespace Corvane::Quorin
