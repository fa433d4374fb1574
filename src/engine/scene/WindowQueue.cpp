/*
 * Decides which windows may be seen. A turn enters through Ask, waits in `waiting`, and moves to
 * `shown` through ShowNext, or directly when it is blocking or a tap opened it. Until EndFrame,
 * the turn shown last without blocking is kept in `undrawn` and can still be swapped for one that
 * comes earlier in the order. PutAside sends a shown turn back to waiting, while Leave removes it
 * from both lists.
 */
#include "engine/scene/WindowQueue.h"

#include "engine/Engine.h"

#include <QDebug>
#include <QQmlEngine>

WindowTurn::WindowTurn(QObject* parent) : QObject(parent) {}

WindowTurn::~WindowTurn()
{
    // The QObject part is still alive here, so the guarded pointers in the lists still match this
    // turn.
    Engine::Get().windows.Leave(*this);
}

void WindowTurn::SetWanted(bool isWanted)
{
    if (wanted == isWanted)
        return;
    wanted = isWanted;
    Q_EMIT wantedChanged();
    if (!isComplete)
        return;
    // Reads `wanted` again rather than `isWanted`, because a handler of the signal may have
    // flipped it. Leave then runs twice, and the second run finds nothing to remove.
    if (wanted)
        Engine::Get().windows.Ask(*this);
    else
        Engine::Get().windows.Leave(*this);
}

void WindowTurn::componentComplete()
{
    isComplete = true;
    if (wanted)
        Engine::Get().windows.Ask(*this);
}

WindowQueue* WindowQueue::create(QQmlEngine*, QJSEngine*)
{
    WindowQueue* queue = &Engine::Get().windows;
    // QML would otherwise own what create returns and delete it, but the queue is a member of
    // Engine.
    QQmlEngine::setObjectOwnership(queue, QQmlEngine::CppOwnership);
    return queue;
}

void WindowQueue::Ask(WindowTurn& turn)
{
    Forget();
    const auto isThis = [&](const auto& entry) { return entry == &turn; };
    // A turn already shown or waiting keeps its place and its number.
    if (std::ranges::any_of(shown, isThis) ||
        std::ranges::any_of(waiting, [&](const Waiting& entry) { return isThis(entry.turn); }))
        return;
    // A blocking turn is never recorded in `undrawn`, so no later asker takes its place.
    if (turn.blocking)
        return Show(turn);
    // Without a place it would go after every other, which is seldom what was meant.
    if (inputDepth == 0 && !turn.yields && !order.isEmpty() && !order.contains(turn.name))
        qWarning().noquote() << QString(R"(WindowQueue: the window "%1" opens on its own, but the order has )"
                                        "no place for it")
                                    .arg(turn.name);
    waiting.push_back({&turn, ++asks});
    if (inputDepth == 0)
        return ShowNext();

    // What a tap opens goes above the window it was opened from, unless the same tap has already opened one
    // that comes before it.
    if (undrawn && Rank(waiting.back()).first < Rank({undrawn, 0}).first)
        PutAside(*undrawn);
    if (undrawn || (turn.yields && !shown.empty()))
        return;
    if (!turn.yields) {
        // Goes over a copy, since PutAside erases from `shown`.
        for (const QPointer<WindowTurn>& card : std::vector(shown)) {
            if (card && card->yields)
                PutAside(*card);
        }
    }
    Show(turn);
    undrawn = &turn;
    // The newest number, which also covers turns put aside just above, so ShowNext lets only later
    // askers replace this one.
    undrawnAsked = asks;
}

void WindowQueue::Leave(WindowTurn& turn)
{
    std::erase_if(shown, [&](const QPointer<WindowTurn>& entry) { return entry == &turn; });
    std::erase_if(waiting, [&](const Waiting& entry) { return entry.turn == &turn; });
    if (undrawn == &turn)
        undrawn = nullptr;
    Hide(turn);
}

void WindowQueue::EndFrame()
{
    // Must run before the resets below: it still needs `undrawn` to let a late asker in, and Show
    // needs `hiddenSinceDrawn` to notice a flicker.
    ShowNext();
    undrawn = nullptr;
    drawn.assign(shown.begin(), shown.end());
    hiddenSinceDrawn.clear();
}

void WindowQueue::ShowNext()
{
    Forget();
    const auto next = Best();
    if (next == waiting.end())
        return;
    // Taken out of the entry first, since PutAside adds to `waiting` and may invalidate `next`.
    WindowTurn& turn = *next->turn;
    const std::uint64_t asked = next->asked;
    if (undrawn && asked > undrawnAsked && Rank(*next).first < Rank({undrawn, 0}).first)
        PutAside(*undrawn);
    // A card needs an empty screen, while a window only needs no other window up.
    if (IsWindowUp() || (turn.yields && !shown.empty()))
        return;
    // Only cards can be up here, and they give way.
    while (!shown.empty())
        PutAside(*shown.front());
    Show(turn);
    undrawn = &turn;
    undrawnAsked = asked;
}

std::pair<int, std::uint64_t> WindowQueue::Rank(const Waiting& entry) const
{
    // With three names in the order, listed windows get 0 to 2, unlisted ones 3 and cards 4. Equal
    // places go by who asked first.
    const int listed = static_cast<int>(order.indexOf(entry.turn->name));
    const int place = entry.turn->yields ? static_cast<int>(order.size()) + 1
                      : listed < 0       ? static_cast<int>(order.size())
                                         : listed;
    return {place, entry.asked};
}

std::vector<WindowQueue::Waiting>::iterator WindowQueue::Best()
{
    auto best = waiting.end();
    for (auto entry = waiting.begin(); entry != waiting.end(); ++entry) {
        if (best == waiting.end() || Rank(*entry) < Rank(*best))
            best = entry;
    }
    return best;
}

bool WindowQueue::IsWindowUp() const
{
    // Dereferences without a null check, so Forget must have run before.
    return std::ranges::any_of(shown, [](const QPointer<WindowTurn>& turn) { return !turn->yields; });
}

void WindowQueue::Show(WindowTurn& turn)
{
    std::erase_if(waiting, [&](const Waiting& entry) { return entry.turn == &turn; });
    shown.emplace_back(&turn);
    turn.isShown = true;
    // Its entrance would play again, over a window that never went out of sight.
    const auto isThis = [&](const QPointer<WindowTurn>& entry) { return entry == &turn; };
    if (std::erase_if(hiddenSinceDrawn, isThis) > 0)
        qWarning().noquote()
            << QString(R"(WindowQueue: the window "%1" was hidden and shown again within a frame)")
                   .arg(turn.name);
}

void WindowQueue::Hide(WindowTurn& turn)
{
    turn.isShown = false;
    const auto isThis = [&](const QPointer<WindowTurn>& entry) { return entry == &turn; };
    // A turn that was not in sight when the last frame ended cannot flicker, so it is not noted.
    if (std::ranges::any_of(drawn, isThis) && !std::ranges::any_of(hiddenSinceDrawn, isThis))
        hiddenSinceDrawn.emplace_back(&turn);
}

void WindowQueue::PutAside(WindowTurn& turn)
{
    if (undrawn == &turn)
        undrawn = nullptr;
    std::erase_if(shown, [&](const QPointer<WindowTurn>& entry) { return entry == &turn; });
    // The new number puts it behind those already waiting at the same place.
    waiting.push_back({&turn, ++asks});
    Hide(turn);
}

void WindowQueue::Forget()
{
    std::erase_if(shown, [](const QPointer<WindowTurn>& turn) { return !turn; });
    std::erase_if(waiting, [](const Waiting& entry) { return !entry.turn; });
    std::erase_if(drawn, [](const QPointer<WindowTurn>& turn) { return !turn; });
    std::erase_if(hiddenSinceDrawn, [](const QPointer<WindowTurn>& turn) { return !turn; });
}
