#pragma once

#include "backend/client/config/Rotation.h"
#include "backend/client/message/QuorinObject.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Quorin {

enum class QuorinProjectMode { Live, Dev };

struct QuorinProjectInfo {
    std::string ProjectID;
    std::string ClientKey;
    QuorinProjectMode Mode = QuorinProjectMode::Live;
};

/// The settings of one backend context. They are set on the main thread before the communicator starts; from then on
/// the transports read them and rotate the addresses from any thread.
class QuorinConfig {
public:
    enum class WebSocketImplementations { Default, Client, Alt };

    struct UdpAddress {
        std::string Host;
        std::uint16_t Port = 0;

        bool operator==(const UdpAddress&) const = default;
    };

    explicit QuorinConfig(int contextId) : ContextId(contextId) {}

    /// Takes the connection values of the remote configuration. A malformed value changes nothing, and without any
    /// usable address the defaults apply.
    void Initialize(const QuorinProjectInfo& project, const QuorinObject& data);

    /// Takes the addresses from the settings under "backend.live" or "backend.dev".
    void InitializeDefault(const QuorinProjectInfo& project);

    const QuorinProjectInfo& Project() const { return _project; }
    const std::string& ClientKey() const { return _project.ClientKey; }

    std::optional<std::string> GetWebSocketUrl() { return _webSocketRotation.Current(ServerWebSocketUrls); }
    std::optional<UdpAddress> GetUdpAddress() { return _udpRotation.Current(ServerUdpUrls); }
    std::optional<std::string> GetHttpAddress() { return _httpRotation.Current(ServerHttpUrls); }

    /// Each moves on after a failure, for this run and the next; false when it wrapped round to the first address.
    bool NextWebSocketUrl();
    bool NextUdpUrl();
    bool NextHttpUrl();

    bool CheckUdpAvailable() const;
    bool CheckWebSocketAvailable() const { return !ServerWebSocketUrls.empty(); }
    bool CheckHttpAvailable();
    bool CheckConnectionParametersValid();

    const int ContextId;
    WebSocketImplementations WebSocketImplementation = WebSocketImplementations::Default;
    std::string ProjectName;
    std::string AppInfo; ///< The application and the device as JSON text, sent with the login.
    std::string DebugId; ///< Tells this installation apart in the server's logs.
    bool AutoJoinRoom = true;
    std::vector<std::string> ServerWebSocketUrls;
    std::vector<UdpAddress> ServerUdpUrls;
    std::vector<std::string> ServerHttpUrls;
    Engine::Seconds HttpHeartbeatInterval = 1min; ///< Under a second means no heartbeat.
    bool CompressionEnabled = true;
    int MinMessageBytesToCompress = 13312;
    QuorinObject LoginParameters;
    std::string LogReporterUrl;

private:
    void SetProject(const QuorinProjectInfo& project);
    void ParseNew(const QuorinObject& data);
    void ParseLogReporterSection(const QuorinValue& section);
    void ParseCompressionSection(const QuorinObject& section);
    void UseDefaultAddresses(QuorinProjectMode mode);
    void UseDefaultTableUrls(QuorinProjectMode mode) const;
    void InitializeUrlIndices();
    void InitializeAppInfo();

    QuorinProjectInfo _project;
    Rotation _webSocketRotation;
    Rotation _udpRotation;
    Rotation _httpRotation;
};

} // namespace Corvane::Quorin
