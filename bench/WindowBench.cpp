#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "Measure.h"
#include "engine/core/Time.h"
#include "platform/device/SqliteStore.h"
#include "support/Folders.h"

using namespace std::chrono_literals;

namespace {

/// The fastest launch counts.
constexpr int LAUNCHES = 3;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A program with a window, watched from outside. It has shown its first picture once this is constructed.
class Program {
public:
    /// The game's campaign is open up to `level`, if one is given.
    Program(const std::string& command, int level) {
        if (level > 0) SqliteStore(folder.Path() / "progress.db").Write("TotalUnlockedLevel_Block", level);
        const std::string line =
            fmt::format("cd '{}' && LD_PRELOAD='{}' exec env {} >pictures", folder.Path().string(), COUNTER, command);
        const double start = Now();
        id = fork();
        if (id == 0) _exit(execlp("sh", "sh", "-c", line.c_str(), nullptr));
        while (Pictures() == 0) {
            if (waitpid(id, nullptr, WNOHANG) != 0) throw std::runtime_error(command + " showed no picture");
            std::this_thread::sleep_for(1ms);
        }
        secondsToFirstPicture = Now() - start;
    }
    ~Program() {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

    double Pictures() const { return static_cast<double>(folder.Read("pictures").size()); }
    bool HasLogged(std::string_view text) const { return folder.Read("log.txt").find(text) != std::string::npos; }

    double ProcessorSeconds() const {
        clockid_t clock{};
        clock_getcpuclockid(id, &clock);
        return SecondsOn(clock);
    }

    double PeakMebibytes() const {
        constexpr std::string_view FIELD = "VmHWM:";
        const std::string status = ReadFile(fmt::format("/proc/{}/status", id));
        return std::stod(status.substr(status.find(FIELD) + FIELD.size())) / 1024;
    }

    double secondsToFirstPicture = 0;

private:
    ScratchFolder folder;
    pid_t id;
};

struct Costs {
    double firstPicture = INFINITY;
    double mebibytes = 0;
    /// What 60 pictures a second take, also where a busy machine let it show fewer.
    double cores = 0;
};

void Act(const std::string& actions) {
    if (std::system(("xdotool " + actions).c_str()) != 0) throw std::runtime_error("xdotool failed");
}

/// Plays the furthest level open, from the home screen.
void EnterLevel(const Program& game, int level) {
    for (int clicks = 0; !game.HasLogged(fmt::format("SET UP GAME {} Block", level)); ++clicks) {
        if (clicks == 60) throw std::runtime_error(fmt::format("level {} did not start", level));
        Act("mousemove 640 625 click 1 sleep 0.5");
    }
}

/// What a program costs, and if it is the game, in that level of the campaign.
Costs CostsOf(const std::string& command, int level = 0) {
    Costs costs;
    for (int i = 0; i < LAUNCHES; ++i) {
        costs.firstPicture = std::min(costs.firstPicture, Program(command, level).secondsToFirstPicture);
    }
    const Program program(command, level);
    if (level > 0) EnterLevel(program, level);
    std::this_thread::sleep_for(1s);
    const double seconds = program.ProcessorSeconds(), pictures = program.Pictures();
    for (int lap = 0; lap < 2; ++lap) Act("keydown Right sleep 1 keyup Right keydown Left sleep 1 keyup Left");
    costs.cores = (program.ProcessorSeconds() - seconds) / (program.Pictures() - pictures) * Time::FRAME_RATE;
    costs.mebibytes = program.PeakMebibytes();
    return costs;
}

void Compare(std::string_view name, const Costs& game, const Costs& floor) {
    Report(
        fmt::format("{}: first picture, {:.2f} s against a bare {:.2f}", name, game.firstPicture, floor.firstPicture),
        game.firstPicture / floor.firstPicture, 2);
    Report(fmt::format("{}: peak memory, {:.0f} MiB against a bare {:.0f}", name, game.mebibytes, floor.mebibytes),
           game.mebibytes / floor.mebibytes, 1.5);
    Report(fmt::format("{}: processor, {:.2f} cores against a bare {:.2f}", name, game.cores, floor.cores),
           game.cores / floor.cores, 2);
}

TEST(WindowBench, AgainstABareWindow) {
    const std::string game = "'" GAME "' --data-dir . --size 1280x720";
    const Costs floor = CostsOf("'" BARE_WINDOW "'");
    // In level 1 the camera follows the hero; in level 3 it mostly stands.
    for (const int level : {1, 3}) Compare(fmt::format("window, level {}", level), CostsOf(game, level), floor);
    Compare("window, forced to OpenGL", CostsOf("SDL_RENDER_DRIVER=opengl " + game, 1), floor);
}

}  // namespace
