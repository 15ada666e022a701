#include "backend/client/message/Secrets.h"

#include <algorithm>
#include <array>

namespace Corvane::Quorin {
namespace {

constexpr std::array<std::string_view, 5> SecretKeys{"auth", "authInt", "ckey", "password", "token"};

void Mask(QuorinValue& value) {
    if (QuorinObject* object = value.As<QuorinObject>()) {
        *object = MaskSecrets(std::move(*object));
    } else if (QuorinList* list = value.As<QuorinList>()) {
        std::ranges::for_each(*list, Mask);
    }
}

} // namespace

QuorinObject MaskSecrets(QuorinObject message) {
    for (const QuorinObject::Entry& entry : message) {
        if (std::ranges::find(SecretKeys, entry.key) != SecretKeys.end()) {
            message[entry.key] = "***";
        } else {
            Mask(message[entry.key]);
        }
    }
    return message;
}

} // namespace Corvane::Quorin
