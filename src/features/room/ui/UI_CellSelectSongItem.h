/// One song of the strip from which the host chooses, or the entry that leaves the song to chance.
#pragma once

#include "commons/music/SongItemData.h"
#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class RotationTween;
class Sprite;
}  // namespace Engine
namespace Common {
class TextureCtrl;
class UILabelRoll;
}  // namespace Common

namespace Modules::UI {

class UI_CellSelectSongItem final : public Component {
    REFLECTED(UI_CellSelectSongItem, Component)

    /// The mode and the difficulty decide its stars.
    void ShowUI(const std::shared_ptr<SongItemData>& song, DanceModeType mode, DanceDifficultyLevel difficulty);
    /// Its record spins while it is the chosen song.
    void SetRotation(uint32_t chosenMusicID);
    /// Hides it and releases its picture.
    void Dispose();

    std::shared_ptr<SongItemData> SongData;
    /// Hears the cell's node.
    Action<Node&> OnClickItemSong;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowStars(int stars, DanceDifficultyLevel difficulty);
    void RefreshCollect();
    void OnClickCollect();

    bool isCollect = false;

    Bound<TextureCtrl> txIcon;
    Bound<Node> spTagNew, spTagHot, infoRoot, randomRoot;
    Bound<Label> labSongName, labBpm;
    Bound<UILabelRoll> labSinger;
    Bound<RotationTween> twRotation;
    Bound<Sprite> spriteCollect, spriteStar;
    FIELDS(isCollect, txIcon, spTagNew, spTagHot, infoRoot, randomRoot, labSongName, labBpm, labSinger, twRotation,
           spriteCollect, spriteStar)
};

}  // namespace Modules::UI
