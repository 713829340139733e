/// The chat window's banner of the latest big horn: the sender's head icon, name and sex, and the text with its emoji.
/// It hides itself 5 seconds after a line, and a new line takes the place of the one shown.
#pragma once

#include <deque>
#include <vector>

#include "engine/reflect/Bound.h"
#include "engine/scene/Component.h"
#include "features/chat/ChatRecords.h"

namespace Common {
class Timer;
}

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Modules::UI {

class UI_AvatarIcon;
class UI_ChatSticker;

class HornPanel final : public Component {
    REFLECTED(HornPanel, Component)

    /// Shows the line, drawing its emoji as copies of `stickerTemp`. With no line the panel only shows.
    void Init(const Client::ChatInfoPtr& info, Handle<UI_ChatSticker> stickerTemp);
    /// Replaces each part that is given.
    void Set(Handle<Label> roleName, Handle<Label> content, Handle<Sprite> roleSex);
    void Hide();
    void SetActive(bool active);
    bool activeSelf() const;
    const Client::ChatInfoPtr& Info() const;

    Handle<UI_AvatarIcon> Avatar;
    Handle<Label> Content;
    Handle<Label> RoleName;
    Handle<Sprite> RoleSex;
    Handle<Sprite> ChannelIcon;
    FIELDS(Avatar, Content, RoleName, RoleSex, ChannelIcon)

private:
    void OnDisable() override;
    void OnDestroy() override;
    void CleanTemp();
    Handle<UI_ChatSticker> GetStickerUnit();
    void BeginTickTask();
    void StopTickTask();
    void OnClickPlayerAvatar(uint32_t roleID);

    Client::ChatInfoPtr m_info;
    Handle<UI_ChatSticker> StickerTemp;
    Handle<Common::Timer> AutoTimer;
    std::vector<Handle<UI_ChatSticker>> stickers;
    std::deque<Handle<UI_ChatSticker>> StickerPool;
    std::vector<Client::StickerInfo> m_layout;
    bool m_isHiding = false;
};

}  // namespace Modules::UI
