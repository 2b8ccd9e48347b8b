/*
 * Puts a model's looks on a body and keeps its animator's personality in step. SetModelData stores
 * the data first, since the personality step and the part loop both read it. The animator is only
 * written while the body is active, and OnEnable catches up afterwards.
 */
#include "wolves/WolfBody.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "wolves/BodyPart.h"

namespace Kestrune {

engine::Animator* WolfBody::BodyAnimator() const {
    return Owner().GetComponent<engine::Animator>();
}

void WolfBody::OnEnable() {
    if (charData_) SetWolfPersonality();
}

void WolfBody::SetModelData(CharacterModelData data) {
    charData_ = std::move(data);
    SetWolfPersonality();
    for (const auto& [part, material] : charData_->bodyParts.Entries()) EnableBodyPart(part, material);
}

void WolfBody::EnableBodyPart(BodyPartNames part, const engine::Material& material) {
    auto it = bodyParts.find(part);
    if (it == bodyParts.end()) return;
    // A listed part may still yield no component; it is then skipped like an unlisted one.
    if (BodyPart* bodyPart = it->second.Get()) bodyPart->Enable(material);
}

void WolfBody::DisableBodyPart(BodyPartNames part) {
    auto it = bodyParts.find(part);
    if (it == bodyParts.end()) return;
    if (BodyPart* bodyPart = it->second.Get()) bodyPart->Disable();
}

void WolfBody::SetWolfPersonality() {
    if (!charData_ || !Owner().ActiveInHierarchy()) return;
    ApplyPersonality(charData_->personality);
}

void WolfBody::UpdatePersonality(Personality personality) {
    // Storing the value lets OnEnable apply it later if the body is inactive now.
    if (charData_) charData_->SetPersonality(personality);
    if (Owner().ActiveInHierarchy()) ApplyPersonality(personality);
}

void WolfBody::ApplyPersonality(Personality personality) {
    if (engine::Animator* animator = BodyAnimator())
        animator->SetFloat(PERSONALITY_PARAMETER, static_cast<float>(ToInt(personality)));
}

}  // namespace Kestrune
