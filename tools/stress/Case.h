#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

/// Counts by name. Those of all cases are added up for the report.
using Figures = std::map<std::string, double>;

/// One attempt to break the game. It runs in a process of its own, in an empty working folder, and fails by throwing,
/// crashing, hanging or eating memory.
struct Case {
    std::string name;
    std::function<void(Figures&)> run;
    /// Of the processor. A case that needs more has hung.
    int maxSeconds = 120;
};

/// Folders within a case's own: the game's data, and files that take the place of the built assets.
constexpr const char* DATA_FOLDER = "data";
constexpr const char* OVERLAY_FOLDER = "overlay";

/// Runs so many cases at a time, and prints what each one that fails has written. Returns how many have failed.
int RunApart(std::span<const Case> cases, int processes, Figures& figures);
/// Runs a case in this process, for a debugger, and leaves its files in `folder`.
void RunHere(const Case& one, const std::filesystem::path& folder, Figures& figures);

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
