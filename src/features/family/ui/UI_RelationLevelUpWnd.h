/// The short notice that a family relation has reached a new level; it closes by itself.
#pragma once

#include "features/family/KinfolkInfo.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class Timer;
}  // namespace Common

namespace Engine {
class ScaleTween;
class Sprite;
}  // namespace Engine

namespace Modules::UI {

class UI_AvatarIcon;
class UI_Kinfolk_Icon;

class UI_RelationLevelUpWnd final : public OpenedWith<Client::KinfolkInfoPtr> {
    REFLECTED(UI_RelationLevelUpWnd, OpenedWith<Client::KinfolkInfoPtr>)

    /// Opens nothing without a record, while the notice shows already, or during a dance.
    static void CreateWnd(Client::KinfolkInfoPtr info);

    void OnShow(const Client::KinfolkInfoPtr* data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void OnShowFinish();
    void HideHandle();
    void OnCloseClick();

    Client::KinfolkInfoPtr info;
    Handle<UI_Kinfolk_Icon> kinfolkIcon;
    Handle<Timer> m_ShowTimer;
    /// Seconds that it stays after popping in.
    float m_ShowDuration = 2;

    Bound<UI_AvatarIcon> selfAvatarIcon, otherAvatarIcon;
    Bound<Label> labSelfName, labOtherName, labTips;
    Bound<Sprite> spriteSelfSex, spriteOtherSex;
    Bound<Node> btnClose, kinfolkIconRoot;
    Bound<ScaleTween> tsBg;
    FIELDS(m_ShowDuration, selfAvatarIcon, otherAvatarIcon, labSelfName, labOtherName, labTips, spriteSelfSex,
           spriteOtherSex, btnClose, kinfolkIconRoot, tsBg)
};

}  // namespace Modules::UI
