#pragma once

#include <iosfwd>

class Playtest;

/// Runs the commands of docs/testing.md, one a line; `state` prints to `output`. The first that fails ends the script
/// with a `PlaytestError` that names its line.
void RunScript(Playtest& playtest, std::istream& script, std::ostream& output);
