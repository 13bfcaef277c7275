/*
 * Formats each line once, prints faults to stderr even when no log exists, then passes the line to
 * the current log, if any.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

void Log::Say(Level level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, args);
    const std::string_view line(buffer.data(), buffer.size());
    if (level == Level::Fault) fmt::print(stderr, "{}\n", line);
    if (Exists()) Get().Write(level, line);
}
