#pragma once

#include "engine/scene/Property.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <vector>

class QJSEngine;
class QQmlEngine;
class WindowQueue;

// One window's place in the queue. The window asks for its turn while it wants to be open, and is drawn only
// while it has it.
class WindowTurn : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // Where it stands in the queue's order; a name that the order does not hold comes after those it does,
    // and is warned of when the window opens on its own.
    SCENE_DATA(QString, name)
    // It does not wait, and is not put aside: a message that stops the game until it is answered.
    SCENE_DATA(bool, blocking, false)
    // A card that play goes on around. It gives way to any other window, and comes back after it.
    SCENE_DATA(bool, yields, false)
    Q_PROPERTY(bool wanted READ Wanted WRITE SetWanted NOTIFY wantedChanged FINAL)

    STATE(bool, isShown, false)

public:
    explicit WindowTurn(QObject* parent = nullptr);
    ~WindowTurn() override;

    bool Wanted() const { return wanted; }
    void SetWanted(bool isWanted);

Q_SIGNALS:
    void wantedChanged();

private:
    // It asks once its names are all set.
    void classBegin() override {}
    void componentComplete() override;

    bool wanted = false;
    bool isComplete = false;
};

// Shows one window at a time. A window that asks while another is up waits, and the next comes on the frame
// after the one before has closed, in the order of `order`, then in the order they asked. Of windows that ask
// within one frame the first in that order is shown. What the player's own tap opens comes at once, above the
// window it was opened from. Two faults of a scene are warned of: a window that opens on its own without a
// place in a given order, and one that is hidden and shown again within a frame.
class WindowQueue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Names of windows, the first to come first.
    Q_PROPERTY(QStringList order MEMBER order NOTIFY orderChanged FINAL)

public:
    // The engine's own, in QML too.
    static WindowQueue* create(QQmlEngine*, QJSEngine*);

    void Ask(WindowTurn& turn);
    void Leave(WindowTurn& turn);

    // At the end of a frame: the next waiting window comes when none is up.
    void EndFrame();

    // While one lives, what opens is the player's own doing: the window is handling a tap, or the reward of
    // an advertisement is given.
    class InputScope {
    public:
        explicit InputScope(WindowQueue& queue) : queue(queue) { ++queue.inputDepth; }
        ~InputScope() { --queue.inputDepth; }
        InputScope(const InputScope&) = delete;
        void operator=(const InputScope&) = delete;

    private:
        WindowQueue& queue;
    };

    QStringList order;

Q_SIGNALS:
    void orderChanged();

private:
    friend class Engine;
    WindowQueue() = default;

    struct Waiting {
        QPointer<WindowTurn> turn;
        std::uint64_t asked = 0;
    };

    // Lower comes first.
    std::pair<int, std::uint64_t> Rank(const Waiting& waiting) const;
    std::vector<Waiting>::iterator Best();
    void ShowNext();
    bool IsWindowUp() const;
    void Show(WindowTurn& turn);
    void PutAside(WindowTurn& turn);
    void Hide(WindowTurn& turn);
    void Forget();

    std::vector<QPointer<WindowTurn>> shown;
    // Shown since the last frame ended, so not yet drawn: one that asks later but comes first in the order
    // may still take its place.
    QPointer<WindowTurn> undrawn;
    std::uint64_t undrawnAsked = 0;
    std::vector<Waiting> waiting;
    // In sight at the end of the last frame, and those of them that have been hidden since: one that is shown
    // again before the frame ends flickers.
    std::vector<QPointer<WindowTurn>> drawn;
    std::vector<QPointer<WindowTurn>> hiddenSinceDrawn;
    std::uint64_t asks = 0;
    int inputDepth = 0;
};
