#include "commons/hud/HUDFunctions.h"

#include <map>

#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using Client::HUDFunction;

/// Kept by the icons' order, so that the list does not depend on the order in which the program was linked.
auto& Registered() {
    static std::map<HUDIconEnum, HUDFunction> functions;
    return functions;
}

constinit bool (*s_isFriend)(uint32_t roleID) = nullptr;
constinit uint32_t (*s_menuTarget)() = nullptr;

}  // namespace

HUDEntry HUDEntry::Of(HUDIconEnum icon, HUDFunction function) {
    Registered()[icon] = std::move(function);
    return {};
}

const HUDFunction* HUDEntry::Find(HUDIconEnum icon) {
    const auto found = Registered().find(icon);
    return found != Registered().end() ? &found->second : nullptr;
}

namespace Client {

HUDFunctions ListHUDFunctions() {
    HUDFunctions functions;
    for (const auto& [icon, function] : Registered()) functions[icon] = function;
    return functions;
}

bool IsFriendOfLocalPlayer(uint32_t roleID) {
    return s_isFriend != nullptr && s_isFriend(roleID);
}

void AnswerIsFriend(bool (*answer)(uint32_t roleID)) {
    s_isFriend = answer;
}

void ActOnMenuTarget(void (*act)(uint32_t roleID)) {
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_interactive);
    if (s_menuTarget) act(s_menuTarget());
}

void SetMenuTargetSource(uint32_t (*roleID)()) {
    s_menuTarget = roleID;
}

}  // namespace Client
}  // namespace Modules
