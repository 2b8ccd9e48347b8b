/*
 * Hands out the installed network, or a built-in sandbox, made on the first Get, while none is
 * installed; the pointer stays borrowed.
 */
#include "platform/SocialNetwork.h"

#include "platform/SandboxSocialNetwork.h"

namespace platform {

namespace {
SocialNetwork*& Installed() {
    static SocialNetwork* installed = nullptr;
    return installed;
}
}  // namespace

SocialNetwork& SocialNetwork::Get() {
    static SandboxSocialNetwork builtIn;
    return Installed() ? *Installed() : builtIn;
}

void SocialNetwork::Install(SocialNetwork* network) {
    Installed() = network;
}

}  // namespace platform
