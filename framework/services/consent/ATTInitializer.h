#pragma once

#include "engine/scene/Component.h"
#include "framework/services/consent/ATTPopupService.h"
#include "framework/services/consent/ATTServices.h"

#include <functional>
#include <memory>

namespace Corvane::Framework {

/// The start-up gate. It stands in the first scene and opens, for good, once the player's tracking authorization is
/// known; whatever identifies the player waits for it.
class ATTInitializer final : public Engine::Component {
public:
    explicit ATTInitializer(std::unique_ptr<IATTService> service = std::make_unique<DefaultATTService>())
        : _service(std::move(service)) {}

    static ATTStatus Status();
    static bool Ready() { return Status() != ATTStatus::Unknown; }
    /// Runs the callback once the gate is open, unless the owner is gone by then.
    static void RunOnAttReady(Engine::Owner& owner, std::function<void()> callback);

    void Describe(Engine::Fields& fields) override { fields("popup", _popup); }
    void Awake() override;

private:
    Engine::Task<> RequestStatus();
    void SetReady(ATTStatus status);

    Engine::Ref<ATTPopup> _popup; ///< Optional.
    std::unique_ptr<IATTPopupService> _popupService;
    std::unique_ptr<IATTService> _service;
    std::unique_ptr<IFacebookATTService> _facebookATTService = std::make_unique<NullFacebookATTService>();
};

} // namespace Corvane::Framework
