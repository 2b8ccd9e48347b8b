/*
 * Shows the likes panel while another player's wolf is followed and passes presses of the like
 * button on. The follow view's event picks the wolf, reads its published count through
 * LikesController and shows the panel; the view's hide event takes it away again. LikeHorse asks
 * the controller to send the like and raises the shown count itself. The references are looked up
 * through Get and checked before use, so a missing label or button just skips its update.
 */
#include "online/LikesUI.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "online/LikesController.h"
#include "platform/RoomClient.h"
#include "platform/RoomView.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/ports/FollowViewEventArgs.h"
#include "ui/ports/IFollowView.h"

namespace Kestrune {

namespace {
constexpr float LIKE_EFFECT_MOVE_IN = 0.01f;
}

void LikesUI::OnBegin() {
    UIParent::OnBegin();
    likesController_ = LikesController::Instance();
    if (auto* follow = dynamic_cast<IFollowView*>(followView.Get()))
        shown_ = follow->FollowViewShown.Subscribe(
            [this](const FollowViewEventArgs& args) { OnFollowViewShown(args); });
    else
        engine::Log::Warning("LikesUI has no follow view; no like can be given");
    if (UIView* view = followView.Get()) hidden_ = view->OnViewHide.Subscribe([this] { Hide(); });
    // The label for the followed wolf's likes is taken from the button's first child; without that
    // child or its label, the count is kept but not displayed.
    if (engine::ui::Button* button = likeHorseButton.Get())
        if (!button->OwnerTransform().Children().empty())
            theirHorseLikes_ =
                button->OwnerTransform().Children().front()->Owner().GetComponent<engine::ui::Label>();
    if (LikesController* likes = likesController_.Get()) UpdateRemainingLikes(likes->UpdateRemainingLikes());
    // The base version is called by name because this class's HideChildren could also move the
    // horseAnimParent children in, which is not wanted at start.
    UIParent::HideChildren();
    showing = false;
}

void LikesUI::OnDestroy() {
    shown_.Disconnect();
    hidden_.Disconnect();
}

// A missing follow view counts as following the own wolf, so ShowChildren keeps the panel hidden
// when there is nobody to like.
bool LikesUI::FollowingOwnWolf() const {
    const auto* follow = dynamic_cast<const IFollowView*>(followView.Get());
    return !follow || follow->IsPlayerHorse();
}

void LikesUI::OnFollowViewShown(const FollowViewEventArgs& args) {
    engine::GameObject* wolf = args.Horse.Get();
    if (args.IsPlayerHorse || !wolf) return;
    // The wolf is set before Show, so the panel does not appear with the previous wolf's count.
    SetHorseBeingViewed(*wolf);
    Show();
}

void LikesUI::SetHorseBeingViewed(engine::GameObject& wolf) {
    horseBeingViewed_ = wolf.GetComponent<platform::RoomView>();
    // A wolf without a RoomView has no owner to ask, so its count reads 0 and LikeHorse does
    // nothing for it.
    const platform::RoomView* view = horseBeingViewed_.Get();
    observedHorseLikes =
        view && platform::RoomClient::IsInstalled()
            ? LikesController::GetLikes(platform::RoomClient::Instance(), view->OwnerActorNumber())
            : 0;
    UpdateTheirHorseLikes();
}

void LikesUI::ShowChildren() {
    if (FollowingOwnWolf()) {
        UIParent::HideChildren();
        return;
    }
    UIParent::ShowChildren();
    UpdateTheirHorseLikes();
    // Asked again on showing, since the day may have changed while the panel was hidden.
    if (LikesController* likes = likesController_.Get()) UpdateRemainingLikes(likes->UpdateRemainingLikes());
    if (auto* framework = engine::Service<UIFramework>::Find())
        if (engine::GameObject* anim = horseAnimParent.Get()) framework->MoveOutChildren(anim);
}

void LikesUI::HideChildren() {
    UIParent::HideChildren();
    MainSceneUIManager* manager = mainUI.Get();
    // The children moved out by ShowChildren come back in when the main view is the current one;
    // under another view they stay out.
    if (!manager || manager->CurrentViewName() != ViewNames::Main) return;
    if (auto* framework = engine::Service<UIFramework>::Find())
        if (engine::GameObject* anim = horseAnimParent.Get())
            framework->MoveInChildren(anim, UIFramework::standardMoveInDelay);
}

void LikesUI::LikeHorse() {
    LikesController* likes = likesController_.Get();
    platform::RoomView* view = horseBeingViewed_.Get();
    // GiveLikeToHorse returns false when the allowance is used up or the call could not be sent,
    // and then the count and the effect stay untouched.
    if (!likes || !view || !likes->GiveLikeToHorse(*view)) return;
    // Raised locally rather than read back, as the owner publishes the new count later: 41 becomes
    // 42 at once. The next SetHorseBeingViewed replaces it with the published number.
    ++observedHorseLikes;
    UpdateTheirHorseLikes();
    // GiveLikeToHorse has just refreshed this cached value, so the model need not be asked again.
    UpdateRemainingLikes(likes->remainingLikes);
    engine::ui::Button* button = likeHorseButton.Get();
    if (!button) return;
    if (engine::GameObject* effect = engine::Prefabs::Instantiate(likeEffectTemplate, &button->Owner()))
        if (auto* framework = engine::Service<UIFramework>::Find())
            framework->MoveInChildren(effect, LIKE_EFFECT_MOVE_IN);
}

void LikesUI::UpdateMyHorseLikes(int count) {
    if (engine::ui::Label* label = myHorseLikes.Get()) label->SetText(std::to_string(count));
}

void LikesUI::UpdateRemainingLikes(int num) {
    if (engine::ui::Label* label = remainingLikes.Get()) label->SetText(std::to_string(num));
}

void LikesUI::UpdateTheirHorseLikes() {
    if (engine::ui::Label* label = theirHorseLikes_.Get()) label->SetText(std::to_string(observedHorseLikes));
}

}  // namespace Kestrune
