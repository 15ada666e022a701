#pragma once

#include "engine/core/Json.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Framework {

/// A person on a social network. Two profiles are equal when they have the same id on the same network.
class SocialUserProfile {
public:
    SocialUserProfile(std::string id, std::string networkType)
        : Id(std::move(id)), NetworkType(std::move(networkType)) {}
    virtual ~SocialUserProfile() = default;

    std::string CombinedUserID() const { return NetworkType + Id; }
    std::string ToString() const { return CombinedUserID(); }
    bool Equals(std::string_view id, std::string_view networkType) const {
        return Id == id && NetworkType == networkType;
    }
    bool operator==(const SocialUserProfile& other) const { return Equals(other.Id, other.NetworkType); }
    std::size_t GetHashCode() const { return std::hash<std::string>()(CombinedUserID()); }

    /// The full form is stored on the server, so its keys and their order are fixed.
    virtual Engine::Json ToObject(bool full) const;
    std::string ToJSONString(bool full) const;

    std::string Id;
    std::string NetworkType;
    std::optional<std::string> FirstName;
    std::optional<std::string> LastName;
    std::optional<std::string> PhotoSmallURL;
    std::optional<std::string> PhotoMediumURL;
    std::optional<std::string> Link;
    int Gender = 0;
    bool Online = false;
    bool Silhouette = false;
    bool Invitable = false;
};

/// Leaves the pictures out of the short form.
class FacebookUserProfile final : public SocialUserProfile {
public:
    using SocialUserProfile::SocialUserProfile;

    Engine::Json ToObject(bool full) const override;
};

} // namespace Corvane::Framework
