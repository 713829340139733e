/// The growth of the pet chosen in the cultivation window, on two tabs: its level-ups, and its breakthroughs to the
/// next star. Each tab has a red dot while its step can be taken, and the advance tab a notice until it is first opened.
#pragma once

#include <memory>

#include "ui/window/UIPanelBase.h"

namespace Common {
class UI_TagManager;
}
namespace Modules::Client {
class ClientPetData;
}
namespace Modules::Event {
struct PetBreakthroughResEventArgs;
struct PetLevelUpResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_PetAdvance;
class UI_PetUpgrade;

class UI_PetAscension final : public UIPanelBase {
    REFLECTED(UI_PetAscension, UIPanelBase)

    static void Create();

    UI_PetAscension();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnTagChooseHandle(int index);
    void CheckRedPoint();
    void CheckOpenTips();
    void SetOpenTips();
    void OnLevelUpRes(const Event::PetLevelUpResEventArgs& event);
    void OnRefreshPetCoin();
    void OnBreakRes(const Event::PetBreakthroughResEventArgs& event);

    Bound<Node> btnHelp;
    Bound<UI_TagManager> tagManager;
    Bound<UI_PetUpgrade> upgradeWnd;
    Bound<UI_PetAdvance> advanceWnd;
    Bound<Node> upgradeRedPoint, advanceRedPoint, advanceTips;
    FIELDS(btnHelp, tagManager, upgradeWnd, advanceWnd, upgradeRedPoint, advanceRedPoint, advanceTips)

    std::shared_ptr<Client::ClientPetData> choosePet;
    bool isOpenTips = false;
};

}  // namespace Modules::UI
