/// The club member's view of the club's yacht: building it with materials on the first tab, and its travel on the
/// second. It stays invisible until the travel information has arrived.
#pragma once

#include <string>
#include <variant>

#include "ui/window/OpenedWith.h"

namespace Common {
class TextureCtrl;
class UI_TagManager;
}  // namespace Common

namespace Modules::Event {
struct YachtTravelResEventArgs;
}

namespace Modules::UI {

class UI_CommonCurrency;
class UI_YachtBuildCtrl;
class UI_YachtTravelCtrl;

/// The tab to open on: a number, or its text as the function table gives it.
using YachtOpening = std::variant<int, std::string>;

class UI_YachtWnd final : public OpenedWith<YachtOpening> {
    REFLECTED(UI_YachtWnd, OpenedWith<YachtOpening>)

    static constexpr int kBuildTab = 1, kTravelTab = 2;

    static void CreateWnd(int currTagIndex);

    void OnShow(const YachtOpening* opening) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    /// Shows a picture of "UI_BG/" behind both tabs.
    void LoadTxBg(const std::string& txName);
    void CleanTxBg();

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnTagManagerChoose(int index);
    void OnGetTravelInfoRes();
    void OnYachtSupplyRes();
    void OnYachtTravelRes(const Event::YachtTravelResEventArgs& event);
    void OnSyncTravelInfo();

    /// Kept between openings.
    int currIndex = kBuildTab;

    Bound<UI_CommonCurrency> topCtrl;
    Bound<UI_YachtBuildCtrl> buildCtrl;
    Bound<UI_YachtTravelCtrl> travelCtrl;
    Bound<UI_TagManager> tagManager;
    Bound<TextureCtrl> txBg;
    FIELDS(currIndex, topCtrl, buildCtrl, travelCtrl, tagManager, txBg)
};

}  // namespace Modules::UI
