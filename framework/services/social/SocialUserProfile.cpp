/*
 * Turns a profile into JSON, either as a short object or as a full one that adds further keys to
 * it. ToJSONString goes through the virtual ToObject, so a derived profile changes both forms of
 * output by overriding that method alone.
 */
#include "framework/services/social/SocialUserProfile.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework {

using Engine::Json;

Json SocialUserProfile::ToObject(bool full) const {
    // An absent text becomes a JSON null, so its key is still written.
    const auto orNull = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(); };
    Json object{{"id", Id},
                {"networktype", NetworkType},
                {"first_name", orNull(FirstName)},
                {"last_name", orNull(LastName)},
                {"photo_small", orNull(PhotoSmallURL)},
                {"photo_medium", orNull(PhotoMediumURL)}};
    if (full) {
        object.update({{"link", orNull(Link)},
                       {"gender", Gender},
                       {"online", Online},
                       {"silhouette", Silhouette},
                       {"invitable", Invitable}});
    }
    return object;
}

std::string SocialUserProfile::ToJSONString(bool full) const {
    return Engine::ToText(ToObject(full));
}

Json FacebookUserProfile::ToObject(bool full) const {
    Json object = SocialUserProfile::ToObject(full);
    // Only the short form loses the pictures; the full one stays as the base class built it.
    if (!full) {
        object.erase("photo_small");
        object.erase("photo_medium");
    }
    return object;
}

} // namespace Corvane::Framework
