/// The activity hub's notice tab: the notices that the server names as current, a tab each in the table's order, and
/// the one chosen, as a title with its text or as a picture that opens a web page or a function of the game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "ui/widgets/TextureCtrl.h"

namespace Common {
struct Item_t_activity_notice;
}  // namespace Common

namespace Modules::UI {

class NoticCenterGroupCtr final : public Component {
    REFLECTED(NoticCenterGroupCtr, Component)

public:
    /// As the hub's top tabs change. The list is asked for until it has come, one request at a time.
    void Show(bool show);
    /// The hub hands on the current notices as they come; the tabs are made anew from them.
    void GetNotcieCallBack(const std::vector<uint8_t>& ids);
    /// As the hub hides.
    void Hide();

private:
    Routine InitTagList();
    void SetCellTagInfo(Node& tab, const Common::Item_t_activity_notice& row);
    void SetNoticeContent(int index);
    void SetNoticeArea(uint32_t id);
    void DisplayNotice(const Common::Item_t_activity_notice& row);
    void OnClickPicture();
    void ClearTabs();

    Bound<Node> mTabTemplate, mTabRoot, mTextArea, mPicArea, mEmpty;
    Bound<Label> mTitle, mTime, mContent;
    Bound<TextureCtrl> mPicture;
    FIELDS(mTabTemplate, mTabRoot, mTextArea, mPicArea, mEmpty, mTitle, mTime, mContent, mPicture)

    bool IsInit = false;
    /// The tab bar tells of the player's choice.
    bool m_listening = false;
    std::vector<uint8_t> mNoticeList;
    std::vector<Handle<Node>> m_tabs;
    /// The picture notice shown: its type and its target.
    uint32_t m_pictureType = 0;
    std::string m_target;
};

}  // namespace Modules::UI
