#include "ui/billboard/Billboard.h"

#include "core/effects/FollowPosition.h"
#include "core/script/Patchable.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"

namespace Modules::UI {

REFLECT(Billboard);

FollowPosition& Billboard::FollowPos() const {
    PATCHABLE(Billboard::FollowPos);
    return *followPos;
}

void Billboard::Follow(Handle<Node> target, Handle<Node> lookAt) {
    PATCHABLE(Billboard::Follow, target, lookAt);
    followPos->targetTrans = target;
    followPos->lookAtTrans = lookAt;
    // A plate taken from the queue no longer keeps the pace of the avatar that it was over.
    followPos->pace = nullptr;
}

void Billboard::Hide() {
    PATCHABLE(Billboard::Hide);
    GetNode().SetActive(false);
    Follow(nullptr, nullptr);
}

REFLECT(Billboard_Model);

void Billboard_Model::Show(const std::string& text) {
    PATCHABLE(Billboard_Model::Show, text);
    labModelName->SetText(Literal(text));
    GetNode().SetActive(true);
}

}  // namespace Modules::UI
