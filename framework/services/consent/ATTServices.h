#pragma once

#include "engine/core/Task.h"

namespace Corvane::Framework {

enum class ATTStatus { Unknown, Allowed, Denied };

/// Asks the system whether the player allows tracking across applications.
class IATTService {
public:
    virtual ~IATTService() = default;

    virtual Engine::Task<ATTStatus> RequestStatus() = 0;
};

/// For systems that have no such question.
class DefaultATTService final : public IATTService {
public:
    Engine::Task<ATTStatus> RequestStatus() override { co_return ATTStatus::Allowed; }
};

/// Passes the answer on to the social SDK.
class IFacebookATTService {
public:
    virtual ~IFacebookATTService() = default;

    virtual void SetATTStatus(ATTStatus status) = 0;
};

/// For systems where the social SDK does not need it.
class NullFacebookATTService final : public IFacebookATTService {
public:
    void SetATTStatus(ATTStatus) override {}
};

} // namespace Corvane::Framework
