#pragma once

#include "engine/core/Task.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace Corvane::Quorin {

class IHttpClient;
class QuorinContext;

/// One upload of a captured log to the context's log service, in portions.
class LogSender {
public:
    /// Takes the address, the key and the ids that the context has now. It may be null.
    explicit LogSender(const QuorinContext* context);

    /// Sends the reader's lines, each a JSON object, and stops at the first portion that is not taken. A read that
    /// fails throws, since the log was not sent to its end.
    Engine::Task<bool> SendAsync(std::istream* reader) const;

private:
    /// Begins with `line`, and leaves there the first line that did not fit.
    std::string GetPortionContent(std::istream& reader, std::optional<std::string>& line) const;
    Engine::Task<bool> PostPortion(IHttpClient* client, std::string content) const;

    std::string _apiKey;
    std::string _url;
    int _connectionId = 0;
    int _userId = 0;
};

} // namespace Corvane::Quorin
