/// The card of a club: its name, members, levels, leader, announcement and badge, as a list or a search showed it.
#pragma once

#include "features/club/DanceClubRecords.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class UI_DanceClubPhotoCtrl;

class UI_DanceClubInfoWnd final : public OpenedWith<DanceTroupeListInfoPtr> {
    REFLECTED(UI_DanceClubInfoWnd, OpenedWith<DanceTroupeListInfoPtr>)

    static void CreateWnd(const DanceTroupeListInfoPtr& info);

    void OnShow(const DanceTroupeListInfoPtr* shown) override;
    void OnHideWnd() override;

private:
    DanceTroupeListInfoPtr info;

    Bound<Label> labDanceClubName, labPeopleNum, labLevel, labPetLevel, labChiefName, labAnnouncement;
    Bound<UI_DanceClubPhotoCtrl> photoCtrl;
    Bound<TextureCtrl> txBg;
    FIELDS(labDanceClubName, labPeopleNum, labLevel, labPetLevel, labChiefName, labAnnouncement, photoCtrl, txBg)
};

}  // namespace Modules::UI
