#pragma once

#include "engine/scene/Scene.h"
#include "workshop/animations/CurrencyFlowAnimation.h"
#include "workshop/animations/FloatLayer.h"
#include "workshop/animations/FlowTarget.h"
#include "workshop/animations/IconTextAnimationContainer.h"

#include <string_view>
#include <vector>

// Plays the feedback that follows a gain, in the FloatLayer of the screen that it comes from, below that
// screen's windows.
class AnimationPool : public Component, public Single<AnimationPool> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, currencyGenerateAnimationPrefab)
    SCENE_DATA(QQmlComponent*, buildTextAnimationPrefab)
    SCENE_DATA(CurrencyFlowAnimation*, currencyFlowAnimation)

public:
    // Both float up from the middle of the given item, unless its screen is not shown.
    void PlayCurrencyGenerateAnimation(std::string_view text, const Picture& icon, const QQuickItem& from);
    void PlayBuildAnimation(std::string_view text, const Picture& icon, const QQuickItem& from);

    // Throws std::logic_error for a name that no emitter has.
    void PlayEmitAnimation(std::string_view name);
    // In the screen that is shown.
    void PlayCurrencyFlowAnimation(const Picture& currencyIcon);

    // The point in the window to which this icon flies: its counter, or the middle of the top edge.
    QPointF FlowDestination(const Picture& icon) const;

    void AddEmitter(SimpleEmitObject& emitter) { emitAnimations.emplace_back(&emitter); }
    void AddFlowTarget(FlowTarget& target) { flowTargets.emplace_back(&target); }
    void AddLayer(FloatLayer& layer) { layers.emplace_back(&layer); }

    // The layer of the screen that holds the item, else that of the screen that is shown; null without
    // layers.
    QQuickItem* LayerFor(const QQuickItem& item) const;

private:
    // The texts are this item's children. A pool grows to the number that played at once.
    using Pool = std::vector<IconTextAnimationContainer*>;

    IconTextAnimationContainer& GetFreeAnimation(Pool& pool, QQmlComponent* prefab);
    void Play(IconTextAnimationContainer& animation, std::string_view text, const Picture& icon,
              const QQuickItem& from);

    Pool currencyGenerateAnimations;
    Pool buildAnimations;
    std::vector<QPointer<SimpleEmitObject>> emitAnimations;
    std::vector<QPointer<FlowTarget>> flowTargets;
    std::vector<QPointer<FloatLayer>> layers;
};
