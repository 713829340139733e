/// A tab of the player pages that another feature fills, as the club fills the club tab. The layout names the
/// feature's class on the tab's node, and the page binds it by this base: the page shows and hides the tab, and the
/// tab asks its own feature for what it shows, so that the page names no feature.
#pragma once

#include <memory>

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Modules::Client {
class ClientPlayerData;
}

namespace Modules::UI {

class ProfileTab : public Component {
    REFLECTED(ProfileTab, Component)

    /// Whether the own page offers the tab. It always does unless the tab says otherwise.
    virtual bool IsOffered() const;
    /// Of the own page: the local player's.
    virtual void Show();
    /// Of another player's page: that player's, from their record.
    virtual void ShowOf(const std::shared_ptr<Client::ClientPlayerData>& info);
    /// As the page hides.
    virtual void Hide();
};

}  // namespace Modules::UI
