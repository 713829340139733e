/// The main screen's banner: a picture for each open function of the banner table. It turns by itself, holds still
/// while it is dragged, and opens the function that is tapped.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

class ImageAssetBundleItem;
namespace Engine {
class Centering;
class Grid;
class Picture;
class ScrollView;
}  // namespace Engine

namespace Common {

class Timer;
struct Item_t_hud_banner;

class BannerPage : public Component {
    REFLECTED(BannerPage, Component)

    /// Counted from 1.
    int CurrentPage() const { return mCurrentPage; }
    void set_CurrentPage(int page);
    int PageCount() const { return static_cast<int>(m_listPages.size()); }

    Bound<Picture> m_preBannerTexture;
    Bound<ScrollView> mScrollView;
    Bound<Grid> RootGrid;
    Bound<Centering> CenterOnChild;
    float interval = 4;  ///< Seconds for which each banner rests.
    FIELDS(m_preBannerTexture, mScrollView, RootGrid, CenterOnChild, interval)

private:
    struct OnePage {
        std::shared_ptr<ImageAssetBundleItem> m_AssetBundle;
        Handle<Picture> m_Texture;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void CreatePage(const Item_t_hud_banner& row, int tablePosition);
    void OnCenter(Node& banner);
    void StartTimer();
    void StopTimer();
    void TurnToNext();

    int mCurrentPage = 1;
    Handle<Timer> AutoTimer;
    std::vector<OnePage> m_listPages;
};

}  // namespace Common
