#pragma once

#include <string_view>

namespace Platform {

enum class InternetStatus {
    Offline,
    PendingVerification,
    Error,    ///< There is a network, but the test got no answer.
    Mismatch, ///< Something else answered, such as the sign-in page of a hotel's network.
    NetVerified,
};

constexpr std::string_view ToString(InternetStatus status) {
    constexpr std::string_view names[]{"Offline", "PendingVerification", "Error", "Mismatch", "NetVerified"};
    return names[static_cast<int>(status)];
}

/// Keeps testing whether the device's network really leads to the internet.
class IReachabilityVerifier {
public:
    virtual ~IReachabilityVerifier() = default;

    virtual InternetStatus Status() const = 0;
};

} // namespace Platform
