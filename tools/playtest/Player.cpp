/*
 * Plays an engine as a user would, one frame at a time on a clock that it moves itself. A tap or
 * drag first finds a reachable point for the control, then sends mouse events to the window,
 * checks after the press who holds the pointer, and ends with one frame. Waiting is counted in
 * frame lengths of game time, while background work and answers from the display are awaited in
 * real time.
 */
#include "playtest/Player.h"

#include "engine/geometry/ScrollRectExtensions.h"
#include "engine/loading/UILoadingPanel.h"
#include "engine/popup/UIPopup.h"
#include "playtest/ControlFinder.h"

#include <QGuiApplication>
#include <QThread>

#include <fmt/format.h>

namespace {

constexpr TimeSpan LONGEST_LOADING = 2min;
constexpr int DRAG_STEPS = 12;
// Nested layouts settle one level at a time.
constexpr int LAYOUT_PASSES = 3;

// Children settle before their parent. A parent can then resize its children again, which is why
// LayOut repeats the whole walk.
void Polish(QQuickItem& item)
{
    for (QQuickItem* child : item.childItems())
        if (child->isVisible())
            Polish(*child);
    item.ensurePolished();
}

void ScrollIntoView(const QQuickItem& control)
{
    // Goes on past the first list, since a list may itself lie in another one that is scrolled
    // away. The inner list moves first, and the outer one is judged by the place the control has
    // then.
    for (QQuickItem* list = control.parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable") ||
            list->boundingRect().contains(control.mapRectToItem(list, control.boundingRect())))
            continue;
        const QPointF position = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(*list, control);
        list->setProperty("contentX", position.x());
        list->setProperty("contentY", position.y());
    }
}

void AwaitDisplay(const std::function<bool()>& hasAnswered)
{
    // Gives up silently after about 5 seconds (1000 tries of 5 ms). The manual clock stands still
    // meanwhile.
    for (int attempt = 0; attempt < 1000 && !hasAnswered(); ++attempt) {
        QThread::msleep(5);
        QGuiApplication::sync();
    }
}

QQuickItem* ItemOf(QObject* grabber)
{
    auto* item = qobject_cast<QQuickItem*>(grabber);
    // A pointer handler acts for its parent.
    return item || !grabber ? item : grabber->property("parent").value<QQuickItem*>();
}

} // namespace

void Player::PrepareProcess(bool wantsDisplay)
{
    const bool hasDisplay = wantsDisplay && qEnvironmentVariableIsSet("DISPLAY");
    qputenv("QT_QPA_PLATFORM", hasDisplay ? "xcb" : "offscreen");
    if (!hasDisplay)
        qputenv("QT_QUICK_BACKEND", "software");
}

Player::Player(Engine& engine, ManualClock& clock)
    : engine(engine), clock(clock), window(engine.stage.Window())
{
    window.installEventFilter(this);
}

bool Player::eventFilter(QObject*, QEvent* event)
{
    // Swallows the window's update requests, which would otherwise draw it. Other events pass.
    return event->type() == QEvent::UpdateRequest;
}

void Player::RunFrame()
{
    RunFrame(frameLength);
}

void Player::RunFrame(TimeSpan length)
{
    // The clock moves first, so that the frame already sees the time at its end.
    clock.Advance(length);
    engine.RunFrame(length);
    ++framesRun;
    QCoreApplication::processEvents();
    while (waitsForBackground && !engine.background.IsIdle()) {
        QThread::usleep(20);
        QCoreApplication::processEvents();
    }
    // Outside an event loop, processEvents leaves objects given to deleteLater alive, so they are
    // deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Player::Wait(TimeSpan span)
{
    // The last frame is cut to fit: 40 ms in frames of 16 ms makes 16, 16 and 8.
    for (TimeSpan left = span; left > TimeSpan::zero(); left -= frameLength)
        RunFrame(std::min(left, frameLength));
}

bool Player::WaitUntil(const std::function<bool()>& condition, TimeSpan limit)
{
    // The condition is tested before the first frame and once more after the last. A limit of 30
    // ms with frames of 16 ms runs at most two frames, so the wait can pass the limit by part of a
    // frame.
    for (TimeSpan waited{}; !condition(); waited += frameLength) {
        if (waited >= limit)
            return false;
        RunFrame();
    }
    return true;
}

void Player::WaitUntilLoaded()
{
    // The panel may not be up before a frame has run, and the wait would then end at once.
    RunFrame();
    if (!WaitUntil([] { return !UILoadingPanel::Instance()->IsShown() || UIPopup::Instance()->isShown; },
                   LONGEST_LOADING))
        throw std::runtime_error("the loading panel never went");
}

void Player::BeAway(TimeSpan span)
{
    // The span passes in one jump between pause and resume, without any frame.
    engine.Pause(clock.UtcNow());
    clock.Advance(span);
    engine.Resume();
}

void Player::LayOut()
{
    for (int pass = 0; pass < LAYOUT_PASSES; ++pass)
        Polish(engine.stage.Root());
}

QQuickItem* Player::TryFind(std::string_view path)
{
    LayOut();
    return ControlFinder::Find(engine.stage.Root(), path);
}

QQuickItem& Player::Find(std::string_view path)
{
    QQuickItem* control = TryFind(path);
    if (!control)
        throw std::runtime_error(fmt::format("there is no control {} (what a closed window, a hidden row or "
                                             "a waiting key holds is made when first shown)",
                                             path));
    return *control;
}

void Player::Tap(QQuickItem& control)
{
    const QPointF point = Reach(control);
    Press(control, point);
    Send(QEvent::MouseButtonRelease, point);
    RunFrame();
}

void Player::Drag(QQuickItem& from, QQuickItem& to)
{
    const QPointF start = Reach(from);
    if (!to.isVisible())
        throw std::runtime_error("the target is hidden");
    // Taken after Reach, because scrolling the source into view can move the target too. The
    // target itself is not scrolled to.
    const QPointF end = to.mapToScene(to.boundingRect().center());
    Press(from, start);
    for (int step = 1; step <= DRAG_STEPS; ++step)
        Send(QEvent::MouseMove, start + (end - start) * step / DRAG_STEPS);
    Send(QEvent::MouseButtonRelease, end);
    RunFrame();
}

void Player::Resize(QSize pixels)
{
    window.resize(pixels);
    // A window that is on a display learns its new size from there.
    AwaitDisplay([&] { return !window.handle() || window.contentItem()->size() == pixels; });
    RunFrame();
}

QImage Player::Screenshot()
{
    window.show();
    AwaitDisplay([&] { return window.isExposed(); });
    LayOut();
    return window.grabWindow();
}

QPointF Player::Reach(QQuickItem& control)
{
    if (!ControlFinder::IsShown(control))
        throw std::runtime_error("the control is hidden");
    if (!control.isEnabled())
        throw std::runtime_error("the control is disabled");
    ScrollIntoView(control);
    // Measured after scrolling, which moves the control. Only the centre must lie in the window,
    // so a control that is partly cut off can still be tapped.
    const QPointF centre = control.mapToScene(control.boundingRect().center());
    if (!QRectF({}, window.size()).contains(centre))
        throw std::runtime_error("the control lies outside the window");
    return centre;
}

void Player::Press(QQuickItem& control, QPointF point)
{
    // The press may delete the control. The pointer is then null, and the press counts as having
    // arrived.
    const QPointer<QQuickItem> target = &control;
    const QList<QQuickItem*> holders = Send(QEvent::MouseButtonPress, point);
    // A label is tapped through the button that it lies on.
    const auto isMeant = [&](const QQuickItem* holder) {
        return holder == target || target->isAncestorOf(holder) ||
               (holder->inherits("Clickable") && holder->isAncestorOf(target));
    };
    if (!target || std::ranges::any_of(holders, isMeant))
        return;
    const std::string reason = holders.isEmpty()
                                   ? "the control takes no taps"
                                   : "the control is covered by " + ControlFinder::Describe(*holders.front());
    // Leaves the wrong control before releasing, so that it is not clicked and the pointer is not
    // left down for the next event.
    Send(QEvent::MouseMove, {-1, -1});
    Send(QEvent::MouseButtonRelease, {-1, -1});
    throw std::runtime_error(reason);
}

QList<QQuickItem*> Player::Send(QEvent::Type type, QPointF point)
{
    QMouseEvent event(type, point, point, window.mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Events are 20 ms apart by a count of their own, so a gesture's speed does not depend on the
    // machine.
    event.setTimestamp(eventTime += 20);
    QCoreApplication::sendEvent(&window, &event);

    // The exclusive holder comes first, and Press names the first one when the control is covered.
    QList<QQuickItem*> holders{ItemOf(event.exclusiveGrabber(event.point(0)))};
    for (const QPointer<QObject>& grabber : event.passiveGrabbers(event.point(0)))
        holders.append(ItemOf(grabber));
    holders.removeAll(nullptr);
    return holders;
}
