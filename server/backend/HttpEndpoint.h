#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace LocalServer {

class Backend;

/// Serves the backend as JSON over HTTP: every reply goes in the response to its request, and a login gives the
/// bearer token that ties later requests to the session.
class HttpEndpoint {
public:
    explicit HttpEndpoint(Backend& backend) : _backend(backend) {}

    /// The body of the response to a POST. Throws when the request's body is not an envelope.
    std::string Post(const std::string& body, const std::string& bearerToken);

private:
    class HttpSession;

    Backend& _backend;
    std::mutex _mutex;
    std::map<std::string, std::shared_ptr<HttpSession>> _sessionsByToken;
};

} // namespace LocalServer
