/*
 * Rebuilds the whole log from the Chat's kept messages at each refresh and hands typed text to
 * Chat::SendChatMessage. A new message refreshes the log only while the popup is showing. Show
 * refreshes before it opens, so messages that came in while the popup was hidden are there when it
 * appears.
 */
#include "online/ChatUI.h"

#include <string>

#include "engine/Service.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "online/Chat.h"
#include "online/ChatProperties.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

void ChatUI::OnBegin() {
    PopupWindow::OnBegin();
    if (Chat* chat = Chat::Instance())
        newMessage_ = chat->NewChatMessage.Subscribe([this] {
            if (Showing()) UpdateChatMessages();
        });
    UpdateChatMessages();
}

void ChatUI::OnDestroy() {
    newMessage_.Disconnect();
}

void ChatUI::Show() {
    UpdateChatMessages();
    PopupWindow::Show();
}

void ChatUI::UpdateChatMessages() {
    engine::ui::Label* log = chatLogText.Get();
    const Chat* chat = Chat::Instance();
    if (!log || !chat) return;
    // Default colours stand in when no asset is assigned.
    const ChatProperties fallback;
    const ChatProperties& properties = chatProperties ? *chatProperties : fallback;
    std::string text;
    for (const Chat::Message& message : chat->Messages())
        text += properties.CreateFormattedMessage(message, chat->LocalActor()) + "\n";
    log->SetText(std::move(text));
}

void ChatUI::SendChat() {
    engine::ui::TextInput* input = chatInput.Get();
    Chat* chat = Chat::Instance();
    if (!input || !chat || input->Value().empty()) return;
    const std::string info = chat->SendChatMessage(input->Value());
    if (!info.empty())
        if (auto* framework = engine::Service<UIFramework>::Find()) framework->ShowInfo(info);
    // Cleared after a refusal as well, so the refused text does not stay in the field to be sent
    // again.
    input->SetValue({});
}

}  // namespace Kestrune
