/*
 * Fetches a fixed number of notice pictures and shows those that arrive as a carousel that turns
 * by itself. Creation hides the root and sends one request per slot; each reply becomes a picture
 * or nothing, from the body or the disk cache, and is counted. The last answer builds a page and a
 * dot for each picture, or destroys the notice if there is none. After that the timer centres the
 * next page, and the centring callback records it and starts the timer again.
 */
#include "features/login/ui/UI_TextureNotice.h"

#include "core/script/Patchable.h"
#include "core/settings/LanguageSetting.h"
#include "core/timer/TimerManager.h"
#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/Centering.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "platform/Crypto.h"
#include "resources/update/NoticeBoard.h"

namespace Modules::UI {
namespace {

constexpr const char* kCacheFolder = "notice";
constexpr float kSecondsPerPage = 3;

/// Only what decodes is shown and cached. Anything else, such as "none", leaves the slot empty. A picture that the
/// cache keeps decodes on another thread, as the server's does.
void TakePicture(const WebServer::Reply& reply, const std::string& cacheFile, const WebServer::Decoded& done) {
    // A failed request still reports back, because the slot has to be counted for the notice to
    // open.
    if (!reply.Succeeded()) return done(nullptr, {});
    // The text "same" answers the digest sent with the request: the cached file is still current,
    // so it is decoded instead of the body.
    if (reply.Text() != "same") {
        if (reply.texture) WebServer::Save(reply.body, kCacheFolder, cacheFile);
        return done(reply.texture, {});
    }
    WebServer::Instance()->DecodePicture(WebServer::Load(kCacheFolder, cacheFile).value_or(Platform::Bytes()),
                                         cacheFile, done);
}

}  // namespace

REFLECT(UI_TextureNotice);

void UI_TextureNotice::Create() {
    PATCHABLE_STATIC(UI_TextureNotice::Create);
    if (!s_instance) PutUpNotice<UI_TextureNotice>("Prefabs/Windows/ui_image_notice");
}

void UI_TextureNotice::Destroy() {
    PATCHABLE_STATIC(UI_TextureNotice::Destroy);
    if (s_instance) s_instance->GetNode().Destroy();
}

void UI_TextureNotice::OnCreate() {
    PATCHABLE(UI_TextureNotice::OnCreate);
    s_instance = this;
    root->SetActive(false);
    WhenClicked(btnClose, Bind(this, [] { Destroy(); }));
    WhenClicked(colliderBG, Bind(this, [] { Destroy(); }));
    centerOnChild->onCenter.Add(Bind(this, &UI_TextureNotice::OnCenter));
    // A drag stops the timer so that the page does not turn under the finger; OnCenter starts it
    // again.
    scrollView->onDragStart.Add(Bind(this, &UI_TextureNotice::StopTimer));
    for (int slot = 0; slot < maxCount; ++slot) RequestSlot(slot);
}

void UI_TextureNotice::OnDestroy() {
    PATCHABLE(UI_TextureNotice::OnDestroy);
    // The timer is registered with TimerManager, outside this component, so it is removed here.
    StopTimer();
}

// ---- Fetching

void UI_TextureNotice::RequestSlot(int slot) {
    PATCHABLE(UI_TextureNotice::RequestSlot, slot);
    const int language = LanguageSetting::CurrentLanguage();
    // Language and slot are both in the name, so slot 2 of language 1 is kept as
    // noticeImage_1_2.txt, apart from other languages.
    const std::string file = fmt::format("noticeImage_{0}_{1}.txt", language, slot);
    const std::optional<Platform::Bytes> cached = WebServer::Load(kCacheFolder, file);
    // Without a cached file the digest is "0", which cannot equal the 32 hex digits of an MD5.
    const std::string digest = cached ? Platform::ToHex(Platform::Md5(*cached)) : "0";
    WebServer::Instance()->PostDownLoadTexture(
        kNoticePage, "getnoticeimage", {{"lang", language}, {"order", slot}, {"md5", digest}},
        Bind(this, [this, slot, file](const WebServer::Reply& reply) {
            TakePicture(reply, file,
                        Bind(this, [this, slot](const std::shared_ptr<Texture>& picture, const std::string& error) {
                            if (!error.empty()) Log::Warning("UI_TextureNotice, {}", error);
                            OnAnswer(slot, picture);
                        }));
        }));
}

void UI_TextureNotice::OnAnswer(int slot, const std::shared_ptr<Texture>& picture) {
    PATCHABLE(UI_TextureNotice::OnAnswer, slot, picture);
    txList.at(slot) = picture;
    // Answers may come in any order; the fifth opens the notice, whichever slot it is for.
    if (++completeIndex == maxCount) ShowPictures();
}

void UI_TextureNotice::ShowPictures() {
    PATCHABLE(UI_TextureNotice::ShowPictures);
    // Walking by slot keeps the page order independent of arrival. Pictures in slots 0, 2 and 4
    // become pages 0, 1 and 2.
    for (const std::shared_ptr<Texture>& picture : txList) {
        if (picture) AddPage(picture);
    }
    // Must come before front(), which needs at least one dot.
    if (uiTexList.empty()) return Destroy();
    root->SetActive(true);
    pointList.front()->SetValue(true);
    pictureGrid->Reposition();
    pointGrid->Reposition();
    StartTimer();
}

void UI_TextureNotice::AddPage(const std::shared_ptr<Texture>& picture) {
    PATCHABLE(UI_TextureNotice::AddPage, picture);
    Picture& page = Instantiate(*pictureTemplate, pictureGrid->GetNode());
    // The name is the page's index, taken before the page is added; OnCenter reads it back.
    page.GetNode().SetName(std::to_string(uiTexList.size()));
    page.GetNode().SetActive(true);
    page.SetTexture(picture);
    uiTexList.emplace_back(page);

    Toggle& point = Instantiate(*pointTemplate, pointGrid->GetNode());
    point.GetNode().SetActive(true);
    pointList.emplace_back(point);
}

// ---- Paging

void UI_TextureNotice::OnCenter(Node& page) {
    PATCHABLE(UI_TextureNotice::OnCenter, page);
    nowIndex = ParseOrZero<size_t>(page.Name());
    pointList.at(nowIndex)->SetValue(true);
    StartTimer();
}

void UI_TextureNotice::StartTimer() {
    PATCHABLE(UI_TextureNotice::StartTimer);
    StopTimer();
    autoTimer = TimerManager::AddTimerReturn(kSecondsPerPage, Bind(this, &UI_TextureNotice::TurnPage));
}

void UI_TextureNotice::StopTimer() {
    PATCHABLE(UI_TextureNotice::StopTimer);
    // The exchange empties autoTimer, so a repeated stop does not hand over the old timer again.
    TimerManager::Remove(std::exchange(autoTimer, nullptr));
}

void UI_TextureNotice::TurnPage() {
    PATCHABLE(UI_TextureNotice::TurnPage);
    // Wraps round: after page 2 of three, (2 + 1) % 3 gives page 0. nowIndex is left for OnCenter
    // to change.
    centerOnChild->CenterOn(uiTexList[(nowIndex + 1) % uiTexList.size()]->GetNode());
}

}  // namespace Modules::UI
