#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/device/PrefStore.h"

/// The saved values in the table `prefs(key, value)` of a database file, one transaction to a change.
///
/// A file that cannot be read is set aside under another name and a fresh one begun. Changes that cannot be written
/// are kept, and go in together with the next one that can, so that the file always holds a state the game was in.
/// Either trouble is reported once.
class SqliteStore : public PrefStore {
public:
    explicit SqliteStore(std::filesystem::path file);
    ~SqliteStore() override;

    PrefValues ReadAll() override;
    void Write(std::string_view key, const PrefValue& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;

private:
    class Database;

    std::optional<PrefValues> TryToRead();
    bool SetAside();
    void Flush();

    std::filesystem::path file;
    std::unique_ptr<Database> database;
    /// Set when the file's contents are unknown and must be left alone.
    bool isOffLimits = false;
    bool hasReportedFailure = false;

    bool isEraseAllPending = false;
    /// An empty value is an erased key.
    std::map<std::string, std::optional<PrefValue>> pending;
};
