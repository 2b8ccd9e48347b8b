#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "abilities/Abilities.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "wolves/bodies/CharModelDataKey.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Sprite;
}  // namespace engine::ui

namespace Kestrune {

class CharacterData;
class DynamicLocalizedUILabel;
class ICharModelDataKey;
class WolfSpawner;

// The catalogue's detail panel: the selected kind's name, rarity, ability icons and a display wolf,
// and the button that leads to the chest the kind is found in.
class CharacterInfoUI : public engine::Component {
public:
    static constexpr float CHEST_BUTTON_LOCK_SECONDS = 2.0f;
    static constexpr int DISPLAY_WOLF_LEVEL = 30;

    engine::Ref<DynamicLocalizedUILabel> characterNameLabel;
    engine::Ref<engine::ui::Sprite> raritySprite;
    // Indexed by the rarity's value.
    std::array<std::string, 5> raritySpriteNames;
    std::vector<engine::Ref<engine::ui::Sprite>> abilitySprites;
    engine::Ref<engine::GameObject> characterSpawnParent;
    // Left unset, the scene's.
    engine::Ref<WolfSpawner> wolfSpawner;
    engine::Ref<engine::ui::Button> findInChestButton;

    engine::Event<CharacterInfoUI> OnChestButtonPressed;

    engine::GameObject* SpawnedCharacter() const { return spawnedCharacter.Get(); }
    // The looks of the wolf shown, so another body like it can be made; null while none is shown.
    const ICharModelDataKey* SpawnedCharacterKey() const {
        return spawnedCharacter && spawnedKey ? &*spawnedKey : nullptr;
    }

    void ShowCharacter(CharacterData& character);
    void Hide();
    void SetCharacterValuesToUI(CharacterData& character);
    void ChangeCharacterName(std::string_view nameTerm);
    void ChangeRaritySprite(int rarity);
    void ChangeAbilities(const std::vector<Abilities>& charAbilities);
    void SpawnCharacter(const ICharModelDataKey& modelKey);
    // Ignored while the button rests after an accepted press.
    void RaiseChestButtonPressed();

    void OnCreate() override;

private:
    void BindChestButton();

    engine::Ref<engine::GameObject> spawnedCharacter;
    std::optional<CharModelDataKey> spawnedKey;
};

}  // namespace Kestrune
