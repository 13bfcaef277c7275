/*
 * Exercises the saved progress through real files: values are set through Prefs, the folder is
 * closed and opened again, and what comes back is compared. The harder cases kill the process,
 * damage the file, cap the file size or take away write permission. Closing before touching the
 * files matters throughout, since the open store works on the same ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "app/DataFolder.h"
#include "support/Folders.h"

using testing::HasSubstr;

namespace {

/// While it exists no file can be written beyond that size, as on a full disk.
class FileSizeLimit {
public:
    // SIGXFSZ would end the process by default; ignored, it lets the write fail with an error
    // instead.
    explicit FileSizeLimit(rlim_t bytes) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        // Only the soft limit drops. A lowered hard limit could not be raised again without
        // privileges.
        const rlimit limit{bytes, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes first, so that no write can meet it once the signal has its old effect
        // again.
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit oldLimit{};
    void (*oldHandler)(int);
};

class StoreTest : public testing::Test, public ScratchFolder {
protected:
    // Replacing the value destroys the old DataFolder before the new one is made, so two are not
    // open at once.
    void Reopen() { data.emplace(Path()); }
    int TimesLogged(std::string_view text) const {
        const std::string log = Read("log.txt");
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        return count;
    }

    // As a member it is made after the ScratchFolder base and destroyed before it.
    std::optional<DataFolder> data{Path()};
};

TEST_F(StoreTest, KeepsTypedValuesAndReadsAWrongTypeAsMissing) {
    Prefs::SetInt("Coin", -7);
    Prefs::SetFloat("IQ", 85);
    Prefs::SetString("Stats", "01");
    Prefs::SetInt("Gone", 1);
    Prefs::DeleteKey("Gone");
    Reopen();
    EXPECT_EQ(Prefs::All(), (PrefValues{{"Coin", -7}, {"IQ", 85.0f}, {"Stats", "01"}}));
    EXPECT_EQ(Prefs::GetInt("Stats", 5), 5);
    // Even a whole number stored as a float does not count as an int.
    EXPECT_EQ(Prefs::GetInt("IQ", 5), 5);
    EXPECT_EQ(Prefs::GetString("Coin", "none"), "none");
    EXPECT_FALSE(Prefs::GetDateTime("Stats"));

    Prefs::DeleteAll();
    Reopen();
    EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(StoreTest, AWriteThatReturnedSurvivesBeingKilled) {
    // The death test runs its statement in a child process, which has to open the store for
    // itself.
    data.reset();
    const auto writeAndDie = [this] {
        Reopen();
        for (int coins = 1; coins <= 100; ++coins) Prefs::SetInt("Coin", coins);
        // SIGKILL cannot be caught, so no destructor gets to save anything late.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Coin"), 100);
}

TEST_F(StoreTest, AnUnreadableStoreIsSetAsideAndNeverOverwritten) {
    Prefs::SetInt("Coin", 5);
    data.reset();
    std::string damaged = Read("progress.db");
    // The beginning of the file stays intact and the damage starts at byte 4096.
    damaged.replace(4096, 64, 64, '\xff');

    int number = 0;
    for (const std::string& contents : {std::string("this is no database"), damaged}) {
        data.reset();
        Write("progress.db", contents);
        Reopen();
        EXPECT_TRUE(Prefs::All().empty());
        Prefs::SetInt("Gem", 2);
        Reopen();
        EXPECT_EQ(Prefs::GetInt("Gem"), 2);
        // The number rises with each file set aside, so the second does not replace the first.
        EXPECT_EQ(Read("progress.db.unreadable-" + std::to_string(++number)), contents);
    }
    EXPECT_EQ(TimesLogged("cannot be read"), 2);
}

TEST_F(StoreTest, OnAFullDiskTheGamePlaysOnAndTheStoreCatchesUpLater) {
    Prefs::SetInt("Coin", 500);
    data.reset();
    {
        const FileSizeLimit full(2000);
        Reopen();
        EXPECT_EQ(Prefs::GetInt("Coin"), 500);
        Prefs::SetInt("Coin", 100);
        Prefs::SetInt("Skin", 3);
        EXPECT_EQ(Prefs::GetInt("Coin"), 100);
        // Two values failed to be saved, but the log tells it once.
        EXPECT_EQ(TimesLogged("cannot be written"), 1);
        Reopen();
        // The unsaved values lived only in memory and are gone after reopening.
        EXPECT_EQ(Prefs::All(), (PrefValues{{"Coin", 500}}));
        Prefs::SetInt("Coin", 100);
    }
    // This write succeeds and takes along the Coin of 100 that failed before it.
    Prefs::SetInt("Skin", 3);
    Reopen();
    EXPECT_EQ(Prefs::All(), (PrefValues{{"Coin", 100}, {"Skin", 3}}));
}

TEST_F(StoreTest, AReadOnlyFolderStillGivesItsProgress) {
    constexpr uid_t NOBODY = 65534;
    const uid_t user = geteuid();
    Prefs::SetInt("Coin", 500);
    data.reset();
    const std::string before = Read("progress.db");
    // The log stays writable for the other user that a root run switches to.
    permissions(Path() / "log.txt", std::filesystem::perms{0666});
    permissions(Path() / "progress.db", std::filesystem::perms{0444});
    permissions(Path(), std::filesystem::perms{0555});
    // Nothing is read-only to root.
    ASSERT_EQ(seteuid(user == 0 ? NOBODY : user), 0);

    Reopen();
    EXPECT_EQ(Prefs::GetInt("Coin"), 500);
    Prefs::SetInt("Coin", 1);
    data.reset();

    // The first user has to be back before the folder's permissions can be restored.
    ASSERT_EQ(seteuid(user), 0);
    permissions(Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(Read("progress.db"), before);
    EXPECT_THAT(Read("log.txt"), HasSubstr("cannot be written"));
}

}  // namespace
