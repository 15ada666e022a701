/*
 * Reads and writes blobs by their number. Get delivers an optional next to the error code, so a
 * caller must check that it holds bytes before using them, and Set reports the error code alone.
 */
#pragma once

#include "backend/services/api/QuorinApiModule.h"

namespace Corvane::Quorin {

/// The user's numbered blobs of bytes.
class QuorinApiModuleProxy final : public QuorinApiModule {
public:
    using QuorinApiModule::QuorinApiModule;
    using GetCallback = Callback<std::optional<Bytes>>;
    using SetCallback = Callback<>;

    bool Get(int i, GetCallback callback) {
        return Send("blob.get", {{"i", i}}, std::move(callback), ErrorCode, "data");
    }
    bool Set(int i, const Bytes& data, SetCallback callback = nullptr) {
        return Send("blob.set", {{"i", i}, {"data", data}}, std::move(callback), ErrorCode);
    }
};

} // namespace Corvane::Quorin
