#pragma once

#include <string>

namespace Corvane::Framework {

/// Names the player to the store.
class IProfileIdProvider {
public:
    virtual ~IProfileIdProvider() = default;

    /// Empty while the player is not known.
    virtual std::string GetProfileId() const = 0;
};

class NullProfileIdProvider final : public IProfileIdProvider {
public:
    std::string GetProfileId() const override { return ""; }
};

} // namespace Corvane::Framework
