#pragma once

#include "engine/core/Json.h"
#include "engine/storage/FolderLock.h"
#include "server/site/Certificates.h"
#include "server/site/HttpsListener.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace LocalServer {

/// What the server's services share: the data folder, the certificate, the ports, the HTTPS listener, and the settings
/// that lead a client here.
class Site {
public:
    explicit Site(const std::filesystem::path& folder);
    ~Site();

    const std::filesystem::path& Folder() const { return _folder; }
    const Certificates& GetCertificates() const { return _certificates; }
    HttpsListener& Https() { return _https; }

    /// The path of a file of the folder that holds a JSON object. One that holds anything else is set aside first: it
    /// would stop the server at every start, and leave the player without the levels still to be downloaded.
    std::filesystem::path ObjectFile(std::string_view name) const;

    /// The address of a path on the HTTPS listener.
    std::string Url(std::string_view path) const;

    /// Binds the port that this name had the last time, so that clients find a restarted server, or else any free one.
    /// `bind` takes a port or 0, gives the port it got, and throws when the port is taken.
    int BindPort(const std::string& name, const std::function<int(int port)>& bind);

    /// Adds to the clients' settings; the key is a path with dots.
    void Advertise(std::string_view key, const Engine::Json& value);

    std::filesystem::path SettingsFile() const { return _folder / "settings.json"; }

    /// Writes the settings file and begins to answer.
    void Open();

private:
    Engine::FolderLock _lock;
    std::filesystem::path _folder;
    Certificates _certificates;
    std::unique_ptr<Engine::Json> _ports;
    std::unique_ptr<Engine::Json> _settings;
    HttpsListener _https;
    int _httpsPort;
};

} // namespace LocalServer
