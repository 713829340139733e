/*
 * Gives the steps of a client system default bodies with nothing but their PATCHABLE line, so that
 * a system overrides just the steps it needs.
 */
#include "core/module/IClientSystem.h"

#include "core/script/Patchable.h"

namespace Modules::Client {

REFLECT(IClientSystem);

void IClientSystem::Init() {
    PATCHABLE(IClientSystem::Init);
}

void IClientSystem::RegisterMessage() {
    PATCHABLE(IClientSystem::RegisterMessage);
}

void IClientSystem::RemoveMessage() {
    PATCHABLE(IClientSystem::RemoveMessage);
}

void IClientSystem::Clear() {
    PATCHABLE(IClientSystem::Clear);
}

void IClientSystem::Update() {
    PATCHABLE(IClientSystem::Update);
}

}  // namespace Modules::Client
