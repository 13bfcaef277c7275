/*
 * Runs each case in a forked process, so that a crash, a hang or a runaway heap ends that case
 * alone. The parent keeps up to `processes` children going and collects them as they end. A child
 * sets its limits, plays the case in a temporary folder and exits. Besides the exit status, that
 * folder is the way back: it holds the child's messages and its figures.
 */
#include "stress/Case.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/device/Folders.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* OUTPUT_FILE = "output.txt";
constexpr const char* FIGURES_FILE = "figures.txt";
constexpr long MAX_KIB = 1536 << 10;
constexpr int CHECKS_PER_SECOND = 10;
/// A case that is blocked uses no processor time, so the wall clock also sets a limit.
constexpr int WALL_CLOCK_FACTOR = 10;
constexpr size_t MAX_OUTPUT_SHOWN = 4000;

volatile sig_atomic_t checksLeft = 0;

// Comes ten times per second of processor time. The complaint goes out by plain `write`, since
// formatted output is not allowed in a signal handler. The abort ends the child by a signal, which
// the parent counts as a failure.
void CheckLimits(int) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    checksLeft = checksLeft - 1;
    if (checksLeft > 0 && usage.ru_maxrss < MAX_KIB) return;
    const std::string_view complaint = checksLeft > 0 ? "it is eating memory\n" : "it hangs\n";
    std::ignore = write(STDERR_FILENO, complaint.data(), complaint.size());
    std::abort();
}

void SetLimits(int seconds) {
    constexpr timeval INTERVAL{0, 1'000'000 / CHECKS_PER_SECOND};
    constexpr itimerval TIMER{INTERVAL, INTERVAL};
    // With 120 seconds, 1200 checks are granted, and the alarm below falls after 1200 seconds of
    // real time. SIGALRM has no handler here, so it kills the process.
    checksLeft = seconds * CHECKS_PER_SECOND;
    std::signal(SIGVTALRM, CheckLimits);
    setitimer(ITIMER_VIRTUAL, &TIMER, nullptr);
    alarm(seconds * WALL_CLOCK_FACTOR);
}

int RunAsChild(const Case& one, const fs::path& folder) {
    std::ignore = std::freopen((folder / OUTPUT_FILE).c_str(), "w", stderr);
    // Unbuffered, so that the last words reach the file even when the process is killed.
    std::setbuf(stderr, nullptr);
    SetLimits(one.maxSeconds);
    Figures figures;
    int status = EXIT_SUCCESS;
    try {
        RunHere(one, folder, figures);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = EXIT_FAILURE;
    }
    // The working folder is the case's own by now, which is where the parent looks. A case that
    // threw still hands in its figures.
    std::ofstream file(FIGURES_FILE);
    for (const auto& [name, count] : figures) file << fmt::format("{} {}\n", count, name);
    return status;
}

void AddFigures(const fs::path& folder, Figures& figures) {
    std::ifstream file(folder / FIGURES_FILE);
    double count = 0;
    // The count stands first because names may contain spaces.
    for (std::string name; file >> count && std::getline(file >> std::ws, name);) figures[name] += count;
}

struct Child {
    size_t number;
    std::unique_ptr<TemporaryFolder> folder = std::make_unique<TemporaryFolder>();
};

}  // namespace

int RunApart(std::span<const Case> cases, int processes, Figures& figures) {
    std::map<pid_t, Child> children;
    int failed = 0;
    for (size_t next = 0; next < cases.size() || !children.empty();) {
        if (next < cases.size() && std::ssize(children) < processes) {
            Child child{next++};
            // Text still in the buffer would be printed by the child as well.
            std::fflush(stdout);
            const pid_t id = fork();
            if (id < 0) throw std::runtime_error("cannot start a process");
            // `exit` destroys no local objects, so the child's copies of the temporary folders are
            // left alone.
            if (id == 0) std::exit(RunAsChild(cases[child.number], child.folder->Path()));
            children.emplace(id, std::move(child));
            continue;
        }
        int status = 0;
        // The extracted node keeps the folder alive until its output has been read.
        const auto ended = children.extract(wait(&status));
        const auto& [number, folder] = ended.mapped();
        AddFigures(folder->Path(), figures);
        if (status == 0) continue;
        ++failed;
        fmt::print("FAILED case {}: {}\n{}{}\n", number, cases[number].name,
                   ReadBytes(folder->Path() / OUTPUT_FILE).substr(0, MAX_OUTPUT_SHOWN),
                   WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    }
    return failed;
}

void RunHere(const Case& one, const fs::path& folder, Figures& figures) {
    fs::create_directories(folder);
    fs::current_path(folder);
    one.run(figures);
}

std::string ReadBytes(const fs::path& file) {
    std::ostringstream bytes;
    // A missing file reads as an empty string.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}
