/*
 * Carries a signal from its handler to the event loop through a pipe. The handler writes the
 * signal's number as one byte, the notifier wakes on the read end, and the loop there logs what
 * came before the application is told to exit. Handlers are installed after the pipe is made and
 * put back before it is closed, so that they have somewhere to write.
 */
#include "engine/EndingSignals.h"

#include "engine/log/Log.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

// The handler may touch nothing but this.
std::atomic<int> writeEnd = -1;

std::string_view NameOf(int signal)
{
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
    }
}

} // namespace

EndingSignals::EndingSignals()
{
    // Non-blocking at both ends: the handler must not wait on a full pipe, and the reading loop
    // must stop at an empty one.
    if (pipe2(pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(fmt::format("No pipe for the ending signals: {}", std::strerror(errno)));
    writeEnd = pipe[1];
    notifier = std::make_unique<QSocketNotifier>(pipe[0], QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &EndingSignals::Hear);

    struct sigaction action {};
    action.sa_handler = &EndingSignals::Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < SIGNALS.size(); ++index) {
        sigaction(SIGNALS[index], nullptr, &before[index]);
        if (before[index].sa_handler != SIG_IGN)
            sigaction(SIGNALS[index], &action, nullptr);
    }
}

EndingSignals::~EndingSignals()
{
    for (std::size_t index = 0; index < SIGNALS.size(); ++index)
        sigaction(SIGNALS[index], &before[index], nullptr);
    writeEnd = -1;
    // The notifier has to stop watching the descriptor before it is closed.
    notifier.reset();
    close(pipe[0]);
    close(pipe[1]);
}

void EndingSignals::Note(int signal)
{
    // The interrupted code may be about to read errno, which write can change.
    const int savedError = errno;
    const auto byte = static_cast<char>(signal);
    // A full pipe already holds a request to end.
    [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
    errno = savedError;
}

void EndingSignals::Hear()
{
    char byte = 0;
    while (read(pipe[0], &byte, 1) == 1) {
        Log::Info(fmt::format("Quitting on {}.", NameOf(byte)));
        haveCome = true;
    }
    // Not quit(), which a window may refuse.
    QCoreApplication::exit(EXIT_SUCCESS);
}
