// Runs a fuzz target without a fuzzing engine, so that every build tries it: each file of the corpus as it
// stands, then a fixed number of mutations of them. The mutations follow from the seed alone, so that a
// failure comes back on every run. The input that failed or hung is kept in fuzz-failure.bin.
//
//     TARGET [--mutations N] [--seed S] [--timeout SECONDS] PATH...

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// Loads the corpus into memory, gives each file to the target, then gives it mutated copies drawn
// from one seeded generator. Run publishes the current input through a global pointer and sets an
// alarm around the call; the signal handlers use that pointer to save the bytes before the process
// dies. The handlers must therefore be installed before the first Run. A target reports a failure
// by ending the process, so its return value is not looked at.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// 262,144 bytes. It limits mutated inputs only; corpus files run at their full size.
constexpr std::size_t MAX_LENGTH = 256 << 10;
constexpr char FAILURE_FILE[] = "fuzz-failure.bin";

// Read from a signal handler, and so a plain pointer.
const std::string* running = nullptr;

// Called from signal handlers, so it keeps to open, write and close, and neither allocates nor
// uses streams.
void KeepRunningInput()
{
    // Between inputs there is nothing to save, and an existing failure file stays as it is.
    if (running == nullptr)
        return;
    const int file = ::open(FAILURE_FILE, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(file, running->data(), running->size());
        ::close(file);
    }
    constexpr char NOTE[] = "The input that failed is kept in fuzz-failure.bin.\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, NOTE, sizeof NOTE - 1);
}

extern "C" void OnFatalSignal(int signal)
{
    KeepRunningInput();
    // Without the default action back in place, the raised signal would enter this handler again.
    // This way the process ends by the original signal, which its parent can see.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

extern "C" void OnAlarm(int)
{
    constexpr char NOTE[] = "One input ran past the time limit.\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, NOTE, sizeof NOTE - 1);
    KeepRunningInput();
    // The input is already saved, so abort must not go through OnFatalSignal and save it a second
    // time.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

// Edits of the kind that a fuzzing engine makes, biased toward the texts that the game reads.
class Mutator {
public:
    Mutator(std::uint64_t seed, const std::vector<std::string>& corpus) : random(seed), corpus(corpus) {}

    // Takes a copy, so the corpus text stays unchanged for later mutations.
    std::string Mutate(std::string input)
    {
        for (std::size_t edits = 1 + Below(6); edits > 0; --edits)
            Edit(input);
        // Edits may overshoot the limit, so the cut comes after the last of them.
        if (input.size() > MAX_LENGTH)
            input.resize(MAX_LENGTH);
        return input;
    }

private:
    static constexpr std::string_view SPECIAL{"0123456789-+.eE,;:\"{}[] \\\0\xFF", 26};
    static constexpr std::string_view NUMBERS[] = {"0",
                                                   "-1",
                                                   "1e308",
                                                   "-0",
                                                   "2147483648",
                                                   "-2147483649",
                                                   "9223372036854775808",
                                                   "4294967296",
                                                   "1.7976931348623157e309",
                                                   "0.00000000000000000000000000001",
                                                   "79228162514264337593543950336"};

    // A bound of 0 gives 0 instead of dividing by zero.
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random() % bound; }

    char SpecialByte() { return SPECIAL[Below(SPECIAL.size())]; }

    // Short ranges are the most common.
    std::size_t RangeLength(std::size_t available)
    {
        // One call in four allows up to 256 bytes, the others up to 8. With 5 bytes available the
        // length is 1 to 5 either way.
        const std::size_t longest = std::min<std::size_t>(available, Below(4) == 0 ? 256 : 8);
        return longest == 0 ? 0 : 1 + Below(longest);
    }

    std::string Number()
    {
        switch (Below(3)) {
        case 0: return std::string(NUMBERS[Below(std::size(NUMBERS))]);
        // The shift varies the magnitude and keeps the sign: a shift of 0 leaves all 64 bits, one
        // of 60 leaves -8 to 7.
        case 1: return std::to_string(static_cast<std::int64_t>(random()) >> Below(64));
        default: return std::string(1 + Below(400), static_cast<char>('1' + Below(9)));
        }
    }

    void Edit(std::string& input)
    {
        // The position may be the very end, where inserting still works. The length is then 0, and
        // the cases that change one byte check for it.
        const std::size_t at = Below(input.size() + 1);
        const std::size_t length = RangeLength(input.size() - at);
        switch (Below(10)) {
        case 0:
            if (at < input.size())
                input[at] = static_cast<char>(input[at] ^ (1 << Below(8)));
            break;
        case 1:
            if (at < input.size())
                input[at] = static_cast<char>(random());
            break;
        case 2:
            if (at < input.size())
                input[at] = SpecialByte();
            break;
        case 3: input.erase(at, length); break;
        case 4: input.insert(at, 1 + Below(3), SpecialByte()); break;
        case 5: {
            // The length is not fitted to the start; substr stops at the end of the input.
            const std::string piece = input.substr(Below(input.size() + 1), RangeLength(input.size()));
            input.insert(Below(input.size() + 1), piece);
            break;
        }
        case 6:
            if (!corpus.empty()) {
                const std::string& other = corpus[Below(corpus.size())];
                const std::size_t from = Below(other.size() + 1);
                input.insert(at, other.substr(from, RangeLength(other.size() - from)));
            }
            break;
        case 7: {
            // Replaces a run of digits, or puts a number in.
            std::size_t end = at;
            while (end < input.size() && std::isdigit(static_cast<unsigned char>(input[end])))
                ++end;
            // Digits before the position stay: in 7200, starting at the 2, only 200 is replaced.
            // On a non-digit the run is empty and the number is inserted.
            input.replace(at, end - at, Number());
            break;
        }
        case 8: input.resize(at); break;
        default: {
            const std::string piece = input.substr(at, length);
            // At most 64 copies of 256 bytes, so 16,384 bytes in one edit. The last copy may pass
            // the limit, which Mutate then trims.
            for (std::size_t copies = 1 + Below(64); copies > 0 && input.size() < MAX_LENGTH; --copies)
                input.insert(at, piece);
            break;
        }
        }
    }

    // One generator serves the whole run, so each mutation depends on every draw before it. Adding
    // or reordering draws changes what a seed produces.
    std::mt19937_64 random;
    // Not a copy: the vector must outlive the Mutator.
    const std::vector<std::string>& corpus;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> ReadCorpus(const std::vector<fs::path>& paths)
{
    std::vector<fs::path> files;
    for (const fs::path& path : paths) {
        if (fs::is_directory(path)) {
            for (const auto& entry : fs::recursive_directory_iterator(path))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else if (fs::exists(path)) {
            files.push_back(path);
        }
    }
    // Directories are listed in no fixed order. Sorting ties each index, and so each mutation, to
    // the same file on every run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> corpus;
    for (const fs::path& file : files)
        corpus.push_back(ReadFile(file));
    return corpus;
}

void Run(const std::string& input, unsigned timeout)
{
    // Set before the alarm, so that OnAlarm finds the input. A timeout of 0 sets no alarm and so
    // no limit.
    running = &input;
    ::alarm(timeout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    ::alarm(0);
    running = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    long mutations = 1000;
    std::uint64_t seed = 1;
    unsigned timeout = 20;
    std::vector<fs::path> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (i + 1 < argc && argument == "--mutations")
            mutations = std::stol(argv[++i]);
        else if (i + 1 < argc && argument == "--seed")
            seed = std::stoull(argv[++i]);
        else if (i + 1 < argc && argument == "--timeout")
            timeout = static_cast<unsigned>(std::stoul(argv[++i]));
        else
            paths.emplace_back(argument);
    }

    // SIGABRT is included because FuzzTarget::Fail ends in abort.
    for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, OnFatalSignal);
    std::signal(SIGALRM, OnAlarm);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer can end the process after a report without raising any of these signals.
    __sanitizer_set_death_callback(KeepRunningInput);
#endif

    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> corpus = ReadCorpus(paths);
    for (const std::string& input : corpus)
        Run(input, timeout);
    Mutator mutator(seed, corpus);
    // Mutations go round the corpus: with 3 files, i = 4 starts from file 1. Without a corpus they
    // grow from an empty string. The temporary lives until Run returns, so the published pointer
    // stays valid.
    for (long i = 0; i < mutations; ++i)
        Run(mutator.Mutate(corpus.empty() ? std::string() : corpus[i % corpus.size()]), timeout);

    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::cout << corpus.size() << " inputs of the corpus and " << mutations << " mutations from seed " << seed
              << " ran in " << elapsed.count() << " s.\n";
    return 0;
}
