/// A tab of the player pages that another feature fills, as the club fills the club tab and the family the couple's.
/// The layout names the feature's class on the tab's node, and the page binds it by this base: the page shows and
/// hides the tab, and the tab asks its own feature for what it shows and tells the page what it needs of it, so that
/// the page names no feature.
#pragma once

#include <memory>

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Common {
struct ModelShowInfo;
}
namespace Modules::Client {
class ClientPlayerData;
}

namespace Modules::UI {

class ProfileTab : public Component {
    REFLECTED(ProfileTab, Component)

    /// What a tab asks of the page that holds it.
    class Page {
    public:
        /// Whether the page's tabs are offered may have changed.
        virtual void OnTabOfferChanged() = 0;
        /// The tab is no longer offered: the page goes back to its first tab.
        virtual void OnTabWithdrawn() = 0;
        /// While the tab is chosen, the page's stage shows its player with the partner in that look.
        virtual void ShowPair(const Common::ModelShowInfo& partner) = 0;

    protected:
        ~Page() = default;
    };

    /// The page says so as it wakes; a tab that it has not told asks nothing of it.
    void ShownOn(Page& page);

    /// Whether the own page offers the tab. It always does unless the tab says otherwise.
    virtual bool IsOffered() const;
    /// As the own page shows, before it asks which tabs are offered.
    virtual void PageShown();
    /// Of the own page: the local player's.
    virtual void Show();
    /// Of another player's page: that player's, from their record.
    virtual void ShowOf(const std::shared_ptr<Client::ClientPlayerData>& info);
    /// As the page hides.
    virtual void Hide();

protected:
    /// Null until the page has said.
    Page* ThePage() const;

private:
    /// The page holds the tab's node, so it outlives the tab.
    Page* m_page = nullptr;
};

/// The tabs that the pages' tab bars alone show and hide.
class UI_PlayerInfo_Badge final : public Component {
    REFLECTED(UI_PlayerInfo_Badge, Component)
};

class UI_OtherPlayer_Photo final : public Component {
    REFLECTED(UI_OtherPlayer_Photo, Component)
};

class UI_OtherPlayer_Badge final : public Component {
    REFLECTED(UI_OtherPlayer_Badge, Component)
};

}  // namespace Modules::UI
