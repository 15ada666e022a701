// Plays a hostile server to a KCP connection. The input is a run of records: a control byte, a length of two bytes and
// that many bytes. An odd control byte sends them as a bare datagram and an even one as a well-formed KCP message; its
// value is also the time that passes.

#include "backend/client/kcp/KcpConnection.h"
#include "backend/client/kcp/KcpTransport.h"
#include "engine/net/LittleEndian.h"
#include "tests/backend/client/StandaloneServices.h"
#include "tests/backend/client/kcp/FakeKcpServer.h"

using namespace Corvane::Quorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const StandaloneServices services;
    const auto transport = services.IdleTransport<KcpTransport>();
    const auto server = std::make_shared<FakeKcpServer>();
    std::chrono::milliseconds now{};
    KcpConnection connection(server->MakeSocket(), [&] { return now; });
    connection.OnAuthenticated = connection.OnDisconnected = [] {};
    connection.OnData = [&](auto frame, KcpChannel, bool compressed) { transport->ReadMessage(frame, compressed); };
    connection.Connect("host", 1, 3000ms, 5000ms);

    for (std::span input(data, size); input.size() >= 3;) {
        const std::uint8_t control = input[0];
        const std::size_t length =
            std::min<std::size_t>(Engine::ReadLittleEndian(input.subspan(1, 2)), input.size() - 3);
        const Bytes bytes(input.begin() + 3, input.begin() + 3 + length);
        input = input.subspan(3 + length);

        control % 2 == 1 ? server->SendDatagram(bytes) : server->Say(bytes);
        now += control * 10ms;
        connection.SendData(Bytes{4}, KcpChannel::Reliable); // Something for forged acknowledgements to hit.
        connection.Tick();
    }
    return 0;
}
