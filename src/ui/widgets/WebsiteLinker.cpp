#include "ui/widgets/WebsiteLinker.h"

#include "core/util/GameSettings.h"
#include "core/util/PlayerAge.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/WebBrowser.h"

namespace Kestrune {

void WebsiteLinker::OnBegin() {
    if (PlayerAge::IsOver13()) return;
    // Hidden at once, so not one frame shows it; the object goes at the end of this frame.
    Owner().SetActive(false);
    engine::Engine::Get().Destroy(&Owner());
}

void WebsiteLinker::GoToSite() {
    platform::WebBrowser::Open(GameSettings::Shared().websiteUrl);
}

void WebsiteLinker::GoToForum() {
    platform::WebBrowser::Open(GameSettings::Shared().forumUrl);
}

}  // namespace Kestrune
