/*
 * Builds the two cinematic screens, the templates of their cinematics and a plain covering
 * transition. A screen holds no cinematic, just a template name; the builder for that name is put
 * into engine::Prefabs by RegisterTransformationTemplates, which has to run before a cinematic is
 * created. The same background builder serves both cinematics and the transition, so a change to
 * it affects all three.
 */
#include "scenes/TransformationScreens.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/ui/Label.h"
#include "habitats/CharacterTransformationManager.h"
#include "habitats/CharacterTransformationView.h"
#include "habitats/SkillTransformationManager.h"
#include "habitats/SkillTransformationView.h"
#include "habitats/TransformationUI.h"
#include "scenes/SceneTemplates.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/PlainTransitionController.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/ViewNames.h"

namespace Kestrune {

namespace {

using engine::GameObject;

// These constants are used both to register a builder and to refer to it from a view or manager,
// which keeps the two sides in step. Use them instead of repeating the text.
constexpr const char* CHARACTER_TEMPLATE = "CharacterTransformation";
constexpr const char* SKILL_TEMPLATE = "SkillTransformation";
constexpr const char* FINAL_EFFECT = "TransformationFinalEffect";

// The fading background: a shade that shows while it is faded in.
TransformationUI* BuildBackground(GameObject* parent) {
    GameObject* back = engine::CreateObject("Background", parent);
    auto* ui = back->AddComponent<TransformationUI>();
    GameObject* shade = engine::CreateObject("Shade", back);
    // Only the shade starts switched off; the TransformationUI stays on its active parent.
    shade->SetActive(false);
    ui->background = shade;
    return ui;
}

// The parts every cinematic has: its camera, its fading background and the closing effect's place.
void BuildCommonParts(GameObject* root, TransformationManager* manager) {
    manager->transformationCamera = engine::CreateObject("Camera", root);
    manager->transformationUI = BuildBackground(root);
    manager->finalTransformationEffectTemplate = FINAL_EFFECT;
    manager->finalTransformationEffectPosition = engine::CreateObject("FinalEffectPosition", root);
}

GameObject* BuildCharacterTemplate(GameObject* parent) {
    GameObject* root = engine::CreateObject("CharacterTransformation", parent);
    auto* manager = root->AddComponent<CharacterTransformationManager>();
    BuildCommonParts(root, manager);
    GameObject* aura = engine::CreateObject("WolfAura", root);
    // The aura and the burst both start switched off, so neither shows until the cinematic turns
    // it on. The skill cinematic's background particles are left on.
    aura->SetActive(false);
    manager->wolfAuraParticle = aura;
    GameObject* burst = engine::CreateObject("Transformation", root);
    burst->SetActive(false);
    manager->transformationParticle = burst;
    return root;
}

GameObject* BuildSkillTemplate(GameObject* parent) {
    GameObject* root = engine::CreateObject("SkillTransformation", parent);
    auto* manager = root->AddComponent<SkillTransformationManager>();
    BuildCommonParts(root, manager);
    GameObject* particles = engine::CreateObject("BackgroundParticles", root);
    manager->backgroundParticles = particles;
    return root;
}

void RegisterTemplates() {
    engine::Prefabs::Register(CHARACTER_TEMPLATE, BuildCharacterTemplate);
    engine::Prefabs::Register(SKILL_TEMPLATE, BuildSkillTemplate);
    // The closing effect is a bare object with no components added here.
    engine::Prefabs::Register(FINAL_EFFECT, [](GameObject* parent) {
        return engine::CreateObject("TransformationFinalEffect", parent);
    });
}

// Works for a view type that has transformationTemplate, uiParents and stepLabel. The screen's
// node takes its name from the view's name, and the step label sits in a faded panel within the
// view's single group.
template <class View>
View* BuildCinematicScreen(GameObject* screens, ViewNames name, const char* cinematic) {
    GameObject* screen = Node(screens, std::string(ViewNamesText(name)));
    auto* view = screen->AddComponent<View>();
    view->transformationTemplate = cinematic;
    GameObject* group = Node(screen, "Panels");
    view->uiParents.emplace_back(group->AddComponent<UIParent>());
    GameObject* step = Faded(group, "Cinematic");
    view->stepLabel = engine::CreateObject("Step", step)->AddComponent<engine::ui::Label>();
    return view;
}

}  // namespace

UIView* BuildCharacterTransformationScreen(GameObject* screens) {
    return BuildCinematicScreen<CharacterTransformationView>(screens, ViewNames::CharacterTransformationView,
                                                             CHARACTER_TEMPLATE);
}

UIView* BuildNewSkillScreen(GameObject* screens) {
    return BuildCinematicScreen<SkillTransformationView>(screens, ViewNames::NewSkillView, SKILL_TEMPLATE);
}

PlainTransitionController* BuildPlainTransition(GameObject* parent) {
    GameObject* root = engine::CreateObject("Transition", parent);
    auto* transition = root->AddComponent<PlainTransitionController>();
    transition->transformationUI = BuildBackground(root);
    // The panel is the root itself, which also carries the controller. It is switched off last,
    // after its parts are in place.
    transition->transitionPanel = root;
    root->SetActive(false);
    return transition;
}

// RegisterTemplates has internal linkage, so this is the way for other files to reach it.
void RegisterTransformationTemplates() {
    RegisterTemplates();
}

}  // namespace Kestrune
