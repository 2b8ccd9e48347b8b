#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// A subscription. Scoped: it unsubscribes when destroyed, so a component that keeps its
// connections as members can never be called after it is gone. Release() keeps the
// subscription for the life of the event instead.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            core_ = std::move(other.core_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (id_ == 0) return;
        if (auto core = core_.lock()) core->Remove(id_);
        id_ = 0;
        core_.reset();
    }
    void Release() {
        id_ = 0;
        core_.reset();
    }
    bool Connected() const { return id_ != 0 && !core_.expired(); }

private:
    std::weak_ptr<detail::EventCore> core_;
    std::uint64_t id_ = 0;
};

// The subscribe side of a multicast event: what a holder hands out, so whoever holds a Sink can
// listen but never raise. Handlers run in subscription order over a snapshot: one subscribed
// during a raise waits for the next raise, one unsubscribed during a raise is skipped if it has
// not run yet. Subscribing the same handler twice runs it twice, as multicast delegates do; the
// keyed form keeps one binding per key.
template <class... Args>
class Sink {
public:
    using Handler = std::function<void(Args...)>;

    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    Connection Subscribe(Handler handler) { return Connection(core_, core_->Add(std::move(handler), 0)); }

    // Replaces an existing binding with the same non-zero key instead of adding another.
    Connection SubscribeKeyed(std::uintptr_t key, Handler handler) {
        core_->RemoveKey(key);
        return Connection(core_, core_->Add(std::move(handler), key));
    }
    void UnsubscribeKey(std::uintptr_t key) { core_->RemoveKey(key); }
    void Unsubscribe(Connection& connection) { connection.Disconnect(); }

    bool HasSubscribers() const { return !core_->entries.empty(); }
    std::size_t SubscriberCount() const { return core_->entries.size(); }

protected:
    Sink() : core_(std::make_shared<Core>()) {}
    ~Sink() = default;

    void Raise(Args... args) const {
        if (!core_->entries.empty()) RaiseAll(args...);
    }
    void Clear() { core_->entries.clear(); }

private:
    // The snapshot's shared entries keep every handler alive while it runs, even one unsubscribed
    // (or an event destroyed) meanwhile, so handlers are called in place, never copied.
    void RaiseAll(const Args&... args) const {
        if (core_->entries.size() == 1) {
            const std::shared_ptr<Entry> entry = core_->entries.front();
            entry->handler(args...);
            return;
        }
        const auto snapshot = core_->entries;
        for (const auto& entry : snapshot)
            if (entry->alive) entry->handler(args...);
    }

    struct Entry {
        std::uint64_t id;
        std::uintptr_t key;
        Handler handler;
        bool alive = true;
    };
    struct Core final : detail::EventCore {
        std::vector<std::shared_ptr<Entry>> entries;
        std::uint64_t nextId = 1;

        std::uint64_t Add(Handler handler, std::uintptr_t key) {
            auto entry = std::make_shared<Entry>(Entry{nextId++, key, std::move(handler)});
            entries.push_back(entry);
            return entry->id;
        }
        void Remove(std::uint64_t id) override {
            auto it = std::find_if(entries.begin(), entries.end(), [id](auto& e) { return e->id == id; });
            if (it == entries.end()) return;
            (*it)->alive = false;
            entries.erase(it);
        }
        void RemoveKey(std::uintptr_t key) {
            if (key == 0) return;
            std::erase_if(entries, [key](auto& e) {
                if (e->key != key) return false;
                e->alive = false;
                return true;
            });
        }
    };
    std::shared_ptr<Core> core_;
};

// An event anyone may raise and clear: a local one, a test's, a free function's.
// A class value as the first type names an owner (below), so such an argument goes by reference.
template <class... Args>
class Event : public Sink<Args...> {
public:
    Event() = default;
    using Sink<Args...>::Raise;
    using Sink<Args...>::Clear;
};

// An event held by a class: `Event<PlayerXpBank, const IntIdEventArgs&> PlayerLevelChanged;` lets
// everyone subscribe and only PlayerXpBank raise or clear it. A listener that is done keeps and
// drops its own Connection; nobody else wipes the listeners.
template <class Owner, class... Args>
requires std::is_class_v<Owner>
class Event<Owner, Args...> : public Sink<Args...> {
    friend Owner;

public:
    Event() = default;
};

}  // namespace engine
