/// The couple tab of the own player page: both partners, the anniversary, the love declaration, which can be edited,
/// and the break-up.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Sprite;
class TextInput;
}  // namespace Engine
namespace Common {
struct ModelShowInfo;
}

namespace Modules::UI {

class UI_AvatarIcon;

class UI_PlayerInfo_CP final : public Component {
    REFLECTED(UI_PlayerInfo_CP, Component)

    void Show();
    /// Once the partner's look has arrived.
    void ShowCpData(const Common::ModelShowInfo& info);
    void ShowLoveDec();
    /// On hiding: the next showing asks for the partner's look again.
    void Hide();

    uint32_t CpRoleId() const;

private:
    void OnOpenCpData(uint32_t roleId);
    void OnContentSubmit();
    void OnBreakUpClick();

    bool isInit = false;
    /// The partner whose look was asked for; 0 for none.
    uint32_t cpRoleId = 0;
    std::string cpName;
    /// Bytes of UTF-8.
    uint32_t contentLen = 0;
    /// Seconds after a break-up in which no couple can be formed.
    uint32_t tsCD = 0;

    Bound<Label> labTime, labSelfName, labCpName;
    Bound<UI_AvatarIcon> selfIcon, cpIcon;
    Bound<Sprite> spriteSelfSex, spriteCpSex;
    Bound<TextInput> inputContent;
    Bound<Node> btnBreakUp;
    FIELDS(isInit, cpRoleId, contentLen, tsCD, labTime, labSelfName, labCpName, selfIcon, cpIcon, spriteSelfSex,
           spriteCpSex, inputContent, btnBreakUp)
};

/// The badge tab: its panel is only shown and hidden by the tab bar.
class UI_PlayerInfo_Badge final : public Component {
    REFLECTED(UI_PlayerInfo_Badge, Component)
};

}  // namespace Modules::UI
