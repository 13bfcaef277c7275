#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

#include "engine/core/Current.h"

/// The game's log. The platform derives from it to say where lines go; without one, only faults are printed.
class Log : public Current<Log> {
public:
    enum class Level {
        Info,
        Error,  ///< Something went wrong that the game copes with.
        Fault,  ///< Broken content or a failing device: the one level that also reaches the terminal.
    };

    virtual ~Log() = default;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Say(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Say(Level::Error, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Fault(fmt::format_string<Args...> format, Args&&... args) {
        Say(Level::Fault, format, fmt::make_format_args(args...));
    }

private:
    static void Say(Level level, fmt::string_view format, fmt::format_args args);

    virtual void Write(Level level, std::string_view line) = 0;
};
