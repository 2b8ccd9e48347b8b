#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace engine {

class Component;

// Components of one kind live side by side in chunks, so the frame loop walks memory in order
// instead of hopping between scattered heap blocks. Freed slots are reused.
namespace detail {
// Release functions of every pool, indexed by the small id a component keeps.
std::uint16_t RegisterPool(void (*release)(void*));
void ReleaseToPool(std::uint16_t pool, void* slot);
}  // namespace detail

template <class T>
class ComponentPool {
public:
    static std::uint16_t Id() {
        static const std::uint16_t id = detail::RegisterPool(&Free);
        return id;
    }
    static void* Allocate() {
        auto& pool = Instance();
        if (pool.free_.empty()) pool.Grow();
        void* slot = pool.free_.back();
        pool.free_.pop_back();
        return slot;
    }
    static void Free(void* slot) { Instance().free_.push_back(slot); }

private:
    static constexpr std::size_t kChunk = 256;
    struct alignas(T) Slot {
        std::byte bytes[sizeof(T)];
    };

    static ComponentPool& Instance() {
        static ComponentPool pool;
        return pool;
    }
    void Grow() {
        chunks_.push_back(std::make_unique<Slot[]>(kChunk));
        Slot* chunk = chunks_.back().get();
        // Hand slots out in address order.
        for (std::size_t i = kChunk; i-- > 0;) free_.push_back(&chunk[i]);
    }

    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::vector<void*> free_;
};

// Deletes a pooled component through its virtual destructor and returns its slot.
struct ComponentDeleter {
    void operator()(Component* component) const;
};

using ComponentPtr = std::unique_ptr<Component, ComponentDeleter>;

}  // namespace engine
