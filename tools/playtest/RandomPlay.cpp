#include "playtest/RandomPlay.h"

#include "core/crystals/CrystalsController.h"
#include "engine/controls/Clickable.h"
#include "playtest/ControlFinder.h"
#include "workshop/economy/CurrencyController.h"

namespace {

// Longer than an advertisement, a download or any animation that holds the player up.
constexpr TimeSpan LONGEST_HOLD_UP = 1min;

// Walks in drawing order, so that a blocker over the whole stage hides all that came before it.
void CollectReachable(const QQuickItem& parent, QSizeF stage, std::vector<QQuickItem*>& buttons)
{
    QList<QQuickItem*> children = parent.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->inherits("QQuickMouseArea") && child->size() == stage) {
            buttons.clear();
            // A tutorial's spotlight lets one control through.
            if (auto* target = parent.property("target").value<QQuickItem*>())
                buttons.push_back(target);
        }
        if (qobject_cast<Clickable*>(child))
            buttons.push_back(child);
        CollectReachable(*child, stage, buttons);
    }
}

std::vector<QQuickItem*> ReachableButtons(Engine& engine)
{
    std::vector<QQuickItem*> buttons;
    CollectReachable(engine.stage.Root(), engine.stage.Root().size(), buttons);
    return buttons;
}

// A blocker that shows nothing of its own only holds the player up while something else goes on.
void CheckForBareBlockers(const QQuickItem& parent, QSizeF stage)
{
    for (const QQuickItem* child : parent.childItems()) {
        if (!child->isVisible())
            continue;
        // A tutorial's spotlight is drawn beside its blocker.
        if (child->inherits("QQuickMouseArea") && child->size() == stage && child->childItems().empty() &&
            !parent.property("target").isValid())
            throw std::runtime_error("a blocker is left up: " + ControlFinder::Describe(*child));
        CheckForBareBlockers(*child, stage);
    }
}

void CheckBalances()
{
    CurrencyController* currencies = CurrencyController::Instance();
    if (currencies && (currencies->Cash().Amount < 0 || currencies->Coins().Amount < 0 ||
                       CrystalsController::Instance()->Crystals() < 0))
        throw std::runtime_error("a balance is negative");
}

} // namespace

void PlayAtRandom(Player& player, Engine& engine, int moves, std::uint64_t seed, std::uint64_t frameLimit)
{
    Chance chance(seed);
    for (; moves > 0 && player.framesRun < frameLimit; --moves) {
        std::vector<QQuickItem*> buttons;
        if (!player.WaitUntil([&] { return !(buttons = ReachableButtons(engine)).empty(); }, LONGEST_HOLD_UP))
            throw std::runtime_error("nothing can be pressed any more");
        const auto anyButton = [&]() -> QQuickItem& { return *buttons[chance.Below(buttons.size())]; };

        const int roll = chance.Range(0, 100);
        try {
            if (roll < 2) {
                player.BeAway(std::chrono::minutes(chance.Range(-120, 1500)));
            } else if (roll < 20) {
                player.Wait(std::chrono::milliseconds(chance.Range(0, 8000)));
            } else if (QQuickItem& button = anyButton(); roll < 26) {
                player.Drag(button, anyButton());
            } else {
                player.LayOut();
                player.Tap(button);
            }
        } catch (const std::runtime_error&) {
            // A button may lie under a card or outside the window; a real finger would miss it too.
        }
        CheckBalances();
    }
    player.Wait(LONGEST_HOLD_UP);
    CheckForBareBlockers(engine.stage.Root(), engine.stage.Root().size());
}
