#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Widget.h"
#include "game/ScenePart.h"
#include "platform/PreferenceStores.h"
#include "support/UIFixture.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UISounds.h"
#include "ui/ports/IMainViewNavigator.h"

namespace test {

// Stands in for the world navigator: remembers the touch camera's state.
class FakeNavigator : public engine::Component, public Kestrune::IMainViewNavigator {
public:
    void ToggleTouchCam(bool enabled) override { touchCam = enabled; }
    bool touchCam = true;
};

// A UI root with the framework, in-memory saves and the UI sounds counted by name.
class UITestScene : public UIFixture {
protected:
    UITestScene() {
        platform::Prefs::ResetInMemory();
        framework = test::AddServiceIfFree<Kestrune::UIFramework>(Create("UIFramework"));
        framework->uiRoot = uiRoot;
        engine::Service<Kestrune::UISounds::Player>::Register(std::make_shared<Kestrune::UISounds::Player>(
            [this](std::string_view sound) { ++sounds[std::string(sound)]; }));
    }
    ~UITestScene() override {
        engine::Service<Kestrune::UISounds::Player>::Reset();
        platform::Prefs::ResetInMemory();
    }

    // One item of a panel: a widget that fades and takes taps.
    engine::GameObject* Item(std::string name, engine::GameObject* parent, bool tweened = true) {
        engine::GameObject* item = AddWidget(std::move(name), parent);
        item->AddComponent<engine::ui::BoxCollider>();
        if (tweened) item->AddComponent<engine::ui::TweenAlpha>();
        return item;
    }
    // A container with `count` tweened items "Item0".."ItemN".
    engine::GameObject* Container(std::string name, int count, engine::GameObject* parent = nullptr) {
        engine::GameObject* container = AddWidget(std::move(name), parent);
        for (int i = 0; i < count; ++i) Item("Item" + std::to_string(i), container);
        return container;
    }
    static engine::GameObject* Find(std::string_view path) { return engine::ui::UIInput::Find(path); }
    static std::vector<engine::GameObject*> Children(engine::GameObject* parent) {
        std::vector<engine::GameObject*> children;
        for (auto* child : parent->transform.Children()) children.push_back(&child->Owner());
        return children;
    }

    // Steps `seconds`, noting for each object the real time at which its fade first plays in the
    // given direction (-1 when it never does).
    std::vector<double> PlayStarts(const std::vector<engine::GameObject*>& objects, bool forward,
                                   double seconds) {
        std::vector<double> starts(objects.size(), -1);
        auto note = [&] {
            for (std::size_t i = 0; i < objects.size(); ++i) {
                auto* fade = objects[i]->GetComponent<engine::ui::TweenAlpha>();
                if (starts[i] < 0 && fade && fade->IsPlaying() && fade->IsForward() == forward)
                    starts[i] = engine.Time().realTime;
            }
        };
        note();
        for (double t = 0; t < seconds - 1e-9; t += kStep) {
            engine.Step(kStep);
            note();
        }
        return starts;
    }

    // The manager on its own object, with a navigator in the scene, begun.
    Kestrune::MainSceneUIManager* AddManager() {
        navigator = Create("MainCamera")->AddComponent<FakeNavigator>();
        manager = test::AddService<Kestrune::MainSceneUIManager>(Create("MainSceneUI"));
        RunFrames(1);
        return manager;
    }

    Kestrune::UIFramework* framework = nullptr;
    Kestrune::MainSceneUIManager* manager = nullptr;
    FakeNavigator* navigator = nullptr;
    std::map<std::string, int> sounds;
};

}  // namespace test
