/*
 * Plays gain effects by choosing a layer, then a text to reuse or an emitter to fire. Layers,
 * emitters and flow targets register themselves through the Add methods, and the lists hold them
 * as QPointers, so entries whose objects are gone read as null and are skipped. Floating texts are
 * reused once they have finished.
 */
#include "workshop/animations/AnimationPool.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace {

// Texts that play together each take another of these.
constexpr std::array LANES{0.0, -1.0, 1.0, -0.5, 0.5};

QPointF WorldCenter(const QQuickItem& item)
{
    return item.mapToScene(item.boundingRect().center());
}

} // namespace

void AnimationPool::PlayCurrencyGenerateAnimation(std::string_view text, const Picture& icon,
                                                  const QQuickItem& from)
{
    Play(GetFreeAnimation(currencyGenerateAnimations, currencyGenerateAnimationPrefab), text, icon, from);
}

void AnimationPool::PlayBuildAnimation(std::string_view text, const Picture& icon, const QQuickItem& from)
{
    Play(GetFreeAnimation(buildAnimations, buildTextAnimationPrefab), text, icon, from);
}

void AnimationPool::PlayEmitAnimation(std::string_view name)
{
    // The first match wins if two emitters share a name.
    for (SimpleEmitObject* emitter : emitAnimations) {
        if (emitter && emitter->effectName == ToQString(name))
            return emitter->EmitInstance(LayerFor(*emitter));
    }
    throw std::logic_error(fmt::format("No animation is named {}", name));
}

void AnimationPool::PlayCurrencyFlowAnimation(const Picture& currencyIcon)
{
    currencyFlowAnimation->SetCurrencyIcon(currencyIcon);
    currencyFlowAnimation->EmitInstance(LayerFor(*currencyFlowAnimation));
}

QQuickItem* AnimationPool::LayerFor(const QQuickItem& item) const
{
    // Remembers the first visible layer as a fallback while the search for the item's own layer
    // goes on.
    QQuickItem* shown = nullptr;
    for (FloatLayer* layer : layers) {
        if (!layer)
            continue;
        // The item's own layer is returned even when hidden, which lets Play drop the text.
        if (layer->parentItem() && layer->parentItem()->isAncestorOf(&item))
            return layer;
        if (!shown && layer->isVisible())
            shown = layer;
    }
    return shown;
}

QPointF AnimationPool::FlowDestination(const Picture& icon) const
{
    // The first pass looks for a target with this very icon, the second for one without an icon,
    // so a general target never wins over a visible specific one.
    for (const QString& wanted : {ToQString(icon), QString()}) {
        for (const FlowTarget* target : flowTargets) {
            if (target && target->isVisible() && target->icon == wanted)
                return WorldCenter(*target);
        }
    }
    return mapToScene({width() / 2, 0});
}

IconTextAnimationContainer& AnimationPool::GetFreeAnimation(Pool& pool, QQmlComponent* prefab)
{
    for (IconTextAnimationContainer* animation : pool) {
        if (animation->AnimationIsFinished())
            return *animation;
    }
    auto& animation = Scene::Instantiate<IconTextAnimationContainer>(prefab, this);
    // Uses the size before the push: the first text gets 0, the second -1, and the sixth starts
    // again at 0. A reused text keeps its lane.
    animation.lane = LANES[pool.size() % LANES.size()];
    pool.push_back(&animation);
    return animation;
}

void AnimationPool::Play(IconTextAnimationContainer& animation, std::string_view text, const Picture& icon,
                         const QQuickItem& from)
{
    QQuickItem* layer = LayerFor(from);
    if (layer && !layer->isVisible())
        return;
    animation.setParentItem(layer ? layer : this);
    animation.text = text;
    animation.icon = icon;
    // The parent must be set first, because the position is in the parent's coordinates.
    animation.setPosition(animation.parentItem()->mapFromScene(WorldCenter(from)));
    animation.Play();
}
