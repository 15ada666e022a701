#pragma once

#include "backend/client/communicator/AbstractCommunicatorRequest.h"
#include "backend/services/api/Record.h"
#include "engine/core/Event.h"
#include "engine/core/Owner.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Corvane::Quorin {

class AbstractQuorinApiService;

/// One area of the backend's API. An operation is one call of Send, and a pushed message one call of OnPush:
///
///     Send("attr.get", {{"key", key}, Optional("userID", userID)}, std::move(callback), ErrorCode, "key", "val");
///     OnPush("badgeV2.level", Level, "id", "level");
///
/// Both end with one source for each argument of the callback or event: ErrorCode, the key of a field (read as
/// ReadField does), or a function of the message's data. A module lives as long as its service, on the main thread.
class QuorinApiModule : public Engine::Owner {
public:
    /// The usual callback of an operation: the error code, then the fields of the reply. It may be null.
    template <class... Fields>
    using Callback = std::function<void(const std::string& errorCode, const Fields&...)>;
    using OptionalText = std::optional<std::string>;

    explicit QuorinApiModule(AbstractQuorinApiService& service);

protected:
    struct Parameter {
        template <class T>
        Parameter(std::string_view name, const T& content, bool isSent = true)
            : key(name), value(WriteField(content)), sent(isSent) {}

        std::string_view key;
        QuorinValue value;
        bool sent;
    };
    using Parameters = std::initializer_list<Parameter>;

    static constexpr struct ErrorCodeSource {
    } ErrorCode{};

    /// A parameter that is left out when it is an absent text, 0 or false.
    template <class T>
    static Parameter Optional(std::string_view key, const T& value) {
        return {key, value, static_cast<bool>(value)};
    }

    /// Gives whether a request was made. A reply with an unreadable list is logged and calls nothing.
    template <class... Args>
    bool Send(std::string messageType, Parameters parameters, std::function<void(Args...)> callback, auto... sources) {
        return SendRequest(std::move(messageType), parameters,
                           [callback = std::move(callback), sources...](const auto& errorCode, const auto& data) {
                               const std::tuple arguments{Read<Args>(sources, errorCode, data)...};
                               if (callback) {
                                   std::apply(callback, arguments);
                               }
                           });
    }

    /// For an operation that reads the reply itself.
    bool SendRequest(std::string messageType, Parameters parameters,
                     AbstractCommunicatorRequest::ResponseHandler onReply);

    /// Raises the module's event for every message of that type, whatever its error code.
    template <class... Args>
    void OnPush(std::string messageType, Engine::Event<Args...>& event, auto... sources) {
        AddPushHandler(std::move(messageType), [&event, sources...](const auto& errorCode, const auto& data) {
            event.Raise(Read<Args>(sources, errorCode, data)...);
        });
    }

private:
    template <class Argument, class Source>
    static std::remove_cvref_t<Argument> Read(const Source& source, const std::string& errorCode,
                                              const QuorinObject& data) {
        if constexpr (std::same_as<Source, ErrorCodeSource>) {
            return errorCode;
        } else if constexpr (std::invocable<Source, const QuorinObject&>) {
            return source(data);
        } else {
            return ReadField<std::remove_cvref_t<Argument>>(data, source);
        }
    }

    void AddPushHandler(std::string messageType, AbstractCommunicatorRequest::ResponseHandler handler);
    void OnMessageReceived(const std::string& messageType, const std::string& errorCode, const QuorinObject& data,
                           int requestId);

    AbstractQuorinApiService& _quorinApiService;
    std::map<std::string, AbstractCommunicatorRequest::ResponseHandler> _pushHandlers;
};

} // namespace Corvane::Quorin
