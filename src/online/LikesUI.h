#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/framework/UIParent.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine

namespace platform {
class RoomView;
}

namespace Kestrune {

class LikesController;
class UIView;
struct FollowViewEventArgs;

// The follow view's likes panel while another player's wolf is followed: that wolf's likes on the like
// button, the player's own wolf's likes and the likes left today. A like counts at once on the button
// and plays its effect, whatever the owner's game does with it.
class LikesUI : public UIParent {
public:
    // Editor data.
    std::string likeEffectTemplate = "LikeEffect";
    engine::Ref<engine::ui::Button> likeHorseButton;
    engine::Ref<engine::ui::Label> myHorseLikes;
    engine::Ref<engine::ui::Label> remainingLikes;
    engine::Ref<engine::GameObject> horseAnimParent;
    engine::Ref<UIView> followView;

    int observedHorseLikes = 0;

    void OnBegin() override;
    void OnDestroy() override;
    void ShowChildren() override;
    void HideChildren() override;

    // The like button.
    void LikeHorse();
    void UpdateMyHorseLikes(int count);
    void UpdateRemainingLikes(int num);
    void UpdateTheirHorseLikes();
    void SetHorseBeingViewed(engine::GameObject& wolf);
    platform::RoomView* HorseBeingViewed() const { return horseBeingViewed_.Get(); }

private:
    void OnFollowViewShown(const FollowViewEventArgs& args);
    bool FollowingOwnWolf() const;

    engine::Ref<platform::RoomView> horseBeingViewed_;
    engine::Ref<engine::ui::Label> theirHorseLikes_;
    engine::Ref<LikesController> likesController_;
    engine::Connection shown_, hidden_;
};

}  // namespace Kestrune
