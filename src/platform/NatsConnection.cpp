/*
 * Speaks the NATS text protocol over one TCP socket. Connect resolves the address, does the
 * handshake on the calling thread and then starts ReadLoop on its own thread, which feeds received
 * bytes to NatsReader and takes whole frames out. Subscribers' messages and the news of a lost
 * connection go through the post function given at construction, while answers to Request and the
 * pongs for Flush are handled on the read thread itself. Close stops that thread and replaces the
 * shared state, so actions posted earlier find their token expired and do nothing.
 */
#include "platform/NatsConnection.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <random>
#include <utility>

#include "engine/Log.h"

namespace platform {

namespace {

// The returned views point into the given line, so they last no longer than its text.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// At most nine digits are taken, so the value cannot overflow; signs, spaces and longer numbers
// give no result.
std::optional<long long> Number(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace

// The first error is final: Feed refuses more bytes until Connect puts a new reader in place.
// Messages quoting the bad line are built before this call, so clearing the buffer does not affect
// them.
bool NatsReader::Fail(std::string message) {
    error_ = std::move(message);
    buffer_.clear();
    return false;
}

bool NatsReader::Feed(std::string_view bytes) {
    if (!error_.empty()) return false;
    buffer_.append(bytes);
    return Parse();
}

std::optional<NatsReader::Frame> NatsReader::Next() {
    if (nextFrame_ >= frames_.size()) {
        frames_.clear();
        nextFrame_ = 0;
        return std::nullopt;
    }
    return std::move(frames_[nextFrame_++]);
}

// Takes every complete frame from the buffer. pos marks the end of the last one and stays there on
// an incomplete frame, whose bytes wait for the next Feed.
bool NatsReader::Parse() {
    std::size_t pos = 0;
    while (true) {
        std::size_t end = buffer_.find("\r\n", pos);
        if (end == std::string::npos) {
            if (buffer_.size() - pos > kMaxLine)
                return Fail("room server line longer than " + std::to_string(kMaxLine) + " bytes");
            break;
        }
        if (end - pos > kMaxLine)
            return Fail("room server line longer than " + std::to_string(kMaxLine) + " bytes");
        std::string_view line(buffer_.data() + pos, end - pos);
        std::vector<std::string_view> fields = Fields(line);
        if (fields.empty()) return Fail("room server sent an empty line");
        std::string verb = Upper(fields[0]);
        Frame frame;
        if (verb == "MSG") {
            // The forms are MSG subject sid size and MSG subject sid reply size. The size is last
            // in both, and the reply subject is not kept.
            if (fields.size() != 4 && fields.size() != 5)
                return Fail("room server MSG line has " + std::to_string(fields.size()) +
                            " fields: " + std::string(line.substr(0, 80)));
            auto sid = Number(fields[2]);
            auto size = Number(fields.back());
            if (!sid || *sid <= 0)
                return Fail("room server MSG has a bad subscription id: " +
                            std::string(fields[2].substr(0, 40)));
            if (!size)
                return Fail("room server MSG has a bad size: " + std::string(fields.back().substr(0, 40)));
            if (static_cast<std::size_t>(*size) > kMaxPayload)
                return Fail("room server MSG of " + std::to_string(*size) + " bytes is over the limit of " +
                            std::to_string(kMaxPayload));
            std::size_t payloadStart = end + 2;
            // For "MSG room.1 7 5" at the start of the buffer, the line ends at 14, the payload
            // starts at 16, and 16 + 5 + 2 = 23 bytes are needed, closing line end included.
            std::size_t need = payloadStart + static_cast<std::size_t>(*size) + 2;
            if (buffer_.size() < need) break;  // wait for the rest, line and all
            // The payload is taken by length and may contain line ends itself, so this check is
            // what catches a size that does not fit the data.
            if (buffer_.compare(payloadStart + *size, 2, "\r\n") != 0)
                return Fail("room server MSG payload is not " + std::to_string(*size) +
                            " bytes followed by a line end");
            frame.kind = Frame::Kind::Msg;
            frame.subject = std::string(fields[1]);
            frame.sid = static_cast<int>(*sid);
            frame.text = buffer_.substr(payloadStart, static_cast<std::size_t>(*size));
            pos = need;
        } else {
            if (verb == "PING" && fields.size() == 1) {
                frame.kind = Frame::Kind::Ping;
            } else if (verb == "PONG" && fields.size() == 1) {
                frame.kind = Frame::Kind::Pong;
            } else if (verb == "+OK" && fields.size() == 1) {
                frame.kind = Frame::Kind::Ok;
            } else if (verb == "-ERR") {
                frame.kind = Frame::Kind::Err;
                frame.text = std::string(line.substr(line.find_first_of(" \t") == std::string_view::npos
                                                         ? line.size()
                                                         : line.find_first_of(" \t") + 1));
            } else if (verb == "INFO" && fields.size() >= 2) {
                frame.kind = Frame::Kind::Info;
                frame.text = std::string(
                    line.substr(line.find('{') == std::string_view::npos ? line.size() : line.find('{')));
            } else {
                return Fail("room server sent a malformed line: " + std::string(line.substr(0, 80)));
            }
            pos = end + 2;
        }
        frames_.push_back(std::move(frame));
    }
    buffer_.erase(0, pos);
    return true;
}

NatsConnection::NatsConnection(Post post) : post_(std::move(post)) {}

NatsConnection::~NatsConnection() {
    Close();
}

// A subject is written straight into a protocol line, where a space or line end would split it.
// Empty parts as in "a..b" are refused, while the wildcards * and > pass.
bool NatsConnection::ValidSubject(std::string_view subject) {
    if (subject.empty() || subject.size() > 512 || subject.front() == '.' || subject.back() == '.')
        return false;
    char previous = 0;
    for (char c : subject) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= ' ' || u >= 127) return false;
        if (c == '.' && previous == '.') return false;
        previous = c;
    }
    return true;
}

std::optional<std::pair<std::string, int>> NatsConnection::ParseUrl(std::string_view url) {
    constexpr std::string_view scheme = "nats://";
    if (url.substr(0, scheme.size()) != scheme) return std::nullopt;
    std::string_view rest = url.substr(scheme.size());
    std::size_t colon = rest.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::string_view host = rest.substr(0, colon);
    for (char c : host) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '-';
        if (!ok) return std::nullopt;
    }
    auto port = Number(rest.substr(colon + 1));
    if (!port || *port < 1 || *port > 65535) return std::nullopt;
    return std::make_pair(std::string(host), static_cast<int>(*port));
}

bool NatsConnection::Connect(std::string_view url) {
    if (open_.load()) {
        engine::Log::Warning("Room server connect ignored: already connected");
        return false;
    }
    if (thread_.joinable()) {
        // The last connection ended by itself: what it posted, and its subscriptions, stay with it.
        thread_.join();
        Close();
    }
    auto address = ParseUrl(url);
    if (!address) {
        engine::Log::Error("Room server address is not nats://HOST:PORT: " + std::string(url.substr(0, 120)));
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::string port = std::to_string(address->second);
    if (getaddrinfo(address->first.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
        engine::Log::Error("Room server host not found: " + address->first);
        return false;
    }
    int fd = -1;
    // Tries the resolved addresses in turn until one connects. fd goes back to -1 after a failure,
    // so the test after the loop can tell that none did.
    for (addrinfo* a = found; a; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) break;
        ::close(fd);
        fd = -1;
    }
    freeaddrinfo(found);
    if (fd < 0) {
        engine::Log::Error("Room server not reachable at " + std::string(url));
        return false;
    }
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // The three seconds limit each single receive of the handshake, not the handshake as a whole.
    timeval timeout{3, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

    reader_ = NatsReader{};
    fd_ = fd;
    const std::string hello =
        "CONNECT "
        "{\"verbose\":false,\"pedantic\":false,\"name\":\"kestrune\",\"lang\":\"cpp\",\"version\":\"1\","
        "\"protocol\":0}\r\nPING\r\n";
    bool sawInfo = false;
    bool ready = false;
    std::string why;
    // Uses the socket directly, because Send refuses while open_ is false.
    if (::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(hello.size()))
        why = "could not send the handshake";
    char chunk[4096];
    while (why.empty() && !ready) {
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) {
            why = n == 0 ? "closed during the handshake" : "did not answer the handshake";
            break;
        }
        if (!reader_.Feed(std::string_view(chunk, static_cast<std::size_t>(n)))) {
            why = reader_.Error();
            break;
        }
        while (auto frame = reader_.Next()) {
            if (frame->kind == NatsReader::Frame::Kind::Info) {
                sawInfo = true;
                clientId_ = 0;
                const std::string key = "\"client_id\":";
                if (auto at = frame->text.find(key); at != std::string::npos) {
                    std::size_t from = at + key.size();
                    std::size_t to = frame->text.find_first_not_of("0123456789", from);
                    clientId_ =
                        Number(std::string_view(frame->text)
                                   .substr(from, to == std::string::npos ? std::string::npos : to - from))
                            .value_or(0);
                }
            }
            if (frame->kind == NatsReader::Frame::Kind::Err) why = "refused the connection: " + frame->text;
            // This PONG answers the PING sent after CONNECT, so the server has got past CONNECT
            // without refusing it.
            if (frame->kind == NatsReader::Frame::Kind::Pong && sawInfo) ready = true;
            if (frame->kind == NatsReader::Frame::Kind::Msg) why = "sent a message before the handshake";
            if (!why.empty() || ready) break;
        }
    }
    if (!ready) {
        engine::Log::Error("Room server at " + std::string(url) + " " + why);
        ::close(fd);
        fd_ = -1;
        return false;
    }
    // Back to no limit: otherwise three quiet seconds would make the receive in ReadLoop fail,
    // which it takes for a closed connection.
    timeval none{0, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &none, sizeof none);
    {
        std::lock_guard lock(shared_->mutex);
        shared_->alive = true;
    }
    // Both flags are set before the thread starts. ReadLoop may have to send a PONG at once, which
    // needs open_, and a closing_ left true by an earlier Close would keep it from reporting a
    // lost connection.
    closing_ = false;
    open_ = true;
    thread_ = std::thread([this] { ReadLoop(); });
    return true;
}

// Must not run on the read thread, which it joins. Without a connection, or when called again, it
// merely resets the state and renews the token.
void NatsConnection::Close() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->alive = false;
        shared_->handlers.clear();
    }
    // Set before the shutdown wakes the read thread, so that ReadLoop sees an intended end and
    // posts no Closed.
    closing_ = true;
    // The shutdown ends the blocking receive. The descriptor is closed only after the join, so the
    // thread never reads from a number that has been given to something else.
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    open_ = false;
    inboxSid_ = 0;
    // A fresh token: what the old connection posted never reaches the next one.
    shared_ = std::make_shared<Shared>();
}

bool NatsConnection::Send(std::string_view bytes) {
    // The lock covers the whole message. The socket may take it in parts, and a line from another
    // thread, such as ReadLoop's PONG, must not land between them.
    std::lock_guard lock(sendMutex_);
    if (!open_.load() || fd_ < 0) return false;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool NatsConnection::Publish(std::string_view subject, std::string_view payload, std::string_view reply) {
    if (!ValidSubject(subject) || (!reply.empty() && !ValidSubject(reply))) {
        engine::Log::Error("Room message refused: bad subject " + std::string(subject.substr(0, 80)));
        return false;
    }
    if (payload.size() > NatsReader::kMaxPayload) {
        engine::Log::Error("Room message refused: " + std::to_string(payload.size()) +
                           " bytes is over the limit");
        return false;
    }
    // The payload hello on a.b becomes "PUB a.b 5", a line end, hello and a line end. It goes out
    // as one Send, so no other line can come between header and payload.
    std::string out = "PUB " + std::string(subject) + " " + (reply.empty() ? "" : std::string(reply) + " ") +
                      std::to_string(payload.size()) + "\r\n";
    out.append(payload);
    out.append("\r\n");
    return Send(out);
}

int NatsConnection::Subscribe(std::string_view subject, Handler handler) {
    if (!ValidSubject(subject) || !handler) {
        engine::Log::Error("Room subscription refused: bad subject " + std::string(subject.substr(0, 80)));
        return 0;
    }
    if (!open_.load()) return 0;
    int sid = nextSid_++;
    {
        std::lock_guard lock(shared_->mutex);
        // Stored before SUB is sent, since a message could arrive before Send returns and would
        // find no handler. A failed send takes it out again.
        shared_->handlers[sid] = std::move(handler);
    }
    if (!Send("SUB " + std::string(subject) + " " + std::to_string(sid) + "\r\n")) {
        std::lock_guard lock(shared_->mutex);
        shared_->handlers.erase(sid);
        return 0;
    }
    return sid;
}

// Blocks until the answer, the timeout or the end of the connection. The read thread stores the
// answer itself, without the post function, so the thread that runs posted actions may wait here;
// the read thread may not.
std::optional<std::string> NatsConnection::Request(std::string_view subject, std::string_view payload,
                                                   int timeoutMs) {
    if (!open_.load()) return std::nullopt;
    if (inboxSid_.load() == 0) {
        // One inbox for every answer, named so that no other client can guess it.
        std::random_device random;
        char token[17];
        std::snprintf(token, sizeof token, "%08x%08x", random(), random());
        inbox_ = "_INBOX." + std::string(token);
        int sid = nextSid_++;
        // This subscription has no entry among the handlers; ReadLoop knows its messages by the
        // sid. The wildcard covers the request id, so request 7 is answered on the inbox name
        // followed by ".7".
        if (!Send("SUB " + inbox_ + ".* " + std::to_string(sid) + "\r\n")) return std::nullopt;
        inboxSid_ = sid;
    }
    const std::string id = std::to_string(nextRequest_++);
    {
        std::lock_guard lock(answerMutex_);
        // The empty entry must exist before publishing, because ReadLoop drops an answer whose id
        // it does not find.
        answers_[id] = std::nullopt;
    }
    std::optional<std::string> answer;
    if (Publish(subject, payload, inbox_ + "." + id)) {
        std::unique_lock lock(answerMutex_);
        answered_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [&] { return answers_[id].has_value() || !open_.load(); });
        answer = std::move(answers_[id]);
    }
    {
        std::lock_guard lock(answerMutex_);
        answers_.erase(id);
    }
    if (!answer)
        engine::Log::Warning("Room server gave no answer on " + std::string(subject.substr(0, 80)) +
                             " within " + std::to_string(timeoutMs) + " ms");
    return answer;
}

void NatsConnection::Unsubscribe(int sid) {
    {
        std::lock_guard lock(shared_->mutex);
        // An unknown or already removed sid ends here and nothing is sent. A message posted
        // earlier can still reach the handler, since the posted action holds a copy.
        if (shared_->handlers.erase(sid) == 0) return;
    }
    Send("UNSUB " + std::to_string(sid) + "\r\n");
}

bool NatsConnection::Flush(int timeoutMs) {
    // Read before the PING goes out, or a quick PONG would already be counted and the wait would
    // run to its deadline. The server takes lines in order, so the PONG comes after it has read
    // what was sent before.
    int before = pongs_.load();
    if (!Send("PING\r\n")) return false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (pongs_.load() == before) {
        if (!open_.load() || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void NatsConnection::Deliver(std::function<void(NatsConnection&)> action) {
    // The token is checked before the connection is touched: the destructor calls Close, which
    // lets the old shared state go, so an action run later finds it expired.
    std::weak_ptr<Shared> token = shared_;
    post_([this, token, action = std::move(action)] {
        auto shared = token.lock();
        if (!shared) return;
        {
            // The lock ends before the action runs, because the action may call Subscribe or
            // Close, which take the same mutex.
            std::lock_guard lock(shared->mutex);
            if (!shared->alive) return;
        }
        action(*this);
    });
}

void NatsConnection::ReadLoop() {
    std::string why;
    char chunk[16384];
    while (why.empty()) {
        // Frames the handshake read past are handled first.
        while (auto frame = reader_.Next()) {
            using Kind = NatsReader::Frame::Kind;
            if (frame->kind == Kind::Ping) {
                Send("PONG\r\n");
            } else if (frame->kind == Kind::Pong) {
                ++pongs_;
            } else if (frame->kind == Kind::Err) {
                engine::Log::Warning("Room server error: " + frame->text);
            } else if (frame->kind == Kind::Msg && frame->sid == inboxSid_.load()) {
                // Only an answer someone waits for is kept; a stray or late one is dropped.
                const std::string id = frame->subject.substr(frame->subject.rfind('.') + 1);
                std::lock_guard lock(answerMutex_);
                // The first answer counts; another one for the same id is ignored.
                if (auto it = answers_.find(id); it != answers_.end() && !it->second) {
                    it->second = std::move(frame->text);
                    answered_.notify_all();
                }
            } else if (frame->kind == Kind::Msg) {
                Handler handler;
                {
                    std::lock_guard lock(shared_->mutex);
                    auto it = shared_->handlers.find(frame->sid);
                    if (it != shared_->handlers.end()) handler = it->second;
                }
                if (handler) {
                    Deliver([handler, subject = std::move(frame->subject), payload = std::move(frame->text)](
                                NatsConnection&) { handler(subject, payload); });
                }
            }
        }
        ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) {
            why = "the room server closed the connection";
            break;
        }
        if (!reader_.Feed(std::string_view(chunk, static_cast<std::size_t>(n)))) {
            why = reader_.Error();
            engine::Log::Error("Room connection closed: " + why);
        }
    }
    {
        std::lock_guard lock(sendMutex_);
        open_ = false;
    }
    {
        // Taking the mutex keeps this wake-up from falling between a waiter's test of open_ and
        // its sleep, which would leave Request waiting for its full timeout.
        std::lock_guard lock(answerMutex_);
        answered_.notify_all();
    }
    if (closing_.load()) return;
    ::shutdown(fd_, SHUT_RDWR);
    // Goes through the token like a message, so it is dropped if Close comes first. The ended
    // thread stays joinable until the next Connect or Close joins it.
    Deliver([why](NatsConnection& connection) {
        if (connection.Closed) connection.Closed(why);
    });
}

}  // namespace platform
