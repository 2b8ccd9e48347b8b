#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/framework/TabSwitcher.h"

namespace Kestrune {

class AbilityInfoTab;
class CharacterInfoTab;
class CharacterInfoUI;

// The glossary's tabs: 0 the wolf catalogue, 1 the abilities. It passes on the ability tab's
// demonstration, so the popup can step aside while an ability is shown.
class GameInfoTabSwitcher : public TabSwitcher {
public:
    static constexpr int CHARACTER_TAB = 0;
    static constexpr int ABILITY_TAB = 1;

    // Editor data.
    engine::Ref<CharacterInfoUI> characterInfoUI;
    engine::Ref<CharacterInfoTab> characterInfoTab;
    engine::Ref<AbilityInfoTab> abilityInfoTab;

    engine::Event<GameInfoTabSwitcher> OnPerformAbilityDisplay;
    engine::Event<GameInfoTabSwitcher> OnAbilityDisplayFinished;

    // What the ability tab calls when its demonstration starts and ends.
    void RaisePerformAbilityDisplay() { OnPerformAbilityDisplay.Raise(); }
    void RaiseAbilityDisplayFinished() { OnAbilityDisplayFinished.Raise(); }

    // The popup shows the tabs itself, so they do not come up as the scene starts.
    void OnEnable() override {}
    void OnBegin() override;
    void ShowChildren() override;
    void HideChildren() override;
    void ChangeTab(int tabNum) override;

    bool Shown() const { return shown_; }

private:
    void HideDetailPanel(int tabNum);

    // The first tab change comes at creation, before the glossary ever shows.
    bool shown_ = false;
    engine::Connection abilityDisplay_;
    engine::Connection abilityDisplayFinished_;
};

}  // namespace Kestrune
