/// How one dance mode is played, as rows of a picture and a text.
#pragma once

#include "core/pool/MonoPool.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "types/DanceTypes.h"
#include "ui/widgets/CommonEmojiLabel.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

/// The picture that the page's title shows in place of its mark.
NAMED_ENUM(EmojiType, int32_t, None, TrackHelp);

struct HelpExData {
    DanceModeType helpMode = DanceModeType::VOS;
    EmojiType type = EmojiType::None;
    FIELDS(helpMode, type)
};

class UI_Cell_ModeHelp final : public Component {
    REFLECTED(UI_Cell_ModeHelp, Component)

    /// The cell takes its height from the picture.
    void Show(const std::string& spriteName, std::string_view textKey);
    float SpriteHeight() const;

private:
    Bound<Sprite> spHelp;
    Bound<Sprite> spPictureBottom;
    Bound<Label> labHelp;
    Bound<Sprite> spTextBottom;
    FIELDS(spHelp, spPictureBottom, labHelp, spTextBottom)
};

class UI_ModeHelpCellWnd final : public OpenedWith<HelpExData> {
    REFLECTED(UI_ModeHelpCellWnd, OpenedWith<HelpExData>)

    static void CreateWnd(const HelpExData& exData);

    void OnShow(const HelpExData* exData) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;

    void ShowMode();

    Bound<UI_Cell_ModeHelp> cellTemplate;
    Bound<ScrollView> scrollView;
    Bound<Grid> grid;
    Bound<Label> labModeName;
    Bound<CommonEmojiLabel> labTitle;
    FIELDS(cellTemplate, scrollView, grid, labModeName, labTitle)

    HelpExData m_exData;
    MonoPool<UI_Cell_ModeHelp> m_cellPool;
};

}  // namespace Modules::UI
