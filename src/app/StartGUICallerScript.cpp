/*
 * Leads a new player through language, age and name pages, then saves the name and loads the main
 * scene. page_ is the gate: each page button returns at once unless its own page is current, and
 * ShowPage changes page_ as it swaps the panel groups. Both name pages write their candidate into
 * playerNameTemp, which ConfirmName saves and StartLoading passes to the room client. A stored
 * name skips the pages entirely. A stored ban or an age of 12 and under closes the typed-name
 * page.
 */
#include "app/StartGUICallerScript.h"

#include "core/util/FixedPlayerNames.h"
#include "core/util/PlayerAge.h"
#include "core/util/ProfanityCheck.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TweenPosition.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/RoomClient.h"
#include "ui/framework/UIFramework.h"
#include "ui/ports/ISceneLoader.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {

using Group = std::vector<engine::Ref<engine::GameObject>>;

// Unset references are dropped, so the result can be shorter than the group.
std::vector<engine::GameObject*> Objects(const Group& group) {
    std::vector<engine::GameObject*> objects;
    for (const auto& ref : group)
        if (ref) objects.push_back(ref.Get());
    return objects;
}

// Brings an index back into 0 to count - 1. C++ remainders keep the sign of the left side, hence
// the added n: with 5 entries, -1 gives -1, then 4, while 5 gives 0. The count must not be zero.
int Wrap(int index, std::size_t count) {
    const int n = static_cast<int>(count);
    return ((index % n) + n) % n;
}

constexpr std::string_view SPECIAL_CHARACTERS_TERM = engine::i18n::Term("InfoLabel_SpecialCharacters");
constexpr std::string_view NAME_EMPTY_TERM = engine::i18n::Term("InfoLabel_NameEmpty");
constexpr std::string_view NAME_TOO_LONG_TERM = engine::i18n::Term("InfoLabel_NameTooLong");

}  // namespace

void StartGUICallerScript::OnCreate() {
    // The ban is read from the preferences at every start, so it outlasts the session in which it
    // was set.
    if (platform::Prefs::Second().GetInt(CUSTOM_NAME_BAN_KEY, 0) == 1) HideCustomNameButton();
}

void StartGUICallerScript::OnBegin() {
    if (engine::ui::TextInput* input = nameInput.Get())
        nameSubmitted_ = input->Submitted.Subscribe([this](const std::string&) { UpdateCustomName(); });
    // No age is written here: the answer is the player's, given on the age page.
    playerNameTemp = platform::Prefs::Second().GetString(PLAYER_NAME_KEY, "");
    // A stored name means the wizard was finished before. StartLoading sets page_ to Loading,
    // which keeps GUIStart below from running, while the groups are still hidden.
    if (!playerNameTemp.empty()) StartLoading();

    UIFramework::DeactivateGroup(Objects(ageGuiGroup));
    UIFramework::DeactivateGroup(Objects(fixedNameGuiGroup));
    UIFramework::DeactivateGroup(Objects(customNameGuiGroup));
    UIFramework::DeactivateGroup(Objects(languageGuiGroup));
    if (headerLabel) headerLabel->Owner().SetActive(false);

    auto& random = engine::Random::Shared();
    // These three indices last for the whole wizard: the fixed-name page opens on them, and a
    // visit to the typed-name page leaves them alone.
    i = random.Range(0, static_cast<int>(FixedPlayerNames::fixedNames1.size()));
    j = random.Range(0, static_cast<int>(FixedPlayerNames::fixedNames2.size()));
    k = random.Range(0, static_cast<int>(FixedPlayerNames::fixedNames3.size()));
    if (page_ != Page::Loading) GUIStart();
}

void StartGUICallerScript::GUIStart() {
    ShowPage(Page::Language, {}, languageGuiGroup);
    if (headerLabel) headerLabel->Owner().SetActive(true);
    ChangeHeaderLabel("SelectLanguage");
}

// An empty term clears the header, as happens on the way to loading; other values are looked up as
// localization terms.
void StartGUICallerScript::ChangeHeaderLabel(std::string_view term) {
    if (!headerLabel) return;
    if (term.empty())
        headerLabel->SetText("");
    else
        headerLabel->SetTextFromTerm(term);
}

// page_ changes before the framework is looked up, so the button guards follow the new page even
// when no panels can be moved. An empty group means nothing moves on that side.
void StartGUICallerScript::ShowPage(Page page, const Group& out, const Group& in) {
    page_ = page;
    auto* framework = engine::Service<UIFramework>::Find();
    if (!framework) {
        engine::Log::Error("The first-run wizard has no UI framework to move its pages with");
        return;
    }
    if (!out.empty()) framework->MoveOutGroup(Objects(out));
    // The switch to typed names stays out of the page for good once typed names are barred.
    UIFramework::ObjectList ignored;
    if (!typedNamesAllowed_ && customNameButton) ignored.push_back(customNameButton);
    if (!in.empty()) framework->MoveInGroup(Objects(in), PAGE_MOVE_IN_DELAY, ignored);
}

// Only sets the tween's two ends and starts nothing, so callers use it before ShowPage has the
// framework move the groups.
void StartGUICallerScript::SlideFrom(engine::GameObject* panel, const engine::Vector3& from,
                                     const engine::Vector3& to) {
    auto* tween = panel ? panel->GetComponent<engine::ui::TweenPosition>() : nullptr;
    if (!tween) return;
    tween->from = from;
    tween->to = to;
}

void StartGUICallerScript::LanguageGoButtonPressed() {
    if (page_ != Page::Language) return;
    platform::ArrayPrefs::SetBool(LANGUAGE_SET_KEY, true);
    SlideFrom(languagePanel.Get(), farRight, center);
    ShowPage(Page::Age, languageGuiGroup, ageGuiGroup);
    ChangeHeaderLabel("SelectAge");
    // A player who answered before sees that answer, which stays.
    SetAge(PlayerAge::Answered() ? PlayerAge::IsOver13() : true);
}

void StartGUICallerScript::SetAge(bool thirteenPlus) {
    isThirteenPlus = thirteenPlus;
    SetAgeUI();
}

void StartGUICallerScript::SetAgeUI() {
    if (!ageLabel) return;
    if (isThirteenPlus)
        ageLabel->SetText("13+");
    else
        ageLabel->SetTextFromTerm("12 or under");
}

// The choice can change only until an answer is stored, and it is stored by the age page's go
// button, not here.
void StartGUICallerScript::ChangeAge() {
    if (page_ != Page::Age || PlayerAge::Answered()) return;
    isThirteenPlus = !isThirteenPlus;
    SetAgeUI();
    engine::Log::Info(std::string("Player is over thirteen: ") + (isThirteenPlus ? "True" : "False"));
}

void StartGUICallerScript::AgeGoButtonPressed() {
    if (page_ != Page::Age) return;
    // An earlier answer is never overwritten. The write comes before the IsOver13 check, so that
    // check can take the fresh answer into account, and typed names are barred before ShowPage
    // builds its list of objects to leave out.
    if (!PlayerAge::Answered()) platform::ArrayPrefs::SetBool(PlayerAge::OVER_13_KEY, isThirteenPlus);
    // Players of 12 and under get fixed names only.
    if (!PlayerAge::IsOver13()) HideCustomNameButton();
    SlideFrom(agePanel.Get(), farRight, center);
    ShowPage(Page::FixedName, ageGuiGroup, fixedNameGuiGroup);
    ChangeHeaderLabel("SelectName");
    UpdateFixedNames(i, j, k);
}

// Joins the parts as "first second-third": "A", "B" and "C" become "A B-C". The indices are not
// range-checked, so they must already fit their lists, as Wrap ensures for the plus and minus
// buttons. Fewer than three part labels is fine; the full name is still built.
void StartGUICallerScript::UpdateFixedNames(int first, int second, int third) {
    const std::string_view parts[3] = {FixedPlayerNames::fixedNames1[static_cast<std::size_t>(first)],
                                       FixedPlayerNames::fixedNames2[static_cast<std::size_t>(second)],
                                       FixedPlayerNames::fixedNames3[static_cast<std::size_t>(third)]};
    for (std::size_t n = 0; n < namePartLabels.size() && n < 3; ++n)
        if (namePartLabels[n]) namePartLabels[n]->SetText(std::string(parts[n]));
    playerNameTemp = std::string(parts[0]) + " " + std::string(parts[1]) + "-" + std::string(parts[2]);
    if (fixedPreviewLabel) fixedPreviewLabel->SetText(playerNameTemp);
}

void StartGUICallerScript::Name1Plus() {
    // Stepping past the last entry returns to the first: in a list of 10, index 9 becomes 0.
    i = Wrap(i + 1, FixedPlayerNames::fixedNames1.size());
    UpdateFixedNames(i, j, k);
}
void StartGUICallerScript::Name1Minus() {
    // Stepping back from the first entry goes to the last: in a list of 10, index 0 becomes 9.
    i = Wrap(i - 1, FixedPlayerNames::fixedNames1.size());
    UpdateFixedNames(i, j, k);
}
void StartGUICallerScript::Name2Plus() {
    j = Wrap(j + 1, FixedPlayerNames::fixedNames2.size());
    UpdateFixedNames(i, j, k);
}
void StartGUICallerScript::Name2Minus() {
    j = Wrap(j - 1, FixedPlayerNames::fixedNames2.size());
    UpdateFixedNames(i, j, k);
}
void StartGUICallerScript::Name3Plus() {
    k = Wrap(k + 1, FixedPlayerNames::fixedNames3.size());
    UpdateFixedNames(i, j, k);
}
void StartGUICallerScript::Name3Minus() {
    k = Wrap(k - 1, FixedPlayerNames::fixedNames3.size());
    UpdateFixedNames(i, j, k);
}

void StartGUICallerScript::CustomNameButtonPressed() {
    // Typed names are for players of 13 and over who were never banned from them.
    if (page_ != Page::FixedName || !typedNamesAllowed_) return;
    // The two name pages use opposite sides. With the default vectors the fixed-name panels get x
    // = 1000 as their far end and the typed-name panels x = -1000; FixedNameButtonPressed swaps
    // them for the way back.
    SlideFrom(fixedNamePanel.Get(), farRight, center);
    SlideFrom(fixedNameGOPanel.Get(), farRight2, center2);
    SlideFrom(customNamePanel.Get(), farLeft, center);
    SlideFrom(customNameGOPanel.Get(), farLeft2, center2);
    // Replaces the fixed name in playerNameTemp with the input's text, so the preview is right
    // when the page comes in.
    UpdateCustomName();
    ShowPage(Page::CustomName, fixedNameGuiGroup, customNameGuiGroup);
}

// Shows the raw text, before any tidying or checks. CustomNameGOButtonPressed puts the accepted
// form in its place before saving.
void StartGUICallerScript::UpdateCustomName() {
    playerNameTemp = nameInput ? nameInput->Value() : std::string();
    if (customPreviewLabel) customPreviewLabel->SetText(playerNameTemp);
}

void StartGUICallerScript::FixedNameButtonPressed() {
    if (page_ != Page::CustomName) return;
    SlideFrom(customNamePanel.Get(), farRight, center);
    SlideFrom(customNameGOPanel.Get(), farRight2, center2);
    SlideFrom(fixedNamePanel.Get(), farLeft, center);
    SlideFrom(fixedNameGOPanel.Get(), farLeft2, center2);
    // Drops the typed candidate and rebuilds the fixed name from the indices the player left.
    UpdateFixedNames(i, j, k);
    ShowPage(Page::FixedName, customNameGuiGroup, fixedNameGuiGroup);
}

void StartGUICallerScript::FixedNameGOButtonPressed() {
    if (page_ != Page::FixedName) return;
    SlideFrom(fixedNamePanel.Get(), farRight, center);
    SlideFrom(fixedNameGOPanel.Get(), farRight2, center2);
    ChangeHeaderLabel("");
    // Moving to Loading first makes a second press stop at the page guard. The name to save is
    // already in playerNameTemp from the last UpdateFixedNames.
    ShowPage(Page::Loading, fixedNameGuiGroup, {});
    ConfirmName(true);
}

// Nothing in this class sets the flag back to true, so typed names stay closed for the life of
// this object. The flag is needed besides hiding the button, because ShowPage reads it when the
// group moves in again.
void StartGUICallerScript::HideCustomNameButton() {
    typedNamesAllowed_ = false;
    if (engine::GameObject* button = customNameButton.Get()) button->SetActive(false);
}

// Leaves the page as it is, so the player can correct the name and try again. The log gets the
// reason, not the typed text.
void StartGUICallerScript::Refuse(std::string_view term) {
    if (auto* framework = engine::Service<UIFramework>::Find()) framework->ShowInfo(term);
    engine::Log::Info("Typed player name refused (" + std::string(term) + ")");
}

void StartGUICallerScript::CustomNameGOButtonPressed() {
    if (page_ != Page::CustomName) return;
    const std::string typed = TidyName(nameInput ? nameInput->Value() : std::string());
    if (typed.empty()) {
        Refuse(NAME_EMPTY_TERM);
        return;
    }
    // Measured after tidying, so outer blanks do not count. The limit is inclusive: 24 characters
    // pass, 25 are refused.
    if (CharacterCount(typed) > MAX_NAME_LENGTH) {
        Refuse(NAME_TOO_LONG_TERM);
        return;
    }
    if (ProfanityCheck::CheckForProfanityHeavy(typed) || ProfanityCheck::CheckForProfanityHidden(typed)) {
        // Unlike the refusals, this takes the player back to fixed names and stores a ban that
        // OnCreate applies on later starts. The return to fixed names needs page_ to be CustomName
        // still.
        FixedNameButtonPressed();
        HideCustomNameButton();
        platform::Prefs::Second().SetInt(CUSTOM_NAME_BAN_KEY, 1);
        return;
    }
    if (ProfanityCheck::CheckForProfanityForgiven(typed)) {
        Refuse(SPECIAL_CHARACTERS_TERM);
        return;
    }
    // The tidied text replaces the raw input here, so what was checked is what gets saved.
    playerNameTemp = typed;
    if (customPreviewLabel) customPreviewLabel->SetText(playerNameTemp);
    SlideFrom(customNamePanel.Get(), farRight, center);
    SlideFrom(customNameGOPanel.Get(), farRight2, center2);
    ChangeHeaderLabel("");
    ShowPage(Page::Loading, customNameGuiGroup, {});
    ConfirmName(true);
}

void StartGUICallerScript::ConfirmName(bool raiseProperties) {
    // A second confirm (a double tap) saves and raises nothing more.
    if (confirmed_) return;
    confirmed_ = true;
    // The name and its flag are stored before listeners hear of it, and the event is raised before
    // the scene load is requested.
    SetPlayerName();
    platform::ArrayPrefs::SetBool(PLAYER_NAME_SET_KEY, true);
    if (raiseProperties) PlayerPropertiesSet.Raise(PlayerAge::IsOver13());
    StartLoading();
}

void StartGUICallerScript::SetPlayerName() {
    platform::Prefs::Second().SetString(PLAYER_NAME_KEY, playerNameTemp);
}

// Reached with a stored name from OnBegin or a new one from ConfirmName; playerNameTemp must hold
// it by then. Without a loader the wizard stays on Loading, where every page button is ignored.
void StartGUICallerScript::StartLoading() {
    page_ = Page::Loading;
    platform::RoomClient::Instance().SetLocalPlayerName(playerNameTemp);
    if (ISceneLoader* loader = engine::Service<ISceneLoader>::Find())
        loader->LoadMainScene();
    else
        engine::Log::Error("The first-run wizard has no scene loader to load the main scene with");
}

// Whitespace runs are one blank by the time the ends are trimmed, so removing one character per
// end is enough: "  Grey   Wolf " becomes " Grey Wolf " and then "Grey Wolf". Input of blanks
// alone is empty after the first removal, so emptiness is tested again before back().
std::string StartGUICallerScript::TidyName(std::string_view typed) {
    std::string name = ProfanityCheck::ReplaceWhitespace(typed);
    if (!name.empty() && name.front() == ' ') name.erase(0, 1);
    if (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

int StartGUICallerScript::CharacterCount(std::string_view text) {
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped; every other byte starts a
    // code point. "é" is C3 A9: C3 counts and A9 does not, so "Zoé" has 4 bytes but counts as 3. A
    // letter followed by a separate combining accent counts as 2.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace Kestrune
