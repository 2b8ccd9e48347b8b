#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Sprite;
}  // namespace engine::ui

namespace Kestrune {

class DynamicLocalizedUILabel;
struct GamePromoInfo;

// One promo panel of the promotion tab: the game's icon, picture, name and description, and a download
// button that opens its page in the store this game was installed from.
class GamePromoDisplay : public engine::Component {
public:
    engine::Ref<engine::ui::Sprite> icon;
    engine::Ref<engine::ui::Sprite> promoImage;
    engine::Ref<DynamicLocalizedUILabel> title;
    engine::Ref<DynamicLocalizedUILabel> description;
    engine::Ref<engine::ui::Button> downloadButton;

    void SetGameDetails(const GamePromoInfo& game);
    void SetDownloadButtonAction(const GamePromoInfo& game);
    static void DownloadButtonAction(const std::string& link);
};

}  // namespace Kestrune
