/*
 * Runs a function in a forked child and reports its result as an exit code. The wait status is
 * stored once the child has been reaped, so later calls neither wait again nor signal a process id
 * that may since belong to another process.
 */
#include "playtest/ForkedRun.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <thread>

ForkedRun::ForkedRun(const std::function<bool()>& body)
{
    // Output still in the buffers would be copied into the child and written twice.
    std::fflush(nullptr);
    process = fork();
    if (process < 0)
        throw std::runtime_error("no process could be started");
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        bool passed = false;
        try {
            passed = body();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        std::fflush(nullptr);
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent.
        _exit(passed ? EXIT_SUCCESS : FAILED);
    }
}

ForkedRun::~ForkedRun()
{
    if (!HasEnded()) {
        Kill();
        Wait();
    }
}

bool ForkedRun::HasEnded()
{
    if (status)
        return true;
    int result = 0;
    if (waitpid(process, &result, WNOHANG) == process)
        status = result;
    return status.has_value();
}

void ForkedRun::Kill()
{
    if (!status)
        kill(process, SIGKILL);
}

int ForkedRun::Wait()
{
    if (!status) {
        int result = 0;
        // A signal handled by the parent can interrupt the wait, which then has to start again.
        while (waitpid(process, &result, 0) < 0 && errno == EINTR) {
        }
        status = result;
    }
    return *status;
}

int ForkedRun::Wait(std::chrono::seconds limit)
{
    for (const auto end = std::chrono::steady_clock::now() + limit; !HasEnded();) {
        if (std::chrono::steady_clock::now() > end) {
            Kill();
            Wait();
            throw std::runtime_error("the game hung");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *status;
}
