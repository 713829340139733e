/*
 * Fades or sizes widgets through the steps that TweenActionBase declares. Capture finds the
 * widgets and records what Restore needs, so it has to come before the other steps, which rely on
 * those handles.
 */
#include "ui/animation/WidgetTweens.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "ui/library/Mathematics.h"

namespace UIAnimation::Tween {

using PelloroUISystem::Mathematics::LerpFloat;

REFLECT(TweenAlphaBy);
REFLECT(TweenAlphaTo);

void TweenAlphaOfTree::Capture() {
    for (Widget* widget : GetNode().GetComponentsInTree<Widget>(Node::Inactive::Skip)) {
        m_widgets.push_back({widget, widget->GetColor()});
    }
}

void TweenAlphaOfTree::Restore() {
    for (const Fade& fade : m_widgets) {
        if (fade.widget) fade.widget->SetColor(fade.color);
    }
}

void TweenAlphaOfTree::Begin() {
    for (Fade& fade : m_widgets) {
        if (!fade.widget) continue;
        // Taken anew for each run, so runs of TweenAlphaBy add up: with deltaAlpha 0.5, alpha 0.2
        // goes to 0.7, and the next run to 1, clamped from 1.2.
        fade.from = fade.widget->Alpha();
        fade.to = EndAlpha(fade.from);
    }
}

void TweenAlphaOfTree::Lerp(float normalizedTime) {
    for (const Fade& fade : m_widgets) {
        // Builds on the captured colour, so a tint set since then is overwritten.
        if (fade.widget) fade.widget->SetColor(fade.color.WithAlpha(LerpFloat(fade.from, fade.to, normalizedTime)));
    }
}

REFLECT(TweenWidgetAlphaTo);

void TweenWidgetAlphaTo::Capture() {
    m_UIWidget = GetNode().GetComponent<Widget>();
    fromAlpha = m_UIWidget->Alpha();
}

void TweenWidgetAlphaTo::Lerp(float normalizedTime) {
    m_UIWidget->SetAlpha(LerpFloat(fromAlpha, toAlpha, normalizedTime));
}

REFLECT(TweenSpriteSizeTo);

void TweenSpriteSizeTo::Capture() {
    sprite = GetNode().GetComponent<Widget>();
    // Serves Restore alone; a run starts from fromWidthAndHeight.
    m_originalSize = sprite->Size();
}

void TweenSpriteSizeTo::Restore() {
    sprite->SetSize(m_originalSize);
}

void TweenSpriteSizeTo::Lerp(float normalizedTime) {
    // Drops the fraction: from 10 to 15 at 0.5 gives 12.5, set as 12.
    sprite->SetSize(glm::trunc(fromWidthAndHeight + (toWidthAndHeight - fromWidthAndHeight) * normalizedTime));
}

void TweenSpriteSizeTo::ApplyEnd() {
    sprite->SetSize(glm::trunc(toWidthAndHeight));
}

}  // namespace UIAnimation::Tween
