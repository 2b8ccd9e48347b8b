#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/framework/PopupWindow.h"

namespace engine::ui {
class Label;
class TextInput;
}  // namespace engine::ui

namespace Kestrune {

class ChatProperties;

// The full chat popup: the log of every kept line, oldest first, and the input to say something. A
// refusal (a ban, a word not allowed) is told in the info toast.
class ChatUI : public PopupWindow {
public:
    // Editor data.
    engine::Ref<engine::ui::Label> chatLogText;
    engine::Ref<engine::ui::TextInput> chatInput;
    std::shared_ptr<const ChatProperties> chatProperties;

    void OnBegin() override;
    void OnDestroy() override;
    void Show() override;

    // The send button.
    void SendChat();
    void UpdateChatMessages();

private:
    engine::Connection newMessage_;
};

}  // namespace Kestrune
