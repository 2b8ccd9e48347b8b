/*
 * Shows the newest chat lines in a small label and moves the preview's elements in and out through
 * UIFramework. OnBegin subscribes to the Chat, so a new message reaches OnNewMessage, which plays
 * a sound and calls UpdateLatestMessages; that rebuilds the text from the kept messages instead of
 * appending to it. canShowChat, set from the player's age in OnBegin, decides how ShowChildren
 * moves the children in and whether OpenChat does anything. While latestChatMessagesShown is false
 * new messages are ignored, and SwitchShowHideChatElements catches up when it unfolds the preview.
 */
#include "online/ChatPreviewParent.h"

#include <regex>
#include <string>

#include "core/util/PlayerAge.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "online/Chat.h"
#include "online/ChatProperties.h"
#include "online/ChatUI.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UISounds.h"
#include "ui/widgets/LabelSwitcher.h"

namespace Kestrune {

namespace {

UIFramework* Framework() {
    return engine::Service<UIFramework>::Find();
}

// Joins the wrapped lines with breaks and returns the number of breaks plus one, so a break inside
// a wrapped line counts too. Three plain lines hold two breaks and give 3; an empty label gives 1.
// The pattern takes a carriage return and line feed together as one break.
int LineCount(const engine::ui::Label& label) {
    std::string wrapped;
    for (const std::string& line : label.WrappedLines()) wrapped += (wrapped.empty() ? "" : "\n") + line;
    static const std::regex breaks("(\r\n?|\n)");
    const auto begin = std::sregex_iterator(wrapped.begin(), wrapped.end(), breaks);
    return static_cast<int>(std::distance(begin, std::sregex_iterator())) + 1;
}

}  // namespace

void ChatPreviewParent::OnCreate() {
    UIParent::OnCreate();
}

void ChatPreviewParent::OnBegin() {
    UIParent::OnBegin();
    // Calling front() on an empty child list is undefined, hence the check. Without a switcher the
    // button still folds the preview; only its label is not switched.
    if (engine::ui::Button* button = showHideChatButton.Get())
        if (!button->OwnerTransform().Children().empty())
            showHideLabelSwitcher =
                button->OwnerTransform().Children().front()->Owner().GetComponent<LabelSwitcher>();
    canShowChat = PlayerAge::IsOver13();
    if (!canShowChat) HideChildren(false);
    if (Chat* chat = Chat::Instance())
        newMessage_ = chat->NewChatMessage.Subscribe([this] { OnNewMessage(); });
    // Messages received before the subscription raise no call here, so the label is filled once by
    // hand.
    UpdateLatestMessages();
}

void ChatPreviewParent::OnDestroy() {
    newMessage_.Disconnect();
}

void ChatPreviewParent::OnNewMessage() {
    if (!latestChatMessagesShown) return;
    UISounds::PlayClip(chatProperties ? chatProperties->chatNotificationSound
                                      : ChatProperties().chatNotificationSound);
    UpdateLatestMessages();
}

// Newest line first, older ones put before it one at a time, until three wrapped lines are reached;
// the line that reached the limit stays in.
void ChatPreviewParent::UpdateLatestMessages() {
    engine::ui::Label* label = latestMessages.Get();
    const Chat* chat = Chat::Instance();
    if (!label || !chat) return;
    const ChatProperties fallback;
    const ChatProperties& properties = chatProperties ? *chatProperties : fallback;
    const auto& messages = chat->Messages();
    std::string text;
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
        const std::string line = properties.CreateFormattedMessage(*it, chat->LocalActor());
        text = text.empty() ? line : line + "\n" + text;
        // Set on each pass because LineCount measures what the label itself has wrapped. If the
        // newest message wraps to two lines and the next older one to two more, the count is 4,
        // the loop ends and both stay.
        label->SetText(text);
        if (LineCount(*label) >= LATEST_MSG_MAX_LINES) break;
    }
    // With no messages the loop never runs, so any earlier text has to be cleared here.
    if (messages.empty()) label->SetText({});
}

void ChatPreviewParent::ShowChildren() {
    UIFramework* framework = Framework();
    if (!framework) return;
    // A move still under way is stopped first, so that moving in and moving out do not work on the
    // same children together.
    movingChildrenRoutine.Stop();
    if (canShowChat) {
        UpdateLatestMessages();
        movingChildrenRoutine = framework->MoveInChildren(&Owner(), UIFramework::standardMoveInDelay);
    } else {
        movingChildrenRoutine =
            framework->MoveInChildren(&Owner(), UIFramework::standardMoveInDelay, {chatOpenButton});
    }
}

void ChatPreviewParent::HideChildren() {
    HideChildren(true);
}

void ChatPreviewParent::HideChildren(bool includingChatPreview) {
    UIFramework* framework = Framework();
    if (!framework) return;
    movingChildrenRoutine.Stop();
    if (includingChatPreview)
        movingChildrenRoutine = framework->MoveOutChildren(&Owner());
    else
        movingChildrenRoutine =
            framework->MoveOutChildren(&Owner(), UIFramework::ObjectList{chatPreviewParent, hideButton});
}

void ChatPreviewParent::SwitchShowHideChatElements() {
    UIFramework* framework = Framework();
    engine::GameObject* shown = chatShownParent.Get();
    if (framework && shown) {
        if (latestChatMessagesShown) {
            framework->MoveOutChildren(shown);
        } else {
            shown->SetActive(true);
            framework->MoveInChildren(shown, UIFramework::standardMoveInDelay);
        }
    }
    // The label and the flag flip even when there was nothing to move, which keeps the two in
    // step.
    if (LabelSwitcher* label = showHideLabelSwitcher.Get()) label->SwitchLabel();
    latestChatMessagesShown = !latestChatMessagesShown;
    if (latestChatMessagesShown) UpdateLatestMessages();
    UISounds::PlayForwardButton();
}

void ChatPreviewParent::OpenChat() {
    if (!canShowChat) return;
    if (ChatUI* window = chatWindow.Get()) window->Show();
}

}  // namespace Kestrune
