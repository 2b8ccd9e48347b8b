#pragma once

#include <memory>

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

namespace Kestrune {

class ChatProperties;
class ChatUI;
class LabelSwitcher;

// The main screen's small chat preview: the latest lines, as many as fit in three wrapped lines, a
// button that opens the chat popup and one that folds the preview away. A player under 13 gets no way
// into the popup.
class ChatPreviewParent : public UIParent {
public:
    static constexpr int LATEST_MSG_MAX_LINES = 3;

    // Editor data.
    engine::Ref<engine::ui::Label> latestMessages;
    engine::Ref<engine::GameObject> chatShownParent;
    engine::Ref<engine::ui::Button> showHideChatButton;
    std::shared_ptr<const ChatProperties> chatProperties;
    engine::Ref<ChatUI> chatWindow;
    engine::Ref<engine::GameObject> chatOpenButton;
    engine::Ref<engine::GameObject> chatPreviewParent;
    engine::Ref<engine::GameObject> hideButton;

    bool latestChatMessagesShown = true;
    bool canShowChat = true;

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;
    void ShowChildren() override;
    void HideChildren() override;
    // False leaves the preview and its hide button in place.
    void HideChildren(bool includingChatPreview);

    // The show/hide button.
    void SwitchShowHideChatElements();
    void UpdateLatestMessages();
    // The chat-open button.
    void OpenChat();

private:
    void OnNewMessage();

    engine::Ref<LabelSwitcher> showHideLabelSwitcher;
    engine::Connection newMessage_;
};

}  // namespace Kestrune
