/*
 * Drives pairs of Kcp engines by hand, with a clock that the tests set and datagrams that they
 * carry themselves. A message goes into one engine with Send, leaves as datagrams at the next
 * Update, enters the other through Input and comes out of Receive; acknowledgements return the
 * same way. Since nothing moves without a call, a test can withhold, drop or repeat a datagram and
 * know the exact moment at which the engine must react.
 */
#include "engine/net/Kcp.h"

#include "engine/net/LittleEndian.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>

namespace Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A segment's header takes 24 bytes, which leaves 1199 - 24 = 1175 for content. The window of 4096
// is 0x1000, seen as 0010 in the headers below because the low byte comes first.
constexpr KcpSettings Settings{.mtu = 1199, .sendWindow = 4096, .receiveWindow = 4096, .deadLink = 40};

// Two digits make one byte once the blanks are gone, so the text needs an even number of digits;
// an empty text gives no bytes.
Bytes Hex(std::string text) {
    std::erase(text, ' ');
    Bytes bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

/// An engine whose datagrams are kept for the test.
struct End {
    // The callback holds this, so an End must stay at the address where it was made.
    explicit End(const KcpSettings& settings = Settings)
        : kcp(settings, [this](auto datagram) { sent.emplace_back(datagram.begin(), datagram.end()); }) {}

    // Hands over what the engine sent and leaves the list empty, so a datagram is returned once.
    std::vector<Bytes> Update(std::uint32_t nowMs) {
        kcp.Update(nowMs);
        return std::exchange(sent, {});
    }
    void Input(const std::vector<Bytes>& datagrams) {
        for (const Bytes& datagram : datagrams) {
            EXPECT_EQ(kcp.Input(datagram), KcpError::None);
        }
    }

    std::vector<Bytes> sent;
    Kcp kcp;
};

/// One direction of a link that loses, delays, reorders and repeats datagrams.
struct Link {
    // The queue is sorted by elapsed time, which does not wrap, while the engines get the sum with
    // startMs, which may. Each copy is lost or delayed by 20 to 99 ms on its own, so a later
    // datagram can overtake an earlier one. The generator's fixed seed makes a run repeatable.
    void Carry(End& from, End& to, std::uint32_t startMs, std::uint32_t elapsedMs) {
        for (const Bytes& datagram : from.Update(startMs + elapsedMs)) {
            for (int copies = random() % 100 < 10 ? 2 : 1; copies > 0; --copies) {
                if (random() % 100 >= lossPercent) {
                    underWay.emplace(elapsedMs + 20 + random() % 80, datagram);
                }
            }
        }
        while (!underWay.empty() && underWay.begin()->first <= elapsedMs) {
            to.Input({underWay.extract(underWay.begin()).mapped()});
        }
    }

    unsigned lossPercent;
    std::mt19937 random;
    std::multimap<std::uint32_t, Bytes> underWay;
};

// The number at the end makes each message distinct. Every fiftieth has 3000 + 4 bytes and so
// needs three segments (1175 + 1175 + 654); number 7 is seven bytes of 7 followed by 07 00 00 00.
Bytes Numbered(std::uint32_t number) {
    Bytes message(number % 50 == 0 ? 3000 : number % 200, static_cast<std::uint8_t>(number));
    AppendLittleEndian(message, number, 4);
    return message;
}

TEST(Kcp, SpeaksThePublishedSegmentFormat) {
    End a;
    End b;
    a.kcp.Send(Bytes{1});
    const auto push = a.Update(100);
    EXPECT_EQ(push, std::vector<Bytes>{Hex("00000000 51 00 0010 64000000 00000000 00000000 01000000 01")});

    b.Input(push);
    Bytes message;
    ASSERT_TRUE(b.kcp.Receive(message));
    EXPECT_EQ(message, Bytes{1});
    // The acknowledgement repeats the time of the push, 100 (0x64), and not its own 777, and names
    // 1 as the next segment expected.
    const auto ack = b.Update(777);
    EXPECT_EQ(ack, std::vector<Bytes>{Hex("00000000 52 00 0010 64000000 00000000 01000000 00000000")});
    a.Input(ack);
    EXPECT_EQ(a.kcp.GetLoad().Total(), 0);

    // One byte more than a segment holds. The second header byte after the conversation counts the
    // fragments still to come, 1 and then 0, and the message shows only when both are in.
    a.kcp.Send(Bytes(1176, 7));
    const auto fragments = a.Update(200);
    ASSERT_EQ(fragments.size(), 2);
    EXPECT_EQ(Bytes(fragments[0].begin(), fragments[0].begin() + Kcp::HeaderSize),
              Hex("00000000 51 01 0010 c8000000 01000000 00000000 97040000"));
    EXPECT_EQ(fragments[1], Hex("00000000 51 00 0010 c8000000 02000000 00000000 01000000 07"));
    b.Input({fragments[0]});
    EXPECT_FALSE(b.kcp.PeekSize());
    b.Input({fragments[1]});
    EXPECT_EQ(b.kcp.PeekSize(), 1176);
}

TEST(Kcp, DeliversEveryMessageOnceAndInOrderOverABadLink) {
    constexpr std::uint32_t Count = 10'000;
    // 256 ms before the wrap, so the update at 260 ms already sees a clock of 4.
    constexpr std::uint32_t StartMs = 0xFFFF'FF00; // The clock wraps on the way.
    for (const unsigned lossPercent : {0, 10, 30}) {
        SCOPED_TRACE(lossPercent);
        End a;
        End b;
        Link there{lossPercent, std::mt19937(1)};
        Link back{lossPercent, std::mt19937(2)};
        std::uint32_t sent = 0;
        std::uint32_t received = 0;
        for (std::uint32_t ms = 0; ms < 30'000; ms += 10) {
            for (int i = 0; i < 50 && sent < Count; ++i) {
                a.kcp.Send(Numbered(sent++));
            }
            there.Carry(a, b, StartMs, ms);
            back.Carry(b, a, StartMs, ms);
            for (Bytes message; b.kcp.Receive(message);) {
                ASSERT_EQ(message, Numbered(received++));
            }
        }
        EXPECT_EQ(received, Count);
        EXPECT_EQ(a.kcp.GetLoad().Total() + b.kcp.GetLoad().Total(), 0);
        EXPECT_FALSE(a.kcp.IsDeadLink());
    }
}

// Two segments of 1024 bytes do not fit one datagram, so there are three pushes, and the first is
// held back. One acknowledgement beyond it brings no resend at 10 ms; the second does at 20 ms.
// Only then can b queue all three, as the later two had to wait for the first.
TEST(Kcp, ResendsASegmentThatTwoAcknowledgementsPassedOverWithoutWaiting) {
    End a;
    End b;
    for (int i = 0; i < 3; ++i) {
        a.kcp.Send(Bytes(1000));
    }
    const auto pushes = a.Update(0);
    b.Input({pushes[1]});
    a.Input(b.Update(0));
    EXPECT_TRUE(a.Update(10).empty());
    b.Input({pushes[2]});
    a.Input(b.Update(10));
    b.Input(a.Update(20));
    EXPECT_EQ(b.kcp.GetLoad().receiveQueue, 3);
}

TEST(Kcp, StopsAtAFullWindowAndProbesUntilItOpens) {
    End a;
    End b({.mtu = 1199, .receiveWindow = 128});
    for (int i = 0; i < 200; ++i) {
        a.kcp.Send(Bytes{1});
    }
    // b takes 128 messages and reads none, so its acknowledgement reports a closed window and 200
    // - 128 = 72 stay queued at a.
    b.Input(a.Update(0));
    a.Input(b.Update(0));
    EXPECT_TRUE(a.Update(10).empty());
    EXPECT_EQ(a.kcp.GetLoad().sendQueue, 72);

    for (Bytes message; b.kcp.Receive(message);) {
    }
    EXPECT_EQ(b.Update(10).size(), 1) << "the news of the open window, which is lost here";
    // With the news lost, a has to ask for itself. Its question goes out by 7010, b answers, and
    // the remaining 72 follow at 7020.
    b.Input(a.Update(7010));
    a.Input(b.Update(7010));
    b.Input(a.Update(7020));
    EXPECT_EQ(b.kcp.GetLoad().receiveQueue, 72);
}

TEST(Kcp, CallsTheLinkDeadAfterTheSetNumberOfTransmissions) {
    End a;
    a.kcp.Send(Bytes{1});
    std::size_t transmissions = 0;
    // With a single segment under way a datagram is one transmission, the first included. The
    // bound on the time ends the loop should the link never be called dead.
    for (std::uint32_t ms = 0; !a.kcp.IsDeadLink() && ms < 1'000'000; ms += 100) {
        transmissions += a.Update(ms).size();
    }
    EXPECT_EQ(transmissions, 40);
}

TEST(Kcp, RefusesMalformedDatagramsAndOversizedMessages) {
    End a;
    for (const auto& [hex, error] : std::initializer_list<std::pair<const char*, KcpError>>{
             {"", KcpError::Truncated},
             {"00000000 51 00 0010 00000000 00000000 00000000 ffffffff 01", KcpError::Truncated},
             {"01000000 51 00 0010 00000000 00000000 00000000 01000000 01", KcpError::WrongConversation},
             {"00000000 55 00 0010 00000000 00000000 00000000 01000000 01", KcpError::UnknownCommand},
             {"00000000 51 00 0010 00000000 00100000 00000000 01000000 01", KcpError::None}, // Beyond the window.
         }) {
        EXPECT_EQ(a.kcp.Input(Hex(hex)), error) << hex;
    }
    // One byte more than 127 full segments can hold.
    EXPECT_EQ(a.kcp.Send(Bytes(1175 * 127 + 1)), KcpError::MessageTooLarge);
    EXPECT_EQ(a.kcp.GetLoad().Total(), 0);
}

} // namespace
} // namespace Engine
