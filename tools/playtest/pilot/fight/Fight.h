#pragma once

#include <span>
#include <string>

class Pilot;

/// Kills the monsters of those names, and those that come out of them. Without names it is the monsters of the room, or
/// those in sight in a level that is drawn whole.
void Fight(Pilot& pilot, std::span<const std::string> names);
