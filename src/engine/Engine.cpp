#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr float kLoadProgressPerFrame = 0.3f;
constexpr float kLoadHold = 0.9f;
// Summed frame deltas fall a hair short of the true time; a physics step this close is due.
constexpr double kFixedStepTolerance = 1e-7;
}  // namespace

Engine::Engine() {
    if (!current_) {
        current_ = this;
        RoutineScheduler::SetCurrent(&routines_);
        Time::current_ = &time_;
    }
}

Engine::~Engine() {
    // Tear the scene down with its lifecycle steps so singletons unregister before the engine goes.
    for (auto& object : objects_)
        if (!object->transform.Parent()) pendingDestroys_.push_back(Ref<GameObject>(object.get()));
    ProcessDestroys();
    objects_.clear();
    routines_.StopAll();
    if (current_ == this) {
        current_ = nullptr;
        RoutineScheduler::SetCurrent(nullptr);
        Time::current_ = nullptr;
    }
}

void Engine::Step(double realDeltaSeconds) {
    if (realDeltaSeconds < 0) realDeltaSeconds = 0;
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    time_.deltaTime = static_cast<float>(realDeltaSeconds * time_.timeScale);
    time_.realTime += realDeltaSeconds;
    time_.gameTime += realDeltaSeconds * time_.timeScale;
    routines_.BeginFrame(time_.frameCount, time_.gameTime, time_.realTime);

    dispatcher_.RunPending();
    FrameInput.Raise();
    RunBegins();
    RunFixedSteps(realDeltaSeconds * time_.timeScale);

    walking_ = true;
    for (FrameLists& lists : frameLists_) RunFrameList(lists.frame, false);
    walking_ = false;
    if (!newOrders_.empty()) JoinNewOrders();
    routines_.ResumeDue(time_.gameTime, time_.realTime);
    walking_ = true;
    for (FrameLists& lists : frameLists_) RunFrameList(lists.late, true);
    walking_ = false;
    if (!newOrders_.empty()) JoinNewOrders();

    routines_.ResumeEndOfFrame();
    ProcessDestroys();
    FrameEnded.Raise();
    ProcessSceneLoads();
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    if (parent) raw->transform.SetParent(&parent->transform, false);
    return raw;
}

void Engine::Destroy(GameObject* object, double delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0)
        delayedDestroys_.emplace_back(Ref<GameObject>(object), time_.gameTime + delaySeconds);
    else
        pendingDestroys_.push_back(Ref<GameObject>(object));
}

void Engine::Destroy(Component* component) {
    if (component) pendingComponentDestroys_.push_back(Ref<Component>(component));
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = &object->transform.Root().Owner();
    if (root != object)
        Log::Warning("DontDestroyOnLoad only works for root objects; the root is kept instead.");
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->persistent_ = true;
        for (Transform* c : o->transform.Children()) stack.push_back(&c->Owner());
    }
}

void Engine::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Component*> created;
    created.swap(batchCreated_);
    for (Component* c : created)
        if (!c->destroyed_ && !c->created_ && c->owner_->activeInHierarchy_) Activate(c);
}

void Engine::RunFrameList(std::vector<Component*>& list, bool late) {
    // Components added during the pass start next frame; the list may grow (and move) meanwhile.
    const std::size_t count = list.size();
    bool dirty = false;
    if (late) {
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            if (!c->runnable_) continue;
            c->OnLateFrame();
            dirty |= c->noLateFrame_;
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            if (!c->runnable_) continue;
            c->OnFrame();
            dirty |= c->noFrame_;
        }
    }
    framersDirty_ |= dirty;
}

void Engine::RunFixedSteps(double gameDelta) {
    constexpr double step = TimeState::kFixedStep;
    fixedAccumulator_ += gameDelta;
    for (int steps = 0; fixedAccumulator_ + kFixedStepTolerance >= step; ++steps) {
        if (steps == MAX_FIXED_STEPS_PER_FRAME) {
            // Whole steps are let go; the part of a step is kept.
            const double whole = std::floor((fixedAccumulator_ + kFixedStepTolerance) / step);
            fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - whole * step);
            break;
        }
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        if (!anyFixedStep_) continue;
        walking_ = true;
        for (FrameLists& lists : frameLists_) {
            // Components added during the pass take their first step in a later frame.
            const std::size_t count = lists.fixed.size();
            for (std::size_t i = 0; i < count; ++i)
                if (Component* c = lists.fixed[i]; c->runnable_) c->OnFixedStep();
        }
        walking_ = false;
        if (!newOrders_.empty()) JoinNewOrders();
    }
}

void Engine::CompactFrameLists() {
    if (!framersDirty_) return;
    framersDirty_ = false;
    // Runs before destroyed components are freed, so their flags can still be read here.
    for (FrameLists& lists : frameLists_) {
        std::erase_if(lists.frame, [](Component* c) {
            const bool leave = c->destroyed_ || c->noFrame_;
            if (leave) c->inFrameList_ = false;
            return leave;
        });
        std::erase_if(lists.late, [](Component* c) {
            const bool leave = c->destroyed_ || c->noLateFrame_;
            if (leave) c->inLateList_ = false;
            return leave;
        });
        std::erase_if(lists.fixed, [](Component* c) { return c->destroyed_; });
    }
}

Engine::FrameLists& Engine::ListsFor(int order) {
    auto it = std::lower_bound(frameLists_.begin(), frameLists_.end(), order,
                               [](const FrameLists& lists, int o) { return lists.order < o; });
    if (it != frameLists_.end() && it->order == order) return *it;
    if (!walking_) {
        it = frameLists_.insert(it, FrameLists{});
        it->order = order;
        return *it;
    }
    for (FrameLists& lists : newOrders_)
        if (lists.order == order) return lists;
    newOrders_.emplace_back().order = order;
    return newOrders_.back();
}

void Engine::JoinNewOrders() {
    std::vector<FrameLists> joining;
    joining.swap(newOrders_);
    for (FrameLists& lists : joining) {
        FrameLists& into = ListsFor(lists.order);
        into.frame.insert(into.frame.end(), lists.frame.begin(), lists.frame.end());
        into.late.insert(into.late.end(), lists.late.begin(), lists.late.end());
        into.fixed.insert(into.fixed.end(), lists.fixed.begin(), lists.fixed.end());
    }
}

void Engine::Register(Component* component) {
    FrameLists& lists = ListsFor(component->executionOrder_);
    lists.frame.push_back(component);
    lists.late.push_back(component);
    component->inFrameList_ = component->inLateList_ = true;
    if (component->fixedStep_) {
        lists.fixed.push_back(component);
        anyFixedStep_ = true;
    }

    if (batchDepth_ > 0)
        batchCreated_.push_back(component);
    else if (component->owner_->activeInHierarchy_)
        Activate(component);
}

void Engine::Activate(Component* c) {
    if (c->destroyed_ || !c->owner_->activeInHierarchy_) return;
    if (!c->created_) {
        c->created_ = true;
        c->OnCreate();
    }
    if (c->enabled_ && !c->enableCalled_ && !c->destroyed_ && c->owner_->activeInHierarchy_) {
        c->enableCalled_ = true;
        c->OnEnable();
    }
    if (!c->begun_ && c->enableCalled_) QueueBegin(c);
    RefreshRunnable(c);
}

void Engine::Deactivate(Component* c) {
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    c->StopAllRoutines();
    RefreshRunnable(c);
}

void Engine::HierarchyChanged(GameObject& root, bool wasActive) {
    // Walk the subtree in order; each object's flag follows its parent's.
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        const Transform* parent = o->transform.Parent();
        const bool parentActive = parent ? parent->Owner().activeInHierarchy_ : true;
        const bool now = parentActive && o->activeSelf_;
        if (o != &root && o->activeInHierarchy_ == now) continue;  // this branch did not change
        o->activeInHierarchy_ = now;
        order.push_back(o);
        const auto& children = o->transform.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->Owner());
    }
    (void)wasActive;
    for (GameObject* o : order) {
        Ref<GameObject> alive(o);
        for (std::size_t i = 0; alive && i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->created_ && batchDepth_ > 0) continue;  // the batch creates it
            if (o->activeInHierarchy_)
                Activate(c);
            else
                Deactivate(c);
        }
    }
}

void Engine::QueueBegin(Component* c) {
    if (c->beginQueued_) return;
    c->beginQueued_ = true;
    pendingBegin_.push_back(c);
}

void Engine::RunBegins() {
    while (!pendingBegin_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingBegin_);
        for (Component* c : batch) {
            c->beginQueued_ = false;
            if (c->destroyed_ || c->begun_ || !c->enableCalled_) continue;
            c->begun_ = true;
            c->OnBegin();
            RefreshRunnable(c);
        }
        // Components added by an OnBegin begin in the next frame, as at any other time.
        break;
    }
}

void Engine::RefreshRunnable(Component* c) {
    c->runnable_ = c->enableCalled_ && c->begun_ && !c->destroyed_;
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    c->StopAllRoutines();
    c->destroyed_ = true;
    c->runnable_ = false;
    framersDirty_ = true;
    if (c->created_) c->OnDestroy();
    c->StopAllRoutines();  // OnDestroy may have started one
    if (c->beginQueued_)
        std::replace(pendingBegin_.begin(), pendingBegin_.end(), c, static_cast<Component*>(nullptr));
    std::erase(pendingBegin_, nullptr);
    std::erase(batchCreated_, c);
}

void Engine::DestroyNow(GameObject* root) {
    if (!root || root->destroying_) return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->destroying_) continue;
        o->destroying_ = true;
        subtree.push_back(o);
        const auto& children = o->transform.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->Owner());
    }
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            c->StopAllRoutines();
        }
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) DestroyComponentNow(o->components_[i].get());
    root->transform.Detach();
}

void Engine::ProcessDestroys() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (!it->first) {
            it = delayedDestroys_.erase(it);
        } else if (it->second <= time_.gameTime + 1e-7) {
            pendingDestroys_.push_back(it->first);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    bool any = false;
    std::vector<Component*> freeComponents;
    while (!pendingDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        std::vector<Ref<GameObject>> objects;
        objects.swap(pendingDestroys_);
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) {
                DestroyNow(o);
                any = true;
            }
        std::vector<Ref<Component>> components;
        components.swap(pendingComponentDestroys_);
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || c->destroyed_) continue;
            DestroyComponentNow(c);
            freeComponents.push_back(c);
        }
    }
    // Lists drop destroyed components before their memory goes.
    CompactFrameLists();
    for (Component* c : freeComponents)
        std::erase_if(c->owner_->components_, [c](const ComponentPtr& p) { return p.get() == c; });
    if (any) std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroying_; });
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform.Parent() && !o->destroying_) roots.push_back(o.get());
    return roots;
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroying_ || !o->activeInHierarchy_ || o->Name() != first) continue;
        if (slash == std::string_view::npos) return o.get();
        if (Transform* t = o->transform.Find(nameOrPath.substr(slash + 1));
            t && t->Owner().activeInHierarchy_)
            return &t->Owner();
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroying_ && o->activeInHierarchy_ && o->Tag() == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_)
        if (!o->destroying_ && o->activeInHierarchy_ && o->Tag() == tag) found.push_back(o.get());
    return found;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    for (auto& [n, b] : scenes_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    scenes_.emplace_back(std::move(name), std::move(builder));
}

bool Engine::HasScene(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.first == name; });
}

bool Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build");
        return false;
    }
    pendingDirect_ = std::string(name);
    return true;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build");
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = std::string(name);
    asyncLoads_.push_back(load);
    return load;
}

void Engine::ProcessSceneLoads() {
    if (!pendingDirect_.empty()) {
        std::string name = std::exchange(pendingDirect_, {});
        ActivateScene(name);
        return;
    }
    if (asyncLoads_.empty()) return;
    // One load at a time, in order of request.
    auto load = asyncLoads_.front();
    if (load->progress < kLoadHold)
        load->progress = std::min(kLoadHold, load->progress + kLoadProgressPerFrame);
    if (load->progress >= kLoadHold && load->allowSceneActivation) {
        asyncLoads_.erase(asyncLoads_.begin());
        ActivateScene(load->sceneName);
        load->progress = 1.0f;
        load->isDone = true;
    }
}

void Engine::ActivateScene(const std::string& name) {
    for (auto& object : objects_)
        if (!object->transform.Parent() && !object->persistent_ && !object->destroying_)
            pendingDestroys_.push_back(Ref<GameObject>(object.get()));
    ProcessDestroys();
    activeScene_ = name;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.first == name; });
    BeginBatch();
    it->second();
    EndBatch();
    SceneLoaded.Raise(name);
}

void Engine::SetApplicationPaused(bool paused) {
    std::vector<Ref<Component>> all;
    for (const auto& object : objects_)
        for (const auto& c : object->components_)
            if (c->IsActiveAndEnabled()) all.emplace_back(c.get());
    for (auto& ref : all)
        if (Component* c = ref.Get()) c->OnApplicationPause(paused);
}

RoutineHandle Engine::StartRoutine(Routine routine) {
    return RoutineHandle(routines_.Start(std::move(routine), nullptr));
}

GameObject* CreateObject(std::string name, GameObject* parent) {
    return Engine::Get().CreateObject(std::move(name), parent);
}
void Destroy(GameObject* object, double delaySeconds) {
    Engine::Get().Destroy(object, delaySeconds);
}

void Time::SetTimeScale(float scale) {
    Engine::Get().SetTimeScale(scale);
}

}  // namespace engine
