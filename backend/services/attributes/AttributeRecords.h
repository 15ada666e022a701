#pragma once

#include "backend/services/api/Record.h"

#include <string>

namespace Corvane::Quorin {

/// One attribute in a list from the server.
struct UserAttribute {
    std::string key;
    QuorinValue val;

    void Describe(RecordFields& fields) { fields("key", key)("val", val); }
};

/// One change in an "attr.setMulti" request.
struct UserAttributeSetMulti {
    std::string key;
    QuorinValue val;
    std::string action;

    void Describe(RecordFields& fields) { fields("key", key)("val", val)("action", action); }
};

} // namespace Corvane::Quorin
