#pragma once

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

/// Appends the log to a file, each line at once. A file that has grown large is first moved to `<name>.old`.
class LogFile : public Log {
public:
    explicit LogFile(std::filesystem::path file);

private:
    void Write(Level level, std::string_view line) override;
    void StartOver();

    std::filesystem::path file;
    std::ofstream stream;
    uintmax_t size = 0;
};
