// Remote calls between two room clients of a local room server, against a bare request and reply of the
// same size through the same server, in the same run; and a room of 12 players sending position updates.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "RoomServerProcess.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "platform/NatsConnection.h"
#include "platform/NatsRoomClient.h"
#include "platform/RoomView.h"

namespace {

using platform::NatsConnection;
using platform::NatsRoomClient;
using platform::RoomView;
using platform::RpcCall;
using platform::RpcTarget;
using platform::RpcValue;

constexpr std::size_t PAYLOAD_BYTES = 64;
constexpr int PLAYERS = 12;
constexpr int UPDATES_PER_SECOND = 10;
constexpr int SIMULATED_SECONDS = 60;

// The main-thread queue: what the connections post runs when the bench drains it. It waits on a
// condition rather than polling, so the wait adds nothing to a round trip.
class MainQueue {
public:
    NatsConnection::Post Poster() {
        return [this](std::function<void()> f) {
            {
                std::lock_guard lock(mutex_);
                queue_.push_back(std::move(f));
            }
            posted_.notify_one();
        };
    }
    // Runs what was posted until `done` holds; false when nothing came for a few seconds.
    bool DrainUntil(const std::function<bool()>& done, int quietMs = 5000) {
        std::vector<std::function<void()>> now;
        while (!done()) {
            {
                std::unique_lock lock(mutex_);
                if (!posted_.wait_for(lock, std::chrono::milliseconds(quietMs),
                                      [&] { return !queue_.empty(); }))
                    return false;
                now.swap(queue_);
            }
            for (auto& f : now) f();
            now.clear();
        }
        return true;
    }
    std::size_t Waiting() {
        std::lock_guard lock(mutex_);
        return queue_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::function<void()>> queue_;
};

// The calls that reach a copy of the bench's object.
class Counter : public engine::Component {
public:
    void OnCreate() override {
        if (auto* view = Owner().GetComponent<RoomView>()) {
            view->RegisterRpc(
                "Ping", [view](const RpcCall& call) { view->RpcTo("Pong", call.sender, call.args); }, this);
            view->RegisterRpc(
                "Pong", [this](const RpcCall&) { ++pongs; }, this);
            view->RegisterRpc(
                "Move", [this](const RpcCall&) { ++moves; }, this);
        }
    }
    long long pongs = 0;
    long long moves = 0;
};

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// One server, an engine for the copies, and the queue, for the whole run.
struct World {
    test::RoomServerProcess server;
    engine::Engine engine;
    MainQueue queue;

    World() {
        engine::Prefabs::Register("BenchTotem", [](engine::GameObject* parent) {
            engine::GameObject* totem = engine::CreateObject("BenchTotem", parent);
            totem->AddComponent<RoomView>();
            totem->AddComponent<Counter>();
            return totem;
        });
    }

    std::unique_ptr<NatsRoomClient> Player(const std::string& name) {
        auto client = std::make_unique<NatsRoomClient>(server.Url(), queue.Poster());
        client->SetLocalPlayerName(name);
        client->ConnectUsingSettings("bench");
        queue.DrainUntil([&] { return client->IsConnected(); });
        return client;
    }
    bool Enter(NatsRoomClient& client, const std::string& room, bool create) {
        bool answered = false;
        auto joined = client.JoinedRoom.Subscribe([&] { answered = true; });
        auto refused = client.JoinRoomFailed.Subscribe([&](const std::string&) { answered = true; });
        auto notMade = client.CreateRoomFailed.Subscribe([&](const std::string&) { answered = true; });
        const platform::RoomOptions options{PLAYERS, true, true};
        if (create)
            client.CreateRoom(room, options);
        else
            client.JoinRoom(room);
        queue.DrainUntil([&] { return answered; });
        return client.InRoom();
    }
    // Waits until every copy of the object exists on every other client.
    int Totem(NatsRoomClient& owner, const std::vector<NatsRoomClient*>& others) {
        engine::GameObject* made = owner.Instantiate("BenchTotem", {0, 0, 0}, {1, 0, 0, 0}, 0);
        if (!made) return 0;
        const int id = made->GetComponent<RoomView>()->ViewId();
        queue.DrainUntil([&] {
            for (NatsRoomClient* other : others)
                if (!other->FindView(id)) return false;
            return true;
        });
        return id;
    }
};

World* world = nullptr;

Counter* CounterOf(NatsRoomClient& client, int viewId) {
    RoomView* view = client.FindView(viewId);
    return view ? view->Owner().GetComponent<Counter>() : nullptr;
}

bool Failed(benchmark::State& state, const char* why) {
    state.SkipWithError(why);
    return true;
}

// A calls B and B answers A, each through the room's calls to one player.
void BM_RemoteCallRoundTrip(benchmark::State& state) {
    auto a = world->Player("Alpha");
    auto b = world->Player("Beta");
    if (!world->Enter(*a, "RoundTrip", true) || !world->Enter(*b, "RoundTrip", false))
        return void(Failed(state, "the clients did not meet in a room"));
    if (!world->queue.DrainUntil([&] { return a->PlayerName(b->LocalActorNumber()).has_value(); }))
        return void(Failed(state, "the caller never saw the other player"));
    const int id = world->Totem(*a, {b.get()});
    Counter* counter = CounterOf(*a, id);
    if (!counter) return void(Failed(state, "the object did not reach the other client"));
    const std::vector<RpcValue> args = {std::string(PAYLOAD_BYTES, 'x')};
    const int other = b->LocalActorNumber();
    for (auto _ : state) {
        const long long before = counter->pongs;
        a->SendRpcTo(id, "Ping", other, args);
        if (!world->queue.DrainUntil([&] { return counter->pongs > before; }))
            return void(Failed(state, "an answer was lost"));
    }
    a->LeaveRoom(false);
    b->LeaveRoom(false);
    world->queue.DrainUntil([] { return false; }, 100);
}

// The same exchange with nothing on top of the connection: a publish that the other side answers with
// a publish of the same size, each delivered through the main-thread queue as the room's calls are.
void BM_BareRequestReply(benchmark::State& state) {
    NatsConnection a(world->queue.Poster());
    NatsConnection b(world->queue.Poster());
    if (!a.Connect(world->server.Url()) || !b.Connect(world->server.Url()))
        return void(Failed(state, "no connection to the server"));
    // As big as a packed call of the room with the same argument.
    const std::string payload = NatsRoomClient::Pack(
        {"call", std::to_string(a.ClientId()), "1000001", "Ping", "s" + std::string(PAYLOAD_BYTES, 'x')});
    long long answers = 0;
    b.Subscribe("bench.ask",
                [&b](const std::string&, const std::string& p) { b.Publish("bench.answer", p); });
    a.Subscribe("bench.answer", [&answers](const std::string&, const std::string&) { ++answers; });
    a.Flush();
    b.Flush();
    for (auto _ : state) {
        const long long before = answers;
        a.Publish("bench.ask", payload);
        if (!world->queue.DrainUntil([&] { return answers > before; }))
            return void(Failed(state, "an answer was lost"));
    }
}

// 12 players each send 10 position updates a second for a minute of play, driven as fast as the
// clients take them: every update reaches the 11 others, and the clients keep nothing of them.
void BM_TwelvePlayersMoving(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::unique_ptr<NatsRoomClient>> players;
        for (int i = 0; i < PLAYERS; ++i) {
            players.push_back(world->Player("Wolf" + std::to_string(i)));
            if (!world->Enter(*players.back(), "Meadow", i == 0))
                return void(Failed(state, "a player did not get into the room"));
        }
        if (!world->queue.DrainUntil([&] {
                for (auto& p : players)
                    if (p->PlayerNumbers().size() != PLAYERS) return false;
                return true;
            }))
            return void(Failed(state, "the players did not all see each other"));
        std::vector<int> ids;
        for (int i = 0; i < PLAYERS; ++i) {
            std::vector<NatsRoomClient*> others;
            for (int j = 0; j < PLAYERS; ++j)
                if (j != i) others.push_back(players[j].get());
            ids.push_back(world->Totem(*players[i], others));
        }
        const auto received = [&] {
            long long total = 0;
            for (auto& p : players)
                for (int id : ids)
                    if (Counter* c = CounterOf(*p, id)) total += c->moves;
            return total;
        };
        const int ticks = UPDATES_PER_SECOND * SIMULATED_SECONDS;
        // Resident memory after 10, 35 and 60 s of updates: what the buffers reach early is no growth.
        long rss[3] = {0, 0, 0};
        std::size_t waitingAfterWarmUp = 0;
        long long sent = 0;
        for (int tick = 0; tick < ticks; ++tick) {
            for (int i = 0; i < PLAYERS; ++i) {
                const float t = static_cast<float>(tick) / UPDATES_PER_SECOND;
                players[i]->SendRpc(ids[i], "Move", RpcTarget::Others,
                                    {RpcValue(t), RpcValue(static_cast<float>(i)), RpcValue(-t)});
                ++sent;
            }
            // The game's frame: what has arrived is handled before the next updates go out.
            const long long expected = sent * (PLAYERS - 1);
            if (!world->queue.DrainUntil(
                    [&] { return received() >= expected - PLAYERS * (PLAYERS - 1) * 5; }))
                return void(Failed(state, "position updates stopped arriving"));
            if (tick == UPDATES_PER_SECOND * 10) {
                rss[0] = ResidentKilobytes();
                waitingAfterWarmUp = world->queue.Waiting();
            }
            if (tick == UPDATES_PER_SECOND * 35) rss[1] = ResidentKilobytes();
        }
        const long long expected = sent * (PLAYERS - 1);
        world->queue.DrainUntil([&] { return received() >= expected; });
        rss[2] = ResidentKilobytes();
        const long long arrived = received();
        state.counters["sent"] = static_cast<double>(sent);
        state.counters["expected"] = static_cast<double>(expected);
        state.counters["arrived"] = static_cast<double>(arrived);
        state.counters["rss_10s_kb"] = static_cast<double>(rss[0]);
        state.counters["rss_35s_kb"] = static_cast<double>(rss[1]);
        state.counters["rss_60s_kb"] = static_cast<double>(rss[2]);
        state.counters["waiting_warm"] = static_cast<double>(waitingAfterWarmUp);
        state.counters["waiting_end"] = static_cast<double>(world->queue.Waiting());
        for (auto& p : players) p->LeaveRoom(false);
        world->queue.DrainUntil([] { return false; }, 200);
    }
}

BENCHMARK(BM_RemoteCallRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_BareRequestReply)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_TwelvePlayersMoving)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    World here;
    if (!here.server.Failure().empty()) {
        std::fprintf(stderr, "%s\n", here.server.Failure().c_str());
        return 1;
    }
    world = &here;
    bench::Report report;
    if (!bench::Run(argc, argv, report)) return 1;
    world = nullptr;

    const auto moving = [&](const char* counter) {
        return report.Counter("BM_TwelvePlayersMoving", counter);
    };
    std::printf("12 players, %d s of updates: %.0f of %.0f arrived in %.0f ms\n", SIMULATED_SECONDS,
                moving("arrived"), moving("expected"), report.Microseconds("BM_TwelvePlayersMoving") / 1e3);
    std::printf(
        "resident after 10 s: %.0f kB, 35 s: %.0f kB, 60 s: %.0f kB; posts waiting after 10 s: %.0f, "
        "at the end: %.0f\n",
        moving("rss_10s_kb"), moving("rss_35s_kb"), moving("rss_60s_kb"), moving("waiting_warm"),
        moving("waiting_end"));
    const double rpc = report.Microseconds("BM_RemoteCallRoundTrip");
    const double bare = report.Microseconds("BM_BareRequestReply");
    std::printf("remote call round trip: %.1f us, bare request and reply: %.1f us\n", rpc, bare);
    std::printf("rpc/bare ratio: %.2f\n", bare > 0 ? rpc / bare : 0.0);
    return 0;
}
