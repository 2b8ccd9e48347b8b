#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "online/Chat.h"

namespace Kestrune {

// The chat's look, a data asset the chat popup and the preview share: the colours of the player's own
// lines, of joined notices and of like notices, and the sound of a new line.
class ChatProperties {
public:
    std::string chatNotificationSound = "chatNotification";
    engine::Color playerChatTextColour{0.55f, 0.85f, 1.0f, 1.0f};
    engine::Color playerJoinedTextColour{1.0f, 0.85f, 0.3f, 1.0f};
    engine::Color likeMessageColour{1.0f, 0.45f, 0.6f, 1.0f};

    // The line as the chat shows it: the local player's own lines, joined and like notices coloured,
    // another player's line plain. The line's text is already escaped, so it stays text.
    std::string CreateFormattedMessage(const Chat::Message& message, int localActor) const;
    // "[RRGGBB]text[-]", alpha left out.
    static std::string MakeTextColoured(std::string_view text, const engine::Color& colour);
};

}  // namespace Kestrune
