/*
 * Damages one asset or the remote values by a single mutation and plays the game with the result.
 * `MutationCases` draws the mutations up front from the intact texts, and each case writes its
 * damaged text to its own folder when it runs. Broken content may be refused or leave the game
 * stuck, whereas broken remote values may do neither. Crashes, hangs and other exceptions fail
 * both kinds.
 */
#include <fmt/format.h>

#include "app/AllClasses.h"
#include "engine/content/Assets.h"
#include "platform/device/Folders.h"
#include "stress/Mutation.h"
#include "stress/Player.h"
#include "stress/Saves.h"
#include "stress/Trials.h"

namespace fs = std::filesystem;

namespace {

constexpr float SECONDS_IN_LEVEL = 45;
constexpr const char* REMOTE_CONFIG = R"({
  "AdConfig": {"AdSetting_level": "3,10,35,60,100", "AdSetting_play": "3,2,2,2,2",
               "AdSetting_time_normal": "60,60,60,60,60", "AdSetting_time_reward": "15"},
  "level_show_rate": 10,
  "NewGame": "com.example.next",
  "SkinRescueSkip": "Lose it",
  "TimeBetweenPopup": 90,
  "PopUpInternet": "TRY AGAIN",
  "Config": {"spinTut": true, "dailyRewardTut": true, "adConfirmPanel": true, "focusAd": true, "homeAd": true}
})";

std::string ReadAsset(const std::string& file) {
    return ReadBytes(Assets::Get().Locate(file));
}

/// The levels, and which of them show a template.
class LevelIndex {
public:
    LevelIndex() {
        // `maps[i]` is the text of `levels[i]`, so the two must keep the same order.
        for (const LevelId level : levels) maps.push_back(ReadAsset(level.File()));
    }

    /// Any level will do for a template that no map names.
    LevelId Pick(const std::string& templateName, RandomStream& dice) const {
        std::vector<LevelId> users;
        for (size_t i = 0; i < levels.size(); ++i) {
            // With the quotation marks, the name Door does not match DoorFrame.
            if (maps[i].find('"' + templateName + '"') != std::string::npos) users.push_back(levels[i]);
        }
        return users.empty() ? dice.Pick(levels) : dice.Pick(users);
    }

    const std::vector<LevelId> levels = LevelId::All();

private:
    std::vector<std::string> maps;
};

void Play(Player& player, LevelId level, bool withMenus) {
    // Written ahead of the launch, so that each call starts from the same progress.
    WriteSave(Save::MidGame);
    player.Launch();
    player.Enter(level);
    player.Draw();
    player.TryToWin(SECONDS_IN_LEVEL);
    player.Draw();
    player.Fidget(4);
    player.Monkey(5);
    if (withMenus) player.TourMenus();
}

/// Broken content may be refused, or leave a game that cannot be got through.
void PlayBrokenContent(LevelId level, bool withMenus, uint64_t seed, Figures& figures) {
    Player player(seed);
    // What is caught here counts as an outcome, not as a failure. Any other exception leaves the
    // function and fails the case.
    try {
        Play(player, level, withMenus);
        ++figures["the game ran"];
    } catch (const ContentError&) {
        ++figures["a content error ended the game"];
    } catch (const PlaytestError&) {
        // The error alone does not tell why the play got stuck, but a refusal leaves a fault in
        // the log.
        const bool wasRefused = ReadBytes(fs::path(DATA_FOLDER) / "log.txt").find("[fault]") != std::string::npos;
        ++figures[wasRefused ? "a content error refused the level" : "the game ran, but could not be got through"];
    }
}

Case MutateAsset(const std::string& file, LevelId level, RandomStream& dice, uint64_t seed) {
    const std::string text = ReadAsset(file);
    const Mutation mutation = Mutation::Of(text, dice);
    return {fmt::format("{}:{}, in {}", file, mutation.Describe(text), level.File()), [=](Figures& figures) {
                // The text is read again, so that the waiting cases need not hold whole files. It
                // must be in the overlay before the assets below are built.
                WriteBytes(fs::path(OVERLAY_FOLDER) / file, mutation.AppliedTo(ReadAsset(file)));
                // Only maps are read anew each time.
                const bool isMap = file == level.File();
                // Declared out here so that the assets built from the overlay live until the play
                // is over.
                std::optional<Assets> unread;
                if (!isMap) unread.emplace(std::vector<fs::path>{OVERLAY_FOLDER, BuiltAssets()}, AllClasses());
                PlayBrokenContent(level, !isMap, seed, figures);
            }};
}

/// No remote value may stop this launch, or the next, which finds it saved.
Case MutateRemoteConfig(LevelId level, RandomStream& dice, uint64_t seed) {
    const Mutation mutation = Mutation::Of(REMOTE_CONFIG, dice);
    return {fmt::format("{}:{}", LocalAnalytics::VALUES_FILE, mutation.Describe(REMOTE_CONFIG)), [=](Figures& figures) {
                WriteBytes(fs::path(DATA_FOLDER) / LocalAnalytics::VALUES_FILE, mutation.AppliedTo(REMOTE_CONFIG));
                Player player(seed);
                // Nothing is caught, so a refusal at either launch fails the case. Both launches
                // use the same data folder.
                for (int launch = 0; launch < 2; ++launch) Play(player, level, false);
                ++figures["the game ran"];
            }};
}

}  // namespace

std::vector<Case> MutationCases(int size, uint64_t seed) {
    const LevelIndex index;
    const std::vector<std::string> scenes = Assets::Get().List("scenes", ".yaml");
    const std::vector<std::string> templates = Assets::Get().List("templates", ".yaml");
    std::vector<Case> cases;
    for (int i = 0; i < size; ++i, ++seed) {
        // With dice of its own, a case follows from its seed and its place modulo 8, whatever the
        // others have drawn.
        RandomStream dice(seed);
        const LevelId level = dice.Pick(index.levels);
        // Out of eight cases, one breaks the remote values, two a map, two a scene and three a
        // template.
        const int kind = i % 8;
        if (kind == 0) {
            cases.push_back(MutateRemoteConfig(level, dice, seed));
        } else if (kind <= 2) {
            cases.push_back(MutateAsset(level.File(), level, dice, seed));
        } else if (kind <= 4) {
            cases.push_back(MutateAsset("scenes/" + dice.Pick(scenes) + ".yaml", level, dice, seed));
        } else {
            const std::string& name = dice.Pick(templates);
            // The level drawn above may not show this template, and the damage would then go
            // unnoticed.
            const LevelId user = index.Pick(name, dice);
            cases.push_back(MutateAsset("templates/" + name + ".yaml", user, dice, seed));
        }
    }
    return cases;
}
