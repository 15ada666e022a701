#pragma once

#include "engine/core/Global.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Platform {

namespace Detail {
template <typename Interface>
struct Installed {
    std::unique_ptr<Interface> sdk;
};
} // namespace Detail

/// Makes an `Implementation` the application's SDK of kind `Interface`. The app does this before the first scene.
template <typename Interface, typename Implementation, typename... Args>
Implementation& Install(Args&&... args) {
    auto sdk = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& installed = *sdk;
    Engine::Global<Detail::Installed<Interface>>().sdk = std::move(sdk);
    return installed;
}

/// The installed SDK of a kind that the game can do without; null when there is none.
template <typename Interface>
Interface* FindSdk() {
    return Engine::Global<Detail::Installed<Interface>>().sdk.get();
}

/// The installed SDK of a kind, as in `Platform::Sdk<Platform::ISocialSdk>().ActivateApp()`.
template <typename Interface>
Interface& Sdk() {
    Interface* sdk = FindSdk<Interface>();
    if (!sdk) {
        throw std::logic_error(std::string("No SDK is installed for ") + typeid(Interface).name());
    }
    return *sdk;
}

} // namespace Platform
