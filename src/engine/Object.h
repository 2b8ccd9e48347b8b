#pragma once

#include <memory>

namespace engine {

// Base of everything a scene owns (game objects and components). Each object carries a small
// shared cell that points at it while it lives and reads null once it is gone; Ref<T> holds the
// cell, so a reference that outlives its target never touches freed memory.
class Object {
public:
    Object() : cell_(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *cell_ = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Object*>& LifeCell() const { return cell_; }

private:
    std::shared_ptr<Object*> cell_;
};

// Weak handle to an object or component: reads as null once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : cell_(target ? target->LifeCell() : nullptr), ptr_(target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return (cell_ && *cell_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return cell_ != nullptr; }  // was assigned, alive or not
    void Reset() {
        cell_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::shared_ptr<Object*> cell_;
    T* ptr_ = nullptr;
};

}  // namespace engine
