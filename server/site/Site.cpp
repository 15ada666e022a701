#include "server/site/Site.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace LocalServer {

using Engine::Json;

namespace {

constexpr const char* PortsFile = "ports.json";

Json ReadPorts(const std::filesystem::path& folder) {
    const Json ports = Json::parse(Engine::Files::Read(folder / PortsFile).value_or(""), nullptr, false);
    return ports.is_object() ? ports : Json::object();
}

void Write(const std::filesystem::path& file, const Json& content) {
    // Unchanged on most starts, which then work on a full disk too.
    const std::string text = Engine::ToText(content, 2) + "\n";
    if (Engine::Files::Read(file) != text && !Engine::Files::Replace(file, text, Engine::Files::Access::UserOnly)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

} // namespace

Site::Site(const std::filesystem::path& folder)
    : _lock(folder),
      _folder(std::filesystem::absolute(folder)),
      _certificates(Certificates::In(_folder)),
      _ports(std::make_unique<Json>(ReadPorts(_folder))),
      _settings(std::make_unique<Json>()),
      _https(_certificates),
      _httpsPort(BindPort("https", [this](int port) { return _https.Listen(port); })) {
    Advertise("net.trustedCa", _certificates.authority.string());
}

Site::~Site() = default;

std::filesystem::path Site::ObjectFile(std::string_view name) const {
    const std::filesystem::path file = _folder / name;
    if (!Json::parse(Engine::Files::Read(file).value_or("{}"), nullptr, false).is_object()) {
        Engine::Files::SetAside(file, "it is not a JSON object");
    }
    return file;
}

std::string Site::Url(std::string_view path) const {
    return fmt::format("https://127.0.0.1:{}{}", _httpsPort, path);
}

int Site::BindPort(const std::string& name, const std::function<int(int port)>& bind) {
    Json& port = (*_ports)[name];
    try {
        port = bind(port.get<std::uint16_t>());
    } catch (const std::exception&) {
        port = bind(0);
    }
    return port.get<int>();
}

void Site::Advertise(std::string_view key, const Json& value) {
    (*_settings)[Json::json_pointer("/" + Engine::ReplaceAll(key, ".", "/"))] = value;
}

void Site::Open() {
    Write(_folder / PortsFile, *_ports);
    Write(SettingsFile(), *_settings);
    _https.Start();
}

} // namespace LocalServer
