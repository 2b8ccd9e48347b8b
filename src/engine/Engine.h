#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Dispatcher.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

namespace engine {

// An asynchronous scene load. Progress rises to 0.9 while the scene "loads" and holds there
// until activation is allowed; the scene then activates at the end of that frame.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// The engine: owns the scene's objects and runs the frame loop. One engine is current at a time
// (tests make one per case); game code reaches it through Engine::Get().
//
// One frame (Step): main-thread posts, input, OnBegin of new components, the physics steps due
// (OnFixedStep), OnFrame, routines
// (game time, real time, next frame, conditions), OnLateFrame, end-of-frame routines, pending
// destroys, frame end (the save commits here), pending scene activation.
class Engine {
public:
    using SceneBuilder = std::function<void()>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Inline: every routine wait asks for the engine.
    static Engine& Get() { return *current_; }
    static Engine* Current() { return current_; }

    void Step(double realDeltaSeconds);
    // Physics steps one frame may take; game time beyond them is let go, so a long frame cannot
    // snowball into ever longer ones.
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

    const TimeState& Time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    Dispatcher& MainThread() { return dispatcher_; }
    RoutineScheduler& Routines() { return routines_; }

    // Objects. A new object is active and belongs to the scene (or to its parent's scene).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Marks for removal at the end of this frame, or once `delaySeconds` of game time passed.
    void Destroy(GameObject* object, double delaySeconds = 0);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    // Builds inside a batch defer every OnCreate/OnEnable until the outermost batch ends.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // Lookups over live objects; inactive ones only when asked.
    std::vector<GameObject*> RootObjects() const;
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (object->destroying_ || (!includeInactive && !object->activeInHierarchy_)) continue;
            if (T* t = object->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (object->destroying_ || (!includeInactive && !object->activeInHierarchy_)) continue;
            for (T* t : object->GetComponents<T>()) found.push_back(t);
        }
        return found;
    }
    std::size_t ObjectCount() const { return objects_.size(); }

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Replaces the scene at the end of this frame. False (and a logged error) for an unknown name.
    bool LoadScene(std::string_view name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    bool SceneLoadPending() const { return !pendingDirect_.empty() || !asyncLoads_.empty(); }
    Event<Engine, const std::string&> SceneLoaded;

    // Frame hooks for the layers above: input runs first in a frame, FrameEnded after destroys.
    Event<Engine> FrameInput;
    Event<Engine> FrameEnded;

    void SetApplicationPaused(bool paused);
    RoutineHandle StartRoutine(Routine routine);  // owned by no component: lives until it ends

private:
    static inline Engine* current_ = nullptr;

    friend class GameObject;
    friend class Component;

    void Register(Component* component);
    void Activate(Component* component);
    void Deactivate(Component* component);
    void HierarchyChanged(GameObject& root, bool wasActive);
    void QueueBegin(Component* component);
    void RunBegins();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void ProcessDestroys();
    void ProcessSceneLoads();
    void ActivateScene(const std::string& name);
    void RefreshRunnable(Component* component);
    void RunFrameList(std::vector<Component*>& list, bool late);
    void RunFixedSteps(double gameDelta);
    void CompactFrameLists();

    RoutineScheduler routines_;  // declared first: destroyed last, after every component
    Dispatcher dispatcher_;
    TimeState time_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Frame order: one pair of lists per execution order, lowest first, side by side. An order first
    // seen during a pass waits in `newOrders_` until the pass ends, so the lists being walked never
    // move (its components begin next frame, so they miss no step). A component leaves a list once
    // its kind shows it has no such step; the lists are compacted at the end of the frame.
    struct FrameLists {
        int order = 0;
        std::vector<Component*> frame;
        std::vector<Component*> late;
        std::vector<Component*> fixed;  // only kinds with a physics step
    };
    FrameLists& ListsFor(int order);
    void JoinNewOrders();
    std::vector<FrameLists> frameLists_;
    std::vector<FrameLists> newOrders_;
    bool walking_ = false;
    bool anyFixedStep_ = false;    // some component ever joined a physics-step list
    double fixedAccumulator_ = 0;  // game time not yet taken by a physics step
    std::vector<Component*> pendingBegin_;
    std::vector<Component*> batchCreated_;
    std::vector<std::pair<Ref<GameObject>, double>> delayedDestroys_;
    std::vector<Ref<GameObject>> pendingDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    int batchDepth_ = 0;
    bool framersDirty_ = false;

    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::string activeScene_;
    std::string pendingDirect_;
    std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;
};

// Shorthands for the current engine.
GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
void Destroy(GameObject* object, double delaySeconds = 0);

}  // namespace engine
