/// A round of the key-channel mode: four keys in a row, and notes that fly to them to be tapped, held or swiped.
#pragma once

#include "dance/DanceBase.h"

class UITemplateAssetBundleItem;
class VOSMusicAssetBundleItem;

namespace Modules {

class VOSMusicData;
class VOSNoteController;
class VOSNoteManager;

class VOSDance : public DanceBase {
public:
    VOSDance();
    ~VOSDance() override;

    void Update() override;
    void Dispose() override;
    void OnEndDance() override;

    Handle<VOSNoteController> Controller() const { return noteCtrl.get(); }

protected:
    explicit VOSDance(DanceModeType mode);
    Routine LoadOther() override;
    void BeginDance() override;

    /// Whether this is the tutorial.
    virtual bool IsGuide() const { return false; }

    Owned<VOSNoteController> noteCtrl;
    Owned<VOSNoteManager> notePool;
    std::shared_ptr<VOSMusicData> vosMusicData;
    Owned<VOSMusicAssetBundleItem> vosAsset;
    std::vector<Owned<UITemplateAssetBundleItem>> assetsList;
};

}  // namespace Modules
