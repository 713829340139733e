/// Pages of explanation in the guide, turned by a next button. After the last page it runs what the guide gave it.
#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

class UI_GuidDiscriptionWnd final : public OpenedWith<std::string> {
    REFLECTED(UI_GuidDiscriptionWnd, OpenedWith<std::string>)

    /// `text` holds the page keys separated by "|"; without it, the guide's current step gives them. `close` runs
    /// after the last page, `open` once the window shows.
    static void CreateUI(Action<> close, std::optional<std::string> text, Action<> open);

    void OnShow(const std::string* text) override;

private:
    void InitWndOnAwake() override;
    void OnReadShow() override;
    void OnClickNext();
    void ShowPage();

    Bound<Node> mNextTips;
    Bound<Label> mDiscription;
    Bound<Node> mMask;
    FIELDS(mNextTips, mDiscription, mMask)

    int mCurID = 0;
    std::vector<std::string> mCurDiscriptionArray;
};

}  // namespace Modules::UI
