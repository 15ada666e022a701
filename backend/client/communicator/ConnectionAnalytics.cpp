/*
 * Builds the analytics events for the start, success and end of a connection and sends them
 * through the tracker. Track adds the transport's protocol and implementation to each of them,
 * while the times and the URL are read from the tracker, so they must be stored there before these
 * functions are called. The start and both disconnect events depend on ConnectionEventsEnabled;
 * the connected event is sent either way.
 */
#include "backend/client/communicator/ConnectionAnalytics.h"

namespace Corvane::Quorin::ConnectionAnalytics {
namespace {

using Tracker = QuorinAnalyticsTracker;

void Track(Tracker& tracker, const QuorinClient& client, std::string_view name, QuorinObject properties) {
    const TransportInfo transport = client.GetTransportInfo();
    properties["transport_protocol"] = ToString(transport.Protocol);
    properties["transport_implementation"] = transport.ClientImplementation;
    tracker.TrackEvent(name, std::move(properties));
}

// The time is passed in, since UDP and WebSocket connections keep theirs in separate fields of the
// tracker; it is reported in milliseconds.
QuorinObject Describe(const Tracker& tracker, std::string_view connectionType, Engine::Seconds connectionTime) {
    return {{"connection_type", connectionType},
            {"connection_time", Milliseconds(connectionTime)},
            {"connection_url", tracker.ConnectionUrl()}};
}

/// Reports expect these columns, but no transport times the phases of its connect apart.
void AddWebSocketPhases(QuorinObject& properties) {
    for (const std::string_view phase : {"ws tcp client connection", "ws ssl auth", "ws upgrade request"}) {
        properties[phase] = 0.0;
    }
}

} // namespace

void TrackStart(Tracker& tracker, const QuorinClient& client) {
    if (tracker.ConnectionEventsEnabled) {
        Track(tracker, client, Tracker::EVENT_COMMUNICATOR_START_CONNECTION, {});
    }
}

void TrackConnected(Tracker& tracker, const QuorinClient& client) {
    QuorinObject properties;
    // A connected UDP client decides the type, and the WebSocket columns are then left out
    // altogether.
    if (client.UdpClientConnected()) {
        properties = Describe(tracker, "udp", tracker.UdpConnectionTime);
    } else {
        properties = Describe(tracker, "websocket", tracker.ConnectionEstablishmentTime);
        AddWebSocketPhases(properties);
        // With the phases at 0, the whole time goes here so that the parts still add up: a connect
        // of 250 ms gives a connection_time of 250, three zeros and 250 in this column.
        properties["ws misc"] = Milliseconds(tracker.ConnectionEstablishmentTime);
    }
    Track(tracker, client, Tracker::EVENT_COMMUNICATOR_CONNECTED, std::move(properties));
}

void TrackDisconnected(Tracker& tracker, const QuorinClient& client) {
    if (tracker.ConnectionEventsEnabled) {
        // Unlike the other connection events with a URL, this one names the connection by its id
        // and gives no type or time.
        QuorinObject properties{{"connection_id", client.ConnectionId()}, {"connection_url", tracker.ConnectionUrl()}};
        AddWebSocketPhases(properties);
        properties["ws disconnect reason"] = "";
        Track(tracker, client, Tracker::EVENT_COMMUNICATOR_DISCONNECTED, std::move(properties));
    }
}

void TrackUdpDisconnected(Tracker& tracker, const QuorinClient& client) {
    if (tracker.ConnectionEventsEnabled) {
        // The connection_time here is the value stored in UdpConnectionTime, not a span measured
        // at the disconnect.
        Track(tracker, client, "Communicator Disconnected UDP", Describe(tracker, "udp", tracker.UdpConnectionTime));
    }
}

} // namespace Corvane::Quorin::ConnectionAnalytics
