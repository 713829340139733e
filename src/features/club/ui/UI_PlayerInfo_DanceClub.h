/// The dance club tabs of the player pages: the club's name, id, place, members, leader, announcement and badge.
#pragma once

#include <memory>

#include "core/Game.h"
#include "features/player/ui/ProfileTab.h"
#include "ui/window/Listening.h"

class ImageAssetBundleItem;
namespace Engine {
class Label;
class Picture;
}  // namespace Engine
namespace Common {
struct DanceTroupeListInfo;
}
namespace Modules::Client {
class ClientPlayerData;
}
namespace Modules::Event {
struct ShowDanceClubInfoEventArgs;
}

namespace Modules::UI {

class UI_DanceClubPhotoCtrl;

/// What both tabs share: the labels, the badge and the background.
class DanceClubTab : public ProfileTab {
    REFLECTED(DanceClubTab, ProfileTab)

    DanceClubTab();
    ~DanceClubTab() override;

protected:
    void LoadBackground();
    void FreeBackground();
    void ShowClub(const std::string& name, uint32_t id, uint32_t rank, uint32_t members, uint32_t level,
                  const std::string& chiefName, const std::string& anno, bool isCustomImg);

    bool isInit = false;
    std::unique_ptr<ImageAssetBundleItem> bgAsset;

    Bound<Label> labName, labId, labRank, labPeople, labChiefName, labAnno;
    Bound<UI_DanceClubPhotoCtrl> photoCtrl;
    Bound<Picture> txBG;
    FIELDS(isInit, labName, labId, labRank, labPeople, labChiefName, labAnno, photoCtrl, txBG)
};

/// Of the own page: the club the player is in, offered while there is one.
class UI_PlayerInfo_DanceClub final : public DanceClubTab {
    REFLECTED(UI_PlayerInfo_DanceClub, DanceClubTab)

    bool IsOffered() const override;
    void Show() override;
    void Hide() override;
};

/// Of another player's page: that player's club, once the server has found it.
class UI_OtherPlayer_DanceClub final : public DanceClubTab {
    REFLECTED(UI_OtherPlayer_DanceClub, DanceClubTab)

    /// Asks for the player's club once an opening, and shows it when it arrives.
    void ShowOf(const std::shared_ptr<Client::ClientPlayerData>& info) override;
    void ShowInfo(const Common::DanceTroupeListInfo& info);
    void Hide() override;

    /// The club asked for; 0 when none is.
    uint32_t ClubId() const;

private:
    void OnSearchDanceClubRes(const Event::ShowDanceClubInfoEventArgs& event);

    uint32_t clubId = 0;
    /// From the question until the page hides.
    Lifespan m_asking;
};

}  // namespace Modules::UI
