/*
 * Holds a scene node's state and components, and answers typed queries over them and the transform
 * tree. AddComponent builds a component in its type's pool, stamps it with settings read from the
 * type, and hands it through Attach to the engine. Queries use dynamic_cast, so asking for a base
 * class also finds derived kinds. Downward searches prune by the cached activeInHierarchy_ flag.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Engine;

// A named node of a scene: tag, layer, active flags, a transform and owned components.
// Objects and components are owned by the engine's scene; everything else holds raw pointers
// only for the moment or Ref<T> across frames.
class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    bool Persistent() const { return persistent_; }
    bool Destroying() const { return destroying_; }
    Engine& OwnerEngine() const { return engine_; }

    // Path from the root ("UI Root/Shop/BuyButton").
    std::string Path() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        void* slot = ComponentPool<T>::Allocate();
        T* raw = new (slot) T(std::forward<A>(args)...);
        raw->pool_ = ComponentPool<T>::Id();
        // Checked at compile time: a kind that neither declares nor inherits the constant keeps
        // the order its constructor left.
        if constexpr (requires { T::EXECUTION_ORDER; }) raw->executionOrder_ = T::EXECUTION_ORDER;
        // Known from the type, so kinds without a physics step never join its list.
        if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)()>)
            raw->fixedStep_ = true;
        // Comes last because Attach registers the component with the engine, so the pool id, order
        // and fixed-step flag must already be set.
        Attach(ComponentPtr(raw));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        // Scans in the order of attachment, so the earliest match wins. A component marked
        // destroyed may still sit in the list and is passed over.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
        return found;
    }
    // Self first, then children depth-first in order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // One inactive node ends the search for its whole branch.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform.Children())
            if (T* t = child->Owner().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object and climbs to the root; unlike the downward searches it ignores
        // active state.
        for (const Transform* t = &transform; t; t = t->Parent())
            if (T* c = t->Owner().GetComponent<T>()) return c;
        return nullptr;
    }
    // Unfiltered: entries already marked destroyed can appear here, which the typed queries would
    // skip.
    const std::vector<ComponentPtr>& Components() const { return components_; }

    // Declared before the private fields, so it is constructed first: its constructor receives
    // this object while the name and flags are still unset.
    Transform transform;

private:
    friend class Engine;
    friend class Transform;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (Transform* child : transform.Children()) child->Owner().CollectInChildren(out, includeInactive);
    }

    void Attach(ComponentPtr component);
    void OnParentChanged();
    void RefreshActiveInHierarchy();

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached result of activeSelf_ combined with the parent's own cached value, so reading it
    // needs no climb up the tree.
    bool activeInHierarchy_ = true;
    // Spreads to the whole subtree when the object is placed under a persistent parent.
    bool persistent_ = false;
    bool destroying_ = false;
    std::vector<ComponentPtr> components_;
};

}  // namespace engine
