#include "backend/client/core/TransportOrder.h"

#include "backend/client/http/HttpTransport.h"
#include "backend/client/kcp/KcpTransport.h"
#include "backend/client/websocket/WebSocketTransport.h"

namespace Corvane::Quorin {
namespace {

template <class T>
std::shared_ptr<Transport> Make(std::shared_ptr<QuorinConfig> config,
                                std::shared_ptr<QuorinAnalyticsTracker> analytics) {
    return std::make_shared<T>(std::move(config), std::move(analytics));
}

} // namespace

std::deque<TransportFactory> DefaultTransportOrder(QuorinConfig& config) {
    std::deque<TransportFactory> order;
    if (config.CheckUdpAvailable()) {
        order.emplace_back(Make<KcpTransport>);
    }
    if (config.CheckWebSocketAvailable()) {
        order.emplace_back(Make<WebSocketTransport>);
    }
    if (config.CheckHttpAvailable()) {
        order.emplace_back(Make<HttpTransport>);
    }
    return order;
}

} // namespace Corvane::Quorin
