#pragma once

#include "backend/client/core/QuorinClient.h"

/// The analytics events of a connection's life. All but Connected are left out while a connection is being restored.
namespace Corvane::Quorin::ConnectionAnalytics {

void TrackStart(QuorinAnalyticsTracker& tracker, const QuorinClient& client);
void TrackConnected(QuorinAnalyticsTracker& tracker, const QuorinClient& client);
void TrackDisconnected(QuorinAnalyticsTracker& tracker, const QuorinClient& client);
void TrackUdpDisconnected(QuorinAnalyticsTracker& tracker, const QuorinClient& client);

} // namespace Corvane::Quorin::ConnectionAnalytics
