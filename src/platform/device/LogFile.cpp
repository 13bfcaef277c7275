/*
 * Writes log lines to a file and keeps its own count of the length, so that Write can tell when to
 * start over without asking the file system.
 */
#include "platform/device/LogFile.h"

namespace {

constexpr uintmax_t MAX_BYTES = 16 << 20;

}  // namespace

LogFile::LogFile(std::filesystem::path file) : file(std::move(file)) {
    std::error_code failure;
    size = std::filesystem::file_size(this->file, failure);
    if (failure) size = 0;
    stream.open(this->file, std::ios::app);
}

void LogFile::Write(Level level, std::string_view line) {
    if (size > MAX_BYTES) StartOver();
    if (level != Level::Info) stream << (level == Level::Error ? "[error] " : "[fault] ");
    stream << line << std::endl;
    // A failed write, as on a full disk, would otherwise leave the stream refusing every later
    // line.
    stream.clear();
    size += line.size() + 1;
}

void LogFile::StartOver() {
    stream.close();
    std::error_code ignored;
    // This replaces an earlier `.old`, so one old log is kept.
    std::filesystem::rename(file, file.string() + ".old", ignored);
    stream.open(file, std::ios::trunc);
    size = 0;
}
