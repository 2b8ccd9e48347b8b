/*
 * Turns a chat message into label markup by wrapping its text in a colour tag, chosen by the
 * message's type and, for normal lines, by whether the local player wrote it.
 */
#include "online/ChatProperties.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Kestrune {

namespace {
// Clamping keeps each channel to two hex digits, so three channels and the terminator fit the
// buffer below. Rounding takes 0.55 to 140, written 8C, and 0.85 to 217, written D9.
int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::string ChatProperties::MakeTextColoured(std::string_view text, const engine::Color& colour) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Channel(colour.r), Channel(colour.g), Channel(colour.b));
    return "[" + std::string(hex) + "]" + std::string(text) + "[-]";
}

std::string ChatProperties::CreateFormattedMessage(const Chat::Message& message, int localActor) const {
    switch (message.Type) {
        case Chat::MessageType::NORMAL:
            return message.Player == localActor ? MakeTextColoured(message.Text, playerChatTextColour)
                                                : message.Text;
        case Chat::MessageType::JOINED:
            return MakeTextColoured(message.Text, playerJoinedTextColour);
        case Chat::MessageType::LIKE:
            return MakeTextColoured(message.Text, likeMessageColour);
    }
    return message.Text;
}

}  // namespace Kestrune
