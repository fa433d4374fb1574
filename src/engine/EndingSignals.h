#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <array>
#include <csignal>

// The desktop's ways of ending a program: SIGTERM at logout or shutdown, SIGINT for Ctrl-C in its terminal,
// SIGHUP when that terminal closes. While this lives, each of them quits the application's event loop on the
// main thread, so that the game ends as it does when its window is closed. A signal that the program was
// started with ignored, as under nohup, stays ignored.
class EndingSignals : public QObject {
public:
    EndingSignals();
    ~EndingSignals() override;
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    // Whether a signal has come; one that came before the event loop ran could not quit it.
    bool HaveCome() const { return haveCome; }

private:
    static constexpr std::array SIGNALS{SIGTERM, SIGINT, SIGHUP};

    static void Note(int signal);
    void Hear();

    std::array<int, 2> pipe{-1, -1};
    std::array<struct sigaction, SIGNALS.size()> before{};
    std::unique_ptr<QSocketNotifier> notifier;
    bool haveCome = false;
};
