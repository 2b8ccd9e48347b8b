#pragma once

namespace Kestrune {

// Every template the scenes instantiate by name, registered once at start: builders only name the
// templates their components spawn. Registering again replaces each template by the same one.
void RegisterSceneTemplates();

// The table's topics, one per screen file that owns its templates.
void RegisterGameSceneTemplates();
void RegisterDialogTemplates();
void RegisterRewardTemplates();
void RegisterBattleTemplates();
void RegisterTransformationTemplates();
void RegisterEventTemplates();
void RegisterGlossaryTemplates();
void RegisterShopTemplates();
void RegisterChestShopTemplates();

}  // namespace Kestrune
