/*
 * Checks the NATS wire reader on raw bytes, and then whole connections against a local server or a
 * scripted one. The reader tests feed text in and pull frames or an error out. The connection
 * tests hand each connection a poster to a PostQueue, and received messages and closing notices
 * reach their callbacks when the test drains that queue. Each test therefore acts first, drains
 * until the result shows, and then compares.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LocalRoomServer.h"
#include "LogCapture.h"
#include "PostQueue.h"
#include "platform/NatsConnection.h"

namespace {

using platform::NatsConnection;
using platform::NatsReader;
using test::PostQueue;

TEST(NatsReaderTest, ReadsFramesSplitAnywhere) {
    // The first payload holds a line end of its own, so the reader must go by the stated size:
    // "he\r\nl" is 2 + 2 + 1 = 5 bytes. The second message has a reply subject and a size of 0,
    // and the last line is in lower case but must still count as a pong.
    const std::string stream =
        "INFO {\"server_id\":\"x\"}\r\nPING\r\n+OK\r\nMSG room.a 3 5\r\nhe\r\nl\r\nMSG room.b 4 reply.x "
        "0\r\n\r\npong\r\n";
    // The cut runs from 0 to the full size inclusive, so either half may be empty and splits fall
    // inside line ends, sizes and payloads too.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        NatsReader reader;
        ASSERT_TRUE(reader.Feed(stream.substr(0, cut)));
        ASSERT_TRUE(reader.Feed(stream.substr(cut))) << reader.Error();
        std::vector<NatsReader::Frame> frames;
        while (auto f = reader.Next()) frames.push_back(*f);
        ASSERT_EQ(frames.size(), 6u) << "cut at " << cut;
        EXPECT_EQ(frames[0].kind, NatsReader::Frame::Kind::Info);
        EXPECT_EQ(frames[1].kind, NatsReader::Frame::Kind::Ping);
        EXPECT_EQ(frames[3].subject, "room.a");
        EXPECT_EQ(frames[3].sid, 3);
        EXPECT_EQ(frames[3].text, "he\r\nl");
        EXPECT_EQ(frames[4].subject, "room.b");
        EXPECT_EQ(frames[4].text, "");
        EXPECT_EQ(frames[5].kind, NatsReader::Frame::Kind::Pong);
    }
}

TEST(NatsReaderTest, RefusesMalformedInputWithAMessage) {
    struct Case {
        std::string bytes;
        std::string message;
    };
    // Messages are matched as substrings, so rewording an error means changing this table. A size
    // that is not a plain number and one that is too big to accept get different messages: 2000000
    // is "over the limit", while 99999999999 is a "bad size". In "hiXY" the two bytes after the
    // payload are not a line end. The last case has no line end at all, so an endless line must be
    // refused before it is complete.
    const std::vector<Case> cases = {
        {"MSG room.a 1 -5\r\n", "bad size"},
        {"MSG room.a 1 5x\r\n", "bad size"},
        {"MSG room.a 1 99999999999\r\n", "bad size"},
        {"MSG room.a 1 2000000\r\n", "over the limit"},
        {"MSG room.a x 2\r\nhi\r\n", "bad subscription id"},
        {"MSG room.a 0 2\r\nhi\r\n", "bad subscription id"},
        {"MSG room.a 2\r\n", "fields"},
        {"MSG room.a 1 2\r\nhiXY", "not 2 bytes"},
        {"HELLO\r\n", "malformed line"},
        {"PING extra\r\n", "malformed line"},
        {"\r\n", "empty line"},
        {std::string(NatsReader::kMaxLine + 10, 'A'), "longer than"},
    };
    for (const Case& c : cases) {
        NatsReader reader;
        EXPECT_FALSE(reader.Feed(c.bytes)) << c.bytes.substr(0, 40);
        EXPECT_NE(reader.Error().find(c.message), std::string::npos) << reader.Error();
        EXPECT_FALSE(reader.Next().has_value());
        // A fault is final for the reader: even a well-formed line is refused afterwards.
        EXPECT_FALSE(reader.Feed("PING\r\n")) << "reads nothing after a fault";
    }
}

TEST(NatsConnectionTest, AddressesAndSubjectsAreChecked) {
    EXPECT_EQ(NatsConnection::ParseUrl("nats://127.0.0.1:4222"),
              std::make_pair(std::string("127.0.0.1"), 4222));
    for (const char* bad : {"127.0.0.1:4222", "nats://127.0.0.1", "nats://:4222", "nats://h:0",
                            "nats://h:70000", "nats://h:42x", "nats://a b:1", "http://h:1"}) {
        EXPECT_FALSE(NatsConnection::ParseUrl(bad).has_value()) << bad;
    }
    EXPECT_TRUE(NatsConnection::ValidSubject("rooms.lobby"));
    // Subjects go into the text protocol, so a space or line end in one could be read as a further
    // field or command. Empty parts, as in ".a", "a." and "a..b", are refused as well.
    for (const char* bad : {"", "a b", "a\r\nPUB x 1", ".a", "a.", "a..b"}) {
        EXPECT_FALSE(NatsConnection::ValidSubject(bad)) << bad;
    }
}

TEST(NatsConnectionTest, TwoConnectionsExchangeMessagesOnTheMainThreadQueue) {
    test::LocalRoomServer server;
    ASSERT_TRUE(server.Running());
    // Declared before the connections so that it outlives them, as they hold posters to it.
    PostQueue queue;
    NatsConnection a(queue.Poster());
    NatsConnection b(queue.Poster());
    ASSERT_TRUE(a.Connect(server.Url()));
    ASSERT_TRUE(b.Connect(server.Url()));

    std::vector<std::pair<std::string, std::string>> got;
    int sid =
        b.Subscribe("room.den", [&](const std::string& s, const std::string& p) { got.emplace_back(s, p); });
    ASSERT_GT(sid, 0);
    // The two connections have no order between them, so the subscription is flushed through
    // before the other side publishes.
    ASSERT_TRUE(b.Flush());
    // The length is given because the text has a zero byte inside, where a plain C string would
    // end: 3 + 9 + 2 + 1 + 1 = 16 bytes. The protocol line in the middle must arrive as payload.
    const std::string binary("x\r\nMSG y 1 1\r\n\0z", 16);
    ASSERT_TRUE(a.Publish("room.den", "hello"));
    ASSERT_TRUE(a.Publish("room.den", binary));
    ASSERT_TRUE(a.Publish("room.other", "not for b"));
    ASSERT_TRUE(a.Flush());
    // Gives the messages time to arrive, so that an empty list shows they are held by the queue
    // and not merely late.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(got.empty()) << "nothing is raised until the queue runs";
    ASSERT_TRUE(queue.DrainUntil([&] { return got.size() >= 2; }));
    EXPECT_EQ(got[0], std::make_pair(std::string("room.den"), std::string("hello")));
    EXPECT_EQ(got[1].second, binary);

    b.Unsubscribe(sid);
    ASSERT_TRUE(b.Flush());
    ASSERT_TRUE(a.Publish("room.den", "late"));
    ASSERT_TRUE(a.Flush());
    ASSERT_TRUE(b.Flush());
    // The condition is never true, so this drains until its limit of 200 and gives a stray "late"
    // message the chance to show.
    queue.DrainUntil([] { return false; }, 200);
    EXPECT_EQ(got.size(), 2u);
}

TEST(NatsConnectionTest, ServerGoingAwayRaisesClosedOnceAndCloseRaisesNothing) {
    test::LocalRoomServer server;
    ASSERT_TRUE(server.Running());
    PostQueue queue;
    NatsConnection a(queue.Poster());
    NatsConnection b(queue.Poster());
    ASSERT_TRUE(a.Connect(server.Url()));
    ASSERT_TRUE(b.Connect(server.Url()));
    std::vector<std::string> closedA;
    int closedB = 0;
    a.Closed = [&](const std::string& why) { closedA.push_back(why); };
    b.Closed = [&](const std::string&) { ++closedB; };
    // Closed by its own side before the server stops, so its handler must stay silent while the
    // other connection reports the loss.
    b.Close();
    server.Stop();
    ASSERT_TRUE(queue.DrainUntil([&] { return !closedA.empty(); }));
    queue.DrainUntil([] { return false; }, 200);
    EXPECT_EQ(closedA, std::vector<std::string>{"the room server closed the connection"});
    EXPECT_EQ(closedB, 0);
    EXPECT_FALSE(a.IsOpen());
    EXPECT_FALSE(a.Publish("room.den", "x"));

    // The same connection opens again on another server and works as new.
    test::LocalRoomServer next;
    ASSERT_TRUE(next.Running());
    ASSERT_TRUE(a.Connect(next.Url()));
    std::string got;
    ASSERT_GT(a.Subscribe("room.den", [&](const std::string&, const std::string& p) { got = p; }), 0);
    ASSERT_TRUE(a.Publish("room.den", "again"));
    ASSERT_TRUE(queue.DrainUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got, "again");
    // The handler set before the loss is still in place, so the count also shows that connecting
    // again raised no second notice.
    EXPECT_EQ(closedA.size(), 1u);
}

TEST(NatsConnectionTest, NoServerOrBadAddressIsRefusedWithAMessage) {
    test::LogCapture log;
    PostQueue queue;
    NatsConnection a(queue.Poster());
    EXPECT_FALSE(a.Connect("nats://127.0.0.1"));
    EXPECT_TRUE(log.HasSubstring("Room server address is not nats://HOST:PORT"));
    int port = 0;
    {
        test::LocalRoomServer server;  // a port that was free a moment ago and is free again
        ASSERT_TRUE(server.Running());
        port = server.Port();
    }
    EXPECT_FALSE(a.Connect("nats://127.0.0.1:" + std::to_string(port)));
    EXPECT_TRUE(log.HasSubstring("Room server not reachable"));
    EXPECT_FALSE(a.IsOpen());
}

// A server that completes the handshake and, once subscribed to, sends `after`.
class FakeServer {
public:
    explicit FakeServer(std::string after) {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays zero from the initialiser, so the system picks a free one, which
        // getsockname then reads back.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listen_, 1);
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // The text is captured by value because the constructor's argument is gone while the
        // thread still runs. The socket already listens here, so a client may connect before
        // accept is reached.
        thread_ = std::thread([this, after] {
            int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) return;
            const std::string info = "INFO {\"server_id\":\"fake\"}\r\n";
            ::send(fd, info.data(), info.size(), MSG_NOSIGNAL);
            // Reading one byte at a time stops exactly at the end of the PING line, so a SUB sent
            // right behind it is left for the next loop.
            std::string in;
            char c;
            while (in.find("PING\r\n") == std::string::npos && ::recv(fd, &c, 1, 0) == 1) in += c;
            ::send(fd, "PONG\r\n", 6, MSG_NOSIGNAL);
            in.clear();
            // The last character is looked at once "SUB " has been found, so the string is not
            // empty by then.
            while ((in.find("SUB ") == std::string::npos || in.back() != '\n') && ::recv(fd, &c, 1, 0) == 1)
                in += c;
            ::send(fd, after.data(), after.size(), MSG_NOSIGNAL);
            // Keeps the socket open until the client ends it, so a close seen by the client comes
            // from the bad line and not from the server hanging up.
            while (::recv(fd, &c, 1, 0) == 1) {
            }
            ::close(fd);
        });
    }
    // The shutdown wakes an accept that no client answered. The join then waits for the reading
    // loop, so a connected client must be closed first, or this blocks. The descriptor is closed
    // last, when the thread no longer uses it.
    ~FakeServer() {
        ::shutdown(listen_, SHUT_RDWR);
        thread_.join();
        ::close(listen_);
    }
    std::string Url() const { return "nats://127.0.0.1:" + std::to_string(port_); }

private:
    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST(NatsConnectionTest, AMalformedLineFromTheServerClosesTheConnectionWithALoggedMessage) {
    test::LogCapture log;
    FakeServer fake("MSG room.den 1 999999999999\r\n");
    PostQueue queue;
    NatsConnection a(queue.Poster());
    ASSERT_TRUE(a.Connect(fake.Url()));
    int delivered = 0;
    ASSERT_GT(a.Subscribe("room.den", [&](const std::string&, const std::string&) { ++delivered; }), 0);
    std::string closed;
    // Setting the handler this late is in time, because notices wait in the queue and it has not
    // been drained yet.
    a.Closed = [&](const std::string& why) { closed = why; };
    ASSERT_TRUE(queue.DrainUntil([&] { return !closed.empty(); }));
    EXPECT_NE(closed.find("bad size"), std::string::npos) << closed;
    EXPECT_TRUE(log.HasSubstring("Room connection closed: room server MSG has a bad size"));
    EXPECT_EQ(delivered, 0);
    EXPECT_FALSE(a.IsOpen());
    a.Close();
}

}  // namespace
