#pragma once

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"

namespace Kestrune {

namespace QTE {
class QTEHandlerMain;
}

// Holds the world still for the final quick-time event and waits until the hunt is over.
class HuntKillFrame : public TutorialEventFrame {
public:
    engine::Ref<QTE::QTEHandlerMain> qteHandler;

    void StartFrame() override;
};

}  // namespace Kestrune
