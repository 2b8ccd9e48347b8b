#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "ui/framework/UIParent.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class DynamicLocalizedUILabel;

// The tutorials' speech panel: a title and a body given as terms, standing at one of its anchors.
// A message shown while another is up replaces it in place.
class TutorialDialogue : public UIParent {
public:
    // Editor data only: when set, every message first closes the panel.
    bool isShowing = false;
    float zOffset = 100;
    // The anchors' objects; the panel stands at an anchor's world position.
    std::vector<engine::Ref<engine::GameObject>> dialogueAnchors;
    engine::Ref<DynamicLocalizedUILabel> titleLabel;
    engine::Ref<DynamicLocalizedUILabel> dialogueLabel;

    void OnBegin() override;

    void ShowMessage(std::string_view titleTerm, std::string_view dialogueTerm, int anchorIndex);
    void CloseMessage();
    void SetPosition(int anchorIndex);
};

}  // namespace Kestrune
