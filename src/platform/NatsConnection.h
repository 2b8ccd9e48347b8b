#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

// Reads the room server's plain-text protocol from a byte stream. Everything the server sends is
// checked: a line too long, a size that is not a number or over the limit, a missing field or an
// unknown verb makes the reader fail with a message, and it reads nothing more after that.
class NatsReader {
public:
    static constexpr std::size_t kMaxLine = 4096;
    static constexpr std::size_t kMaxPayload = 1024 * 1024;

    struct Frame {
        enum class Kind { Info, Msg, Ping, Pong, Ok, Err };
        Kind kind = Kind::Ok;
        std::string subject;  // Msg
        int sid = 0;          // Msg
        std::string text;     // Msg payload, Info body, Err text
    };

    // Appends bytes; false once the stream is malformed (Error() says why).
    bool Feed(std::string_view bytes);
    // The next complete frame, if any.
    std::optional<Frame> Next();
    const std::string& Error() const { return error_; }

private:
    bool Parse();
    bool Fail(std::string message);

    std::string buffer_;
    std::vector<Frame> frames_;
    std::size_t nextFrame_ = 0;
    std::string error_;
};

// A client connection to the room server over TCP, without any library. Messages and the closing are
// delivered through `post` (the main-thread queue); nothing is raised after Close() or destruction.
class NatsConnection {
public:
    using Post = std::function<void(std::function<void()>)>;
    using Handler = std::function<void(const std::string& subject, const std::string& payload)>;

    explicit NatsConnection(Post post);
    ~NatsConnection();
    NatsConnection(const NatsConnection&) = delete;
    NatsConnection& operator=(const NatsConnection&) = delete;

    // "nats://HOST:PORT"; blocks until the server answered the handshake or refused. False (logged) for
    // a bad address, no server or a server that does not speak the protocol.
    bool Connect(std::string_view url);
    void Close();
    bool IsOpen() const { return open_.load(); }
    // The number the server gave this connection (unique on that server); 0 when it gave none.
    long long ClientId() const { return clientId_; }

    // A subject is dot-separated tokens without spaces; false (logged) otherwise or when closed. With a
    // reply subject, the receiver's answer goes there.
    bool Publish(std::string_view subject, std::string_view payload, std::string_view reply = {});
    // Publishes and blocks until the one answer comes back, for the server's own request API: the
    // answer is taken on the reading thread, never through `post`. None (logged) when no answer came
    // in time or the connection is closed.
    std::optional<std::string> Request(std::string_view subject, std::string_view payload,
                                       int timeoutMs = 2000);
    // The subscription's id, or 0 (logged) when refused.
    int Subscribe(std::string_view subject, Handler handler);
    void Unsubscribe(int sid);
    // The server answered a ping sent after everything published before: the server has seen it all.
    bool Flush(int timeoutMs = 2000);

    // Raised once when an open connection ends without Close(): the server went away or sent garbage.
    std::function<void(const std::string& reason)> Closed;

    static bool ValidSubject(std::string_view subject);
    // Host and port of "nats://HOST:PORT"; none for anything else.
    static std::optional<std::pair<std::string, int>> ParseUrl(std::string_view url);

private:
    struct Shared {
        std::mutex mutex;
        std::map<int, Handler> handlers;
        bool alive = true;
    };

    bool Send(std::string_view bytes);
    void ReadLoop();
    void Deliver(std::function<void(NatsConnection&)> action);

    Post post_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::atomic<bool> open_{false};
    std::atomic<bool> closing_{false};
    std::atomic<int> pongs_{0};
    int fd_ = -1;
    long long clientId_ = 0;
    int nextSid_ = 1;
    std::mutex sendMutex_;
    // Answers to Request, by the last token of their reply subject.
    std::mutex answerMutex_;
    std::condition_variable answered_;
    std::map<std::string, std::optional<std::string>> answers_;
    std::string inbox_;
    std::atomic<int> inboxSid_{0};
    int nextRequest_ = 1;
    NatsReader reader_;
    std::thread thread_;
};

}  // namespace platform
