/*
 * Carries changes of one node's state to the nodes below it and to the engine. SetActive and
 * OnParentChanged both end in RefreshActiveInHierarchy, which calls the engine only when the
 * effective state flips. Attach stores a component, then registers it.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : transform(*this), engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() {
    transform.Detach();
    // The engine's object list owns the children, so they may outlive this node; their parent link
    // must not dangle.
    for (Transform* child : transform.children_) child->parent_ = nullptr;
    transform.children_.clear();
    components_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform.Parent();
    const bool parentActive = parent ? parent->Owner().activeInHierarchy_ : true;
    const bool wasActive = activeInHierarchy_;
    // The flag is not written here; the engine receives the old value. An object active itself
    // under an inactive parent works out as false.
    if (wasActive != (parentActive && activeSelf_)) engine_.HierarchyChanged(*this, wasActive);
}

void GameObject::OnParentChanged() {
    const Transform* parent = transform.Parent();
    if (parent && parent->Owner().persistent_ && !persistent_) {
        // A child of a persistent object lives as long as it does.
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->persistent_ = true;
            for (Transform* c : o->transform.Children()) stack.push_back(&c->Owner());
        }
    }
    RefreshActiveInHierarchy();
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform.Parent(); t; t = t->Parent()) path = t->Owner().Name() + "/" + path;
    return path;
}

void GameObject::Attach(ComponentPtr component) {
    Component* raw = component.get();
    // Owner and list entry are set before Register, so the engine sees an attached component.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    engine_.Register(raw);
}

}  // namespace engine
