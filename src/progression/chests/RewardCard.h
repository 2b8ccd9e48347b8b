#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/chests/ChestInteractible.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace Kestrune {

class DynamicLocalizedUILabel;
class Prize;
class WolfRarityColorsSO;

// The card of one chest prize: its name, icon, quantity (the won one, or the range the chest may give
// in a shop presentation), its odds where the draw shows them and, for a wolf, its rarity and the wolf
// itself standing on the card. The chest show deals the 3-D card and lays flat cards out at its end;
// the contents viewer shows flat shop cards.
class RewardCard : public engine::Component {
public:
    static constexpr int DISPLAY_WOLF_LEVEL = 30;
    static constexpr float ODDS_MOVE_IN_DELAY = 0.25f;
    static constexpr double WOLF_SHOW_DELAY = 0.2;
    static constexpr float WOLF_EFFECT_LIFT = 0.06f;

    // Editor data.
    engine::Ref<DynamicLocalizedUILabel> itemName;
    engine::Ref<engine::ui::Sprite> iconSprite;
    engine::Ref<engine::ui::Label> quantityLabel;
    engine::Ref<engine::ui::Label> oddsLabel;
    engine::Ref<DynamicLocalizedUILabel> rarityLabel;
    engine::Ref<engine::GameObject> oddsParent;
    engine::Ref<engine::GameObject> characterTransformParent;    // the wolf's spot on a flat card
    engine::Ref<engine::GameObject> characterTransformParent3D;  // the wolf's spot on the 3-D card
    SceneObjectInstantiateInfo cardAppearParticleInfo;
    std::string spriteToWolfParticle;
    std::shared_ptr<const WolfRarityColorsSO> wolfRarityColors;
    engine::Ref<engine::GameObject> cardBack;
    bool shopPresentation = false;

    void OnDestroy() override;

    void SetCardValues(const Prize& prize, bool shop, bool is2DCard);
    void InstantiateCardAppearEffect();
    // The icon fades and shrinks while the prize's wolf comes in on the 3-D card's spot.
    void TransformSpriteIntoWolf(const Prize& prize);
    // A display wolf of the prize's kind under the spot, playing its spawn jump; null when none could
    // be made (not a wolf prize, no spawner).
    engine::GameObject* SpawnWolfOnCard(const Prize& prize, engine::GameObject* spawnPoint);

    // The odds as a card writes them: a whole number above 1 %, the plain decimal form otherwise.
    static std::string OddsText(float odds);
    static std::string QuantityText(const Prize& prize, bool shop);

private:
    engine::Routine ShowWolfAfterDelay(engine::Ref<engine::GameObject> wolf);
    void ShowOdds(bool shown);
};

}  // namespace Kestrune
