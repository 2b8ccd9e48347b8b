#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/steps/IProcess.h"

namespace Kestrune {

class AnimalPrey;
class CharacterData;
class CharEntityID;
class HabitatCamera;
class MainViewNavigator;
class Supply;
struct SupplyEventArgs;
enum class Abilities;

// A step that ends on a game event. The frame hands it a subscribe action, which adds the step's
// handler to the event and hands back the connection; dropping that connection unsubscribes. One
// class serves every event of the same signature.
template <class... Args>
class SubscribingProcess : public IProcess {
public:
    using Handler = std::function<void(Args...)>;
    using SubscribeAction = std::function<engine::Connection(Handler)>;

    explicit SubscribingProcess(SubscribeAction subscribe) : subscribe_(std::move(subscribe)) {}

    void Play() override {
        if (!subscribe_) return;
        std::weak_ptr<IProcess> step = weak_from_this();
        connection_ = subscribe_([step](Args... args) {
            if (auto self = step.lock()) static_cast<SubscribingProcess*>(self.get())->OnEvent(args...);
        });
    }
    void ForceFinish() override { Unsubscribe(); }
    bool Subscribed() const { return connection_.Connected(); }

protected:
    // The step's condition on the event's arguments; none by default.
    virtual bool Holds(Args...) { return true; }
    virtual void OnEvent(Args... args) {
        if (!Subscribed() || !Holds(args...)) return;
        Unsubscribe();
        RaiseFinished();
    }
    void Unsubscribe() { connection_.Disconnect(); }

private:
    SubscribeAction subscribe_;
    engine::Connection connection_;
};

class WaitForActionProcess : public SubscribingProcess<> {
public:
    using SubscribingProcess::SubscribingProcess;
};

class WaitForAbilitySelectionProcess : public SubscribingProcess<Abilities> {
public:
    using SubscribingProcess::SubscribingProcess;
};

// Ends when the wolf shown is an owned adult; a cub or an unknown key keeps it waiting.
class WaitForAdultSelectedActionProcess : public SubscribingProcess<const CharEntityID&> {
public:
    using SubscribingProcess::SubscribingProcess;

protected:
    bool Holds(const CharEntityID& id) override;
};

class WaitForAnimalPreyAction : public SubscribingProcess<AnimalPrey&> {
public:
    using SubscribingProcess::SubscribingProcess;
};

class WaitForCharacterBredActionProcess : public SubscribingProcess<const CharacterData&, int> {
public:
    using SubscribingProcess::SubscribingProcess;
};

// Waits for the main camera navigator to reach its position. A drag that calls the glide off
// (GlideCancelled) ends it too, so it never waits for a glide that will not come.
class WaitForEventProcess : public SubscribingProcess<MainViewNavigator&> {
public:
    WaitForEventProcess(SubscribeAction subscribe, SubscribeAction subscribeCancelled = nullptr);
    void Play() override;
    void ForceFinish() override;

protected:
    void OnEvent(MainViewNavigator& navigator) override;

private:
    SubscribeAction subscribeCancelled_;
    engine::Connection cancelled_;
};

class WaitForSupplyChangeEventProcess : public SubscribingProcess<Supply&, const SupplyEventArgs&> {
public:
    using SubscribingProcess::SubscribingProcess;
};

// Waits for a quest of one kind to be chosen; another kind is logged and keeps it waiting. It
// finishes before it unsubscribes, so the next steps run inside the event.
template <class QuestKind>
class WaitForQuestTypeAction : public SubscribingProcess<QuestKind> {
public:
    using SubscribeAction = typename SubscribingProcess<QuestKind>::SubscribeAction;
    WaitForQuestTypeAction(SubscribeAction subscribe, QuestKind questType)
        : SubscribingProcess<QuestKind>(std::move(subscribe)), questType(questType) {}

    QuestKind questType;

protected:
    void OnEvent(QuestKind kind) override {
        if (!this->Subscribed()) return;
        if (kind != questType) {
            engine::Log::Error("Wrong quest type action occured");
            return;
        }
        // Held: the steps run inside the raise may end the frame and drop this one.
        std::shared_ptr<IProcess> keep = this->shared_from_this();
        this->RaiseFinished();
        this->Unsubscribe();
    }
};

// Ends as soon as the habitat camera is not gliding to a particular habitat (at once if it is not).
class WaitForHabitatCameraSnapProcess : public IProcess {
public:
    explicit WaitForHabitatCameraSnapProcess(HabitatCamera* habCam);
    void Play() override;
    void ForceFinish() override;

private:
    engine::Ref<HabitatCamera> habCam_;
    engine::RoutineHandle poll_;
    bool done_ = false;
};

}  // namespace Kestrune
