#pragma once

namespace Corvane::Framework {

/// A service that wants to hear when the application goes to the background and when it returns.
class IOnApplicationPauseListener {
public:
    virtual ~IOnApplicationPauseListener() = default;

    virtual void OnApplicationPause(bool pause) = 0;
};

} // namespace Corvane::Framework
