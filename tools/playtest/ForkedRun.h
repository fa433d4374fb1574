#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <new>
#include <optional>

// A piece of the playtest in a process of its own, so that it begins with nothing in memory and can really be
// killed.
class ForkedRun {
public:
    // The exit code when the body answers false or throws, told from that of a crash under the sanitizers.
    static constexpr int FAILED = 3;

    explicit ForkedRun(const std::function<bool()>& body);
    ForkedRun(const ForkedRun&) = delete;
    ForkedRun& operator=(const ForkedRun&) = delete;
    // Kills a process that is still running.
    ~ForkedRun();

    bool HasEnded();
    void Kill();
    // The wait status.
    int Wait();
    // Kills a process that has not ended by then, and throws that it hung.
    int Wait(std::chrono::seconds limit);

private:
    pid_t process = -1;
    std::optional<int> status;
};

// A value that a forked process and its parent both see, so it must hold nothing on the heap.
template <class Value>
std::shared_ptr<Value> SharedBetweenProcesses()
{
    void* memory = mmap(nullptr, sizeof(Value), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    return {new (memory) Value, [](Value* value) {
                value->~Value();
                munmap(value, sizeof(Value));
            }};
}
