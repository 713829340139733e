/*
 * Fills the banner for one chat line and takes it down again by timer. Init returns the old
 * stickers to a pool, writes the new line, draws stickers from that pool and restarts the timer,
 * which ends in Hide. Hide is also reached when the node is disabled, so timer, stickers and line
 * are given up together.
 */
#include "features/chat/ui/HornPanel.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/timer/TimerManager.h"
#include "core/utility/Utility.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "features/chat/ClientChat.h"
#include "features/chat/ui/UI_ChatProp.h"
#include "ui/UIModule.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr float kShownSeconds = 5;
constexpr float kStickerScale = 0.9f;
constexpr const char* kSexPrefix = "hud_chat_sex";

}  // namespace

REFLECT(HornPanel);

void HornPanel::Init(const Client::ChatInfoPtr& info, Handle<UI_ChatSticker> stickerTemp) {
    PATCHABLE(HornPanel::Init, info, stickerTemp);
    // The old line's stickers go back first, so that GetStickerUnit can hand them out again below.
    CleanTemp();
    GetNode().SetActive(true);
    StickerTemp = stickerTemp;
    if (!info) return;
    m_info = info;
    if (info->sender) {
        const PlayerBaseInfo& sender = *info->sender;
        if (Avatar)
            Avatar->ShowIcon(sender.m_nRoleID, sender.m_nHeadPhoto, sender.m_nHeadFrame,
                             Bind(this, &HornPanel::OnClickPlayerAvatar));
        if (RoleName) Utility::SetVipRoleNameColor(*RoleName, sender);
        // The number of the sex completes the sprite's name: 1 gives "hud_chat_sex1".
        if (RoleSex) RoleSex->SetSpriteName(kSexPrefix + std::to_string(static_cast<int>(sender.m_nSex)));
    }
    if (Content) {
        Clients().CChat().MergeContent(*info, *Content, m_layout, false);
        for (const Client::StickerInfo& sticker : m_layout) {
            const Handle<UI_ChatSticker> unit = GetStickerUnit();
            // Without a pooled sticker or a template the rest are skipped, and the text still
            // shows.
            if (!unit) break;
            unit->GetNode().SetLocalScale({kStickerScale, kStickerScale, 1});
            unit->GetNode().SetParent(Content->GetNode());
            unit->Show(sticker);
            stickers.push_back(unit);
        }
    }
    BeginTickTask();
}

void HornPanel::Set(Handle<Label> roleName, Handle<Label> content, Handle<Sprite> roleSex) {
    PATCHABLE(HornPanel::Set, roleName, content, roleSex);
    if (roleName) RoleName = roleName;
    if (content) Content = content;
    if (roleSex) RoleSex = roleSex;
}

void HornPanel::Hide() {
    PATCHABLE(HornPanel::Hide);
    // Switching the node off runs OnDisable, which calls Hide again. The flag makes that inner
    // call return at once, and it is cleared at the end so the next line can be hidden too.
    if (std::exchange(m_isHiding, true)) return;
    StopTickTask();
    GetNode().SetActive(false);
    CleanTemp();
    m_info = nullptr;
    m_isHiding = false;
}

// Switching off an active panel this way also ends in Hide, through OnDisable.
void HornPanel::SetActive(bool active) {
    PATCHABLE(HornPanel::SetActive, active);
    GetNode().SetActive(active);
}

bool HornPanel::activeSelf() const {
    PATCHABLE(HornPanel::activeSelf);
    return GetNode().IsActiveSelf();
}

const Client::ChatInfoPtr& HornPanel::Info() const {
    SCRIPT_CALLABLE(HornPanel::Info);
    return m_info;
}

// Whatever made it inactive, the panel is hidden as a whole.
void HornPanel::OnDisable() {
    PATCHABLE(HornPanel::OnDisable);
    Hide();
}

void HornPanel::OnDestroy() {
    PATCHABLE(HornPanel::OnDestroy);
    // The timer is bound to this panel and must not outlast it.
    StopTickTask();
    m_info = nullptr;
}

void HornPanel::CleanTemp() {
    PATCHABLE(HornPanel::CleanTemp);
    for (const Handle<UI_ChatSticker>& sticker : stickers) {
        if (!sticker) continue;
        sticker->Hide();
        StickerPool.push_back(sticker);
    }
    stickers.clear();
}

// Pooled stickers are reused oldest first, and handles that have become empty are dropped on the
// way. The result is null only when the pool yields nothing and no template is set.
Handle<UI_ChatSticker> HornPanel::GetStickerUnit() {
    PATCHABLE(HornPanel::GetStickerUnit);
    while (!StickerPool.empty()) {
        const Handle<UI_ChatSticker> sticker = StickerPool.front();
        StickerPool.pop_front();
        if (sticker) return sticker;
    }
    if (!StickerTemp) return nullptr;
    return Instantiate(*StickerTemp, GetNode());
}

void HornPanel::BeginTickTask() {
    PATCHABLE(HornPanel::BeginTickTask);
    // Only one timer may run. A line that arrives 3 seconds after another gets its full 5 seconds
    // instead of vanishing after 2.
    StopTickTask();
    AutoTimer = TimerManager::AddTimerReturn(kShownSeconds, Bind(this, &HornPanel::Hide));
}

void HornPanel::StopTickTask() {
    PATCHABLE(HornPanel::StopTickTask);
    if (!AutoTimer) return;
    TimerManager::Remove(AutoTimer);
    // Clearing the handle lets this be called repeatedly, as Hide and OnDestroy may both do.
    AutoTimer = {};
}

void HornPanel::OnClickPlayerAvatar(uint32_t roleID) {
    PATCHABLE(HornPanel::OnClickPlayerAvatar, roleID);
    // A click on the player's own icon does nothing; for others the chat window gives way to the
    // player's info.
    if (LocalRole::IsSelf(roleID)) return;
    AppInterface::UIModule->ShowPlayerInfoUI(roleID, false);
    UIManager::HideUIWnd(UIFlag::ui_chat_channel);
}

}  // namespace Modules::UI
