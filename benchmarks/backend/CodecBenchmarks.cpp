// Both codecs beside their peers, on the reply that every session starts with and on a large message.

#include "backend/client/messagepack/MessagePackDeserializer.h"
#include "backend/client/messagepack/MessagePackSerializer.h"
#include "benchmarks/Goal.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>

namespace {

using namespace Corvane::MessagePack;
using namespace Corvane::Quorin;

/// One message in each form that a benchmark starts from.
struct Sample {
    // The members are set in the order of their declaration, so message must stay ahead of json:
    // by then the parameter has been moved from, and the text is made from the member.
    explicit Sample(QuorinObject object) : message(std::move(object)), json(message.ToJSONString()) {
        MessagePackSerializer serializer(0);
        const auto encoded = serializer.Serialize(message);
        packed.assign(encoded.begin(), encoded.end());
    }

    // The handle owns the memory of the tree, so a caller must hold it for as long as it uses the
    // tree.
    msgpack::object_handle Unpack() const {
        return msgpack::unpack(reinterpret_cast<const char*>(packed.data()), packed.size());
    }

    QuorinObject message;
    std::string json;
    Bytes packed;
};

// Wraps the items in a reply's envelope. They end up two levels down, under "data" within "data".
QuorinObject Reply(std::string_view type, QuorinList items) {
    return {{"t", type}, {"id", 2}, {"errorCode", "ok"}, {"data", QuorinObject{{"data", std::move(items)}}}};
}

/// The reply to "attr.getAll", with 19 attributes.
Sample Profile() {
    QuorinList attributes;
    const auto add = [&](std::string_view key, QuorinValue value) {
        attributes.push_back(QuorinObject{{"key", key}, {"val", std::move(value)}});
    };
    add("lastOpenedLevel", 137);
    add("softCurrencyCount", 12450);
    add("heistTime", std::int64_t{1'798'286'400});
    add("heistLevels", 3);
    add("dailyRewardDay", 5);
    add("prizeProgress", 2);
    add("noAds", true);
    add("isPayer", false);
    add("boughtItems", "1,2,3,4,5,6,7,8,9,14,15,22,31,40");
    add("selectedItems", "1,14,22,4,5,6,7,8,9");
    add("premiumStories", "51,52");
    add("language", "en");
    add("version", "1.0.0");
    // Six more after the 13 above make the 19, with values from 0 to 35.
    for (int quest = 0; quest < 6; ++quest) {
        add(fmt::format("secretQuest{}", quest), 7 * quest);
    }
    return Sample(Reply("attr.getAll", std::move(attributes)));
}

/// A leaderboard of 100 KB as MessagePack.
Sample Large() {
    QuorinList rows;
    // Numbers and names differ from row to row, while the keys and the motto repeat. Rank 1 has
    // the score 89,929 and rank 1100 still has 11,900, so no score turns negative.
    for (int rank = 1; rank <= 1100; ++rank) {
        rows.push_back(QuorinObject{{"userID", 1'000'000 + 37 * rank},
                                    {"userName", fmt::format("Player {}", rank)},
                                    {"rank", rank},
                                    {"score", 90'000 - 71 * rank},
                                    {"online", rank % 3 == 0},
                                    {"motto", "Always pick the banana peel"}});
    }
    return Sample(Reply("leaderboard.get", std::move(rows)));
}

Sample ManyKeys(int count) {
    QuorinObject object;
    for (int key = 0; key < count; ++key) {
        // Padding to six digits makes each key nine characters long, from "key000000" to
        // "key099999" in the larger sample. The two sizes then differ in the number of keys and
        // not in their length.
        object[fmt::format("key{:06}", key)] = key;
    }
    return Sample(std::move(object));
}

void Decode(benchmark::State& state, const Sample& sample) {
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a result that nobody reads; the loops
        // below use it for the same reason.
        benchmark::DoNotOptimize(MessagePackDeserializer::Parse(sample.packed));
    }
}

void DecodeWithMsgpack(benchmark::State& state, const Sample& sample) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(sample.Unpack());
    }
}

void DecodeWithNlohmann(benchmark::State& state, const Sample& sample) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::from_msgpack(sample.packed));
    }
}

void Encode(benchmark::State& state, const Sample& sample) {
    // One serializer serves all rounds, as one buffer does in EncodeWithMsgpack, and both are
    // given 10240.
    MessagePackSerializer serializer(10240);
    for (auto _ : state) {
        benchmark::DoNotOptimize(serializer.Serialize(sample.message));
    }
}

void EncodeWithMsgpack(benchmark::State& state, const Sample& sample) {
    // Unpacked ahead of the loop, so that only the packing is timed.
    const msgpack::object_handle tree = sample.Unpack();
    msgpack::sbuffer buffer(10240);
    for (auto _ : state) {
        // Clearing resets the length and keeps the memory, so later rounds need not allocate it
        // again.
        buffer.clear();
        msgpack::pack(buffer, tree.get());
        benchmark::DoNotOptimize(buffer.data());
    }
}

void Write(benchmark::State& state, const Sample& sample) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(sample.message.ToJSONString());
    }
}

void WriteWithNlohmann(benchmark::State& state, const Sample& sample) {
    // Parsed ahead of the loop, so that only the writing is timed.
    const auto tree = nlohmann::json::parse(sample.json);
    for (auto _ : state) {
        benchmark::DoNotOptimize(tree.dump());
    }
}

void Read(benchmark::State& state, const Sample& sample) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuorinObject::FromJSONString(sample.json));
    }
}

void ReadWithNlohmann(benchmark::State& state, const Sample& sample) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(sample.json));
    }
}

using SampleBenchmark = void (*)(benchmark::State&, const Sample&);

// Builds the sample when the goal is measured, not when the table is set up, so a goal that is
// filtered out costs nothing. The inner lambdas hold the sample by reference, which works because
// the function from TimeRatio is called at once, while the sample still lives.
std::function<double()> Compare(Sample (*make)(), SampleBenchmark ours, SampleBenchmark peer) {
    return [=] {
        const Sample sample = make();
        return Benchmarks::TimeRatio([&](benchmark::State& state) { ours(state, sample); },
                                     [&](benchmark::State& state) { peer(state, sample); })();
    };
}

/// The time a key takes among 100,000 over that among 1,000. It would be near 100 if decoding were quadratic.
double GrowthOfTimePerKey() {
    const Sample many = ManyKeys(100'000);
    const Sample few = ManyKeys(1'000);
    // TimeRatio compares whole messages, and the larger has 100 times the keys, hence the
    // division. If it takes 150 times as long, the figure is 1.5, within the goal of 3; quadratic
    // decoding would take 10,000 times as long.
    return Benchmarks::TimeRatio([&](benchmark::State& state) { Decode(state, many); },
                                 [&](benchmark::State& state) { Decode(state, few); })() /
           100;
}

// Each figure is our time over the peer's, so a limit below 1 demands a lead: 1 / 4.0 means four
// times as fast. The decimal point matters, as 1 / 4 in integers would be 0.
const Benchmarks::GoalTable Goals{
    {"MessagePack decode profile / msgpack-cxx", 2, Compare(Profile, Decode, DecodeWithMsgpack)},
    {"MessagePack decode 100 KB / msgpack-cxx", 2, Compare(Large, Decode, DecodeWithMsgpack)},
    {"MessagePack decode profile / nlohmann-json", 1 / 4.0, Compare(Profile, Decode, DecodeWithNlohmann)},
    {"MessagePack decode per key of 100,000 / of 1,000", 3, GrowthOfTimePerKey},
    {"MessagePack encode profile / msgpack-cxx", 1, Compare(Profile, Encode, EncodeWithMsgpack)},
    {"MessagePack encode 100 KB / msgpack-cxx", 1, Compare(Large, Encode, EncodeWithMsgpack)},
    {"JSON write profile / nlohmann-json", 1 / 1.5, Compare(Profile, Write, WriteWithNlohmann)},
    {"JSON write 100 KB / nlohmann-json", 1 / 1.5, Compare(Large, Write, WriteWithNlohmann)},
    {"JSON read profile / nlohmann-json", 1, Compare(Profile, Read, ReadWithNlohmann)},
    {"JSON read 100 KB / nlohmann-json", 1, Compare(Large, Read, ReadWithNlohmann)},
};

} // namespace
