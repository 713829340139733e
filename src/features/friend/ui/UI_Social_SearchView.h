/// The search tab of the social window: players online, by sex and nearness, or one player by name or id, each with a
/// way to ask them to be friends.
#pragma once

#include "features/friend/FriendData.h"
#include "resources/loaders/UILoaders.h"
#include "ui/widgets/UI_PopList.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class TextInput;
class Toggle;
}  // namespace Engine

namespace Common {
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::Event {
struct FindPlayerResEventArgs;
struct GetNearByPlayersResEventArgs;
struct FriendApplyResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;

class UI_Cell_SearchFriend final : public Component {
    REFLECTED(UI_Cell_SearchFriend, Component)

    class IHandler {
    public:
        virtual void OnAddFriend(uint32_t roleId, SexType sex, const std::string& name) = 0;

    protected:
        ~IHandler() = default;
    };

    /// The add button hides for the players in `appliedIds`.
    void Show(Client::SearchPlayerPtr data, Handle<Component> owner, IHandler* handler,
              const std::vector<uint32_t>& appliedIds);
    void Hide();
    void ChangeAddState(uint32_t roleId);

private:
    void OnCreate() override;
    void OnClickAddFriend();

    Client::SearchPlayerPtr player;
    Handle<Component> handlerOwner;
    IHandler* viewHandler = nullptr;

    Bound<UI_AvatarIcon> avatarIcon;
    /// The server tells no state of players found, so it stays empty.
    Bound<Label> lblName, lblLevel, lblOnlineState, lblDistance;
    Bound<Node> btnAdd;
    FIELDS(avatarIcon, lblName, lblLevel, lblOnlineState, lblDistance, btnAdd)
};

class UI_Cell_SearchFriendRow final : public Component {
    REFLECTED(UI_Cell_SearchFriendRow, Component)

    void Init(int first, const std::vector<Client::SearchPlayerPtr>& list, Handle<Component> owner,
              UI_Cell_SearchFriend::IHandler* handler, const std::vector<uint32_t>& appliedIds);
    void ChangeCellAddState(uint32_t roleId);

private:
    std::vector<Handle<UI_Cell_SearchFriend>> arrayItems;
    FIELDS(arrayItems)
};

class UI_Social_SearchView final : public Component,
                                   public UI_Cell_SearchFriend::IHandler,
                                   public Common::UI_PopList::IHandler {
    REFLECTED(UI_Social_SearchView, Component)

    static constexpr int32_t kByName = 0, kById = 1;

    void Show();
    void Hide();
    /// While the social window shows, whichever tab is chosen.
    void RegisterMessage();
    void RemoveMessage();

    void OnAddFriend(uint32_t roleId, SexType sex, const std::string& name) override;
    void OnPopListSelectedCallback(int index, const std::string& content) override;

private:
    void OnCreate() override;

    void OnRowsLoaded();
    void OnInitItem(Node& row, int wrapIndex, int first, int last);
    void OnClickFiltrate();
    void OnClickChangeSearch();
    void OnClickFindPlayer();
    void OnFindPlayerRes(const Event::FindPlayerResEventArgs& event);
    void OnGetNearByPlayerRes(const Event::GetNearByPlayersResEventArgs& event);
    void OnFriendApplyRes(const Event::FriendApplyResEventArgs& event);
    void RefreshCellUI();

    std::vector<Client::SearchPlayerPtr> findList;
    UITemplateAssetBundleItem cellAsset{"friend_search_cell_row"};
    std::vector<Handle<UI_Cell_SearchFriendRow>> cellRowList;
    bool bFirstSearch = true;
    std::vector<std::string> findItemStrs;
    int32_t popListIndex = kByName;
    /// The players whom an application has been sent to.
    std::vector<uint32_t> addFriendList;
    /// Of the last nearby search, on the frame clock; never at first.
    double searchTime = -std::numeric_limits<double>::infinity();

    Lifespan m_listening;

    Bound<Node> viewRoot, btnSearchName, btnFiltrate, btnChangeSearch;
    Bound<Label> lblSearchBtn;
    Bound<Toggle> toggleBoy, toggleGirl, togglePos;
    Bound<TextInput> inputSearch;
    Bound<UIWrapContentHelper> warpContent;
    Bound<Common::UI_PopList> popList;
    FIELDS(bFirstSearch, popListIndex, viewRoot, btnSearchName, btnFiltrate, btnChangeSearch, lblSearchBtn, toggleBoy,
           toggleGirl, togglePos, inputSearch, warpContent, popList)
};

}  // namespace Modules::UI
