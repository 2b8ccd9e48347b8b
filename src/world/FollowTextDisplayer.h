#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/ports/IFollowTextDisplayer.h"
#include "wolves/bodies/WolfPersonalityColours.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kestrune {

class FollowTextGenerator;
class MainSceneUIManager;
class UIFollowTarget;
class WolfBody;
struct FollowViewEventArgs;

// The name labels over the wolves in the world: made through the generator, pointed at the camera that
// shows the world with a height that suits it, hidden on the screens where they make no sense.
class FollowTextDisplayer : public engine::Component, public IFollowTextDisplayer {
public:
    float mainViewLabelOffset = 2.4f;
    float horseFollowLabelOffset = 1.8f;
    WolfPersonalityColours personalityColours;

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

    // A wolf in the room: its owner's name as plain text, its personality's colours and its evolution
    // stars. Nothing for a body without an owner the room can name.
    UIFollowTarget* SpawnNameLabelForWolf(WolfBody& wolf);
    UIFollowTarget* SpawnNameLabelForWolf(engine::GameObject& body) override;
    UIFollowTarget* SpawnFollowTextForGO(engine::GameObject& object, std::string_view text,
                                         bool treatTermAsText, std::optional<engine::Color> top,
                                         std::optional<engine::Color> bottom, int evolutionLevel) override;
    void SwitchToGameCamera(engine::Component* camera, engine::GameObject* viewingWolf);
    void HideTextDisplays() override;
    void ShowTextDisplays() override;
    void OnFollowViewShown(const FollowViewEventArgs& args);
    void AdaptTextToCamera();

    bool Hidden() const { return hidden; }
    std::vector<UIFollowTarget*> TextDisplays();

private:
    void Apply(UIFollowTarget& label);

    engine::Ref<FollowTextGenerator> generator;
    engine::Ref<MainSceneUIManager> mainSceneUI;
    std::vector<engine::Ref<UIFollowTarget>> textDisplays;
    std::vector<engine::Ref<engine::GameObject>> labelledWolves;
    engine::Ref<engine::GameObject> povHorseTransform;
    engine::Ref<engine::Component> currentGameCamera;
    float currentYOffset = 2.4f;
    bool hidden = false;
    std::vector<engine::Connection> connections_;
};

}  // namespace Kestrune
