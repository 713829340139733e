/*
 * Fills one song cell, keeps its collect icon in step with the player's collection and spins the
 * record of the chosen song. `ShowUI` stores the song first, and the other methods work from that
 * stored record. A click on the collect icon only sends a request; the icon changes when the
 * collection event calls `RefreshCollect`. The event is heard only between `OnEnable` and
 * `OnDisable`.
 */
#include "features/room/ui/UI_CellSelectSongItem.h"

#include "commons/bgm/BgmEvents.h"
#include "commons/bgm/ClientBGM.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UILabelRoll.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {
namespace {

constexpr float kStarWidth = 34;
// The values of `f_IsNew`.
constexpr uint8_t kNewSong = 1;
constexpr uint8_t kHotSong = 2;

const char* StarSpriteOf(DanceDifficultyLevel difficulty) {
    switch (difficulty) {
        case DanceDifficultyLevel::Easy: return "s_easy_star";
        case DanceDifficultyLevel::Normal: return "s_normal_star";
        case DanceDifficultyLevel::Hard: return "s_hard_star";
        default: return "";
    }
}

}  // namespace

REFLECT(UI_CellSelectSongItem);

void UI_CellSelectSongItem::OnCreate() {
    PATCHABLE(UI_CellSelectSongItem::OnCreate);
    // The lambda reads `OnClickItemSong` at the click, so the owner may set or replace the
    // callback after the cell was created.
    WhenClicked(GetNode(), Bind(this, [this] { OnClickItemSong(GetNode()); }));
    WhenClicked(spriteCollect, Bind(this, &UI_CellSelectSongItem::OnClickCollect));
}

void UI_CellSelectSongItem::OnEnable() {
    PATCHABLE(UI_CellSelectSongItem::OnEnable);
    // Changes that come while the cell is disabled are not heard, but `ShowUI` reads the state
    // afresh.
    Events().Subscribe<CollectMusicModifyEventArgs>(Bind(this, &UI_CellSelectSongItem::RefreshCollect));
}

void UI_CellSelectSongItem::OnDisable() {
    PATCHABLE(UI_CellSelectSongItem::OnDisable);
    if (!AppInterface::EventModule) return;
    Events().Unsubscribe<CollectMusicModifyEventArgs>(Bind(this, &UI_CellSelectSongItem::RefreshCollect));
}

void UI_CellSelectSongItem::ShowUI(const std::shared_ptr<SongItemData>& song, DanceModeType mode,
                                   DanceDifficultyLevel difficulty) {
    PATCHABLE(UI_CellSelectSongItem::ShowUI, song, mode, difficulty);
    // This must come before `RefreshCollect`, which does nothing without a song.
    SongData = song;
    GetNode().SetName(std::to_string(song->musicId));
    infoRoot->SetActive(!song->isRandom);
    randomRoot->SetActive(song->isRandom);
    // The random entry needs only its picture and leaves before `musicConfig` is dereferenced.
    // Every other song must have its row.
    if (song->isRandom) return txIcon->Show("Random", UIDefined::Str_SongIconFolderName);

    const Item_t_music& music = *song->musicConfig;
    txIcon->Show(music.f_Icon, UIDefined::Str_SongIconFolderName);
    labSongName->SetText(music.f_Title_old);
    labSinger->SetContent(music.f_Artist_old);
    labBpm->SetText(Utility::Text::Format("BPM:{0}", music.f_BPM));
    spTagNew->SetActive(music.f_IsNew == kNewSong);
    spTagHot->SetActive(music.f_IsNew == kHotSong);
    RefreshCollect();
    // The same song can have a different number of stars in another mode or difficulty, so a
    // change of either needs a new `ShowUI`.
    ShowStars(Config_t_music::GetMusicStar(song->musicConfig, mode, difficulty), difficulty);
}

void UI_CellSelectSongItem::ShowStars(int stars, DanceDifficultyLevel difficulty) {
    PATCHABLE(UI_CellSelectSongItem::ShowStars, stars, difficulty);
    spriteStar->GetNode().SetActive(stars > 0);
    spriteStar->SetSpriteName(StarSpriteOf(difficulty));
    // The width sets how many stars are seen: 3 stars make 3 * 34 = 102.
    spriteStar->SetWidth(static_cast<float>(stars) * kStarWidth);
}

void UI_CellSelectSongItem::SetRotation(uint32_t chosenMusicID) {
    PATCHABLE(UI_CellSelectSongItem::SetRotation, chosenMusicID);
    if (!SongData) return;
    if (SongData->musicId == chosenMusicID) return twRotation->PlayForward();
    // A cell that is no longer chosen goes back to its starting angle before the tween stops, so
    // that it doesn't rest half turned.
    twRotation->ResetToBeginning();
    twRotation->SetEnabled(false);
}

void UI_CellSelectSongItem::Dispose() {
    PATCHABLE(UI_CellSelectSongItem::Dispose);
    GetNode().SetActive(false);
    txIcon->Clear();
}

void UI_CellSelectSongItem::RefreshCollect() {
    PATCHABLE(UI_CellSelectSongItem::RefreshCollect);
    // The event can arrive before the cell has been given a song.
    if (!SongData) return;
    isCollect = Clients().CBGM().IsInCollect(SongData->musicId);
    spriteCollect->SetSpriteName(isCollect ? "collect" : "uncollect");
}

void UI_CellSelectSongItem::OnClickCollect() {
    PATCHABLE(UI_CellSelectSongItem::OnClickCollect);
    // Asks for the opposite of the state last shown; `isCollect` itself stays as it is until the
    // refresh.
    Clients().CBGM().SendMsgChangeCollectMusic(SongData->musicId, !isCollect);
}

}  // namespace Modules::UI
