#pragma once

#include "backend/client/login/AuthSubsystem.h"

namespace Corvane::Quorin {

/// The login of every context. By default it binds the device, advertising, Facebook and Amazon ids, and it registers
/// with the first two, so that a device that has lost its credentials finds its user again.
class EngineAuthSubsystem : public AuthSubsystem {
public:
    using AuthSubsystem::AuthSubsystem;

protected:
    void InitDefaultBindings() override;
    Engine::Task<> RegisterAndLogin() override;

private:
    template <class BindingType>
    void AddMissingBinding();
};

} // namespace Corvane::Quorin
