/*
 * Moves one effect instance to the point of each interface click and restarts it there. OnCreate
 * subscribes to the clicks and makes this component the one that Ins returns. OnLoadFinish builds
 * the instance, inactive, under this node; until then clicks and HideTouchEff do nothing.
 */
#include "ui/widgets/UI_TouchEff.h"

#include "engine/assets/Template.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace Common {
namespace {

struct LiveTouchEffect {
    Handle<UI_TouchEff> instance;
};

}  // namespace

REFLECT(UI_TouchEff);

Handle<UI_TouchEff> UI_TouchEff::Ins() {
    return Service<LiveTouchEffect>().instance;
}

void UI_TouchEff::OnCreate() {
    PointerRouter::Get().onAnyClick.Add(Bind(this, &UI_TouchEff::OnUICameraClick));
    Service<LiveTouchEffect>().instance = this;
}

void UI_TouchEff::OnDestroy() {
    // The instance is destroyed before the asset that it was made from is let go.
    if (touchObj) touchObj->Destroy();
    touchAsset.reset();
}

void UI_TouchEff::OnLoadFinish() {
    if (!touchAsset || !touchAsset->Template) return;
    touchObj = InstantiateInactive(touchAsset->Template->Root(), GetNode());
    touchObj->ResetLocalPlacement();
    // The whole tree takes this node's layer in place of the one from the template.
    touchObj->SetLayerOfTree(GetNode().Layer());
}

void UI_TouchEff::OnUICameraClick(Node&) {
    if (!touchObj) return;
    touchObj->SetPosition(UiRoot::Current()->ScreenToWorld(PointerRouter::Get().Current().position));
    // An effect plays from its start when it is activated.
    touchObj->SetActive(false);
    touchObj->SetActive(true);
}

void UI_TouchEff::HideTouchEff() {
    if (touchObj) touchObj->SetActive(false);
}

}  // namespace Common
