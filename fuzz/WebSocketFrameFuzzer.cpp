// The input is one WebSocket message from the server.

#include "backend/client/websocket/WebSocketTransport.h"
#include "tests/backend/client/StandaloneServices.h"

using namespace Corvane::Quorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const StandaloneServices services;
    services.IdleTransport<WebSocketTransport>()->ReadMessage({data, size});
    return 0;
}
