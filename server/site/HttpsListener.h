#pragma once

#include "server/site/Certificates.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace LocalServer {

struct WebRequest {
    std::string method;
    std::string path; ///< Percent-decoded, without the query.
    std::string query;
    std::map<std::string, std::string> headers; ///< By their names in lower case.
    std::string body;

    /// Empty when it has none.
    std::string BearerToken() const;
};

struct WebResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// The file of that name in the folder, never one outside it; or status 404.
WebResponse FileResponse(const std::filesystem::path& folder, const std::string& name);

/// Answers HTTPS on loopback, on a thread of its own.
class HttpsListener {
public:
    /// Runs on the listener's thread. An exception from it is logged and answered with status 500.
    using Handler = std::function<WebResponse(const WebRequest&)>;

    explicit HttpsListener(const Certificates& certificates);
    ~HttpsListener();

    /// Binds the port, any free one for 0, and gives the one it got. Throws when the port is taken.
    int Listen(int port);

    /// Begins to answer; until then, connections wait.
    void Start();

    /// Closes every connection and waits for the handler that is running.
    void Stop();

    /// Of the prefixes that a path begins with, the longest has the say. A later route replaces one of the same
    /// prefix. For any thread.
    void Route(std::string prefix, Handler handler);

    /// Answers with the file that the rest of the path names, never with one outside the folder.
    void ServeFolder(std::string prefix, std::filesystem::path folder);

private:
    class Session;
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace LocalServer
