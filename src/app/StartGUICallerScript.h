#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class TextInput;
}  // namespace ui
}  // namespace engine

namespace Kestrune {

class DynamicLocalizedUILabel;
class LanguageSwitcher;

// The first-run wizard of the "Start" scene: language, age, then a name built from the three fixed
// lists or (13 and over) typed, saved before the main scene loads. Its pages are panel groups the UI
// framework moves in and out; its panels slide in from the side they leave towards.
class StartGUICallerScript : public engine::Component {
public:
    enum class Page { None, Language, Age, FixedName, CustomName, Loading };

    static constexpr std::string_view PLAYER_NAME_KEY = "PlayerName";
    static constexpr std::string_view PLAYER_NAME_SET_KEY = "PlayerNameSet";
    static constexpr std::string_view LANGUAGE_SET_KEY = "LanguageSet";
    static constexpr std::string_view CUSTOM_NAME_BAN_KEY = "CustomNameBan";
    static constexpr int MAX_NAME_LENGTH = 24;
    static constexpr float PAGE_MOVE_IN_DELAY = 0.25f;

    engine::Ref<LanguageSwitcher> languageSwitcher;
    std::string playerNameTemp = "Player";
    int i = 0;
    int j = 0;
    int k = 0;
    std::vector<engine::Ref<engine::GameObject>> ageGuiGroup;
    std::vector<engine::Ref<engine::GameObject>> fixedNameGuiGroup;
    std::vector<engine::Ref<engine::GameObject>> customNameGuiGroup;
    std::vector<engine::Ref<engine::GameObject>> languageGuiGroup;
    engine::Ref<engine::GameObject> languagePanel;
    engine::Ref<engine::GameObject> agePanel;
    engine::Ref<engine::GameObject> fixedNamePanel;
    engine::Ref<engine::GameObject> fixedNameGOPanel;
    engine::Ref<engine::GameObject> customNamePanel;
    engine::Ref<engine::GameObject> customNameGOPanel;
    engine::Ref<engine::GameObject> customNameButton;
    engine::Ref<DynamicLocalizedUILabel> headerLabel;
    // What the panels show: the three name parts, the two previews, the text input and the age.
    std::vector<engine::Ref<engine::ui::Label>> namePartLabels;
    engine::Ref<engine::ui::Label> fixedPreviewLabel;
    engine::Ref<engine::ui::Label> customPreviewLabel;
    engine::Ref<engine::ui::TextInput> nameInput;
    engine::Ref<DynamicLocalizedUILabel> ageLabel;

    engine::Vector3 farLeft{-1000, -28, 0};
    engine::Vector3 center{0, -28, 0};
    engine::Vector3 farRight{1000, -28, 0};
    engine::Vector3 farLeft2{-1000, -162, 0};
    engine::Vector3 center2{0, -162, 0};
    engine::Vector3 farRight2{1000, -162, 0};

    // Raised once, with the age answer, when the name is confirmed.
    engine::Event<StartGUICallerScript, bool> PlayerPropertiesSet;
    bool isThirteenPlus = true;

    void OnCreate() override;
    void OnBegin() override;

    void LanguageGoButtonPressed();
    void ChangeAge();
    void AgeGoButtonPressed();
    void Name1Plus();
    void Name1Minus();
    void Name2Plus();
    void Name2Minus();
    void Name3Plus();
    void Name3Minus();
    void CustomNameButtonPressed();
    void FixedNameButtonPressed();
    void UpdateCustomName();
    void FixedNameGOButtonPressed();
    void CustomNameGOButtonPressed();

    void UpdateFixedNames(int first, int second, int third);
    void SetAge(bool thirteenPlus);

    Page CurrentPage() const { return page_; }
    // A typed name as it would be saved: trimmed, inner whitespace runs made one blank.
    static std::string TidyName(std::string_view typed);
    // Length in characters (code points) of UTF-8 text.
    static int CharacterCount(std::string_view text);

private:
    void GUIStart();
    void ChangeHeaderLabel(std::string_view term);
    void SetAgeUI();
    void SetPlayerName();
    void StartLoading();
    void ConfirmName(bool raiseProperties);
    void ShowPage(Page page, const std::vector<engine::Ref<engine::GameObject>>& out,
                  const std::vector<engine::Ref<engine::GameObject>>& in);
    void SlideFrom(engine::GameObject* panel, const engine::Vector3& from, const engine::Vector3& to);
    void Refuse(std::string_view term);
    void HideCustomNameButton();

    Page page_ = Page::None;
    bool confirmed_ = false;
    bool typedNamesAllowed_ = true;
    engine::Connection nameSubmitted_;
};

}  // namespace Kestrune
