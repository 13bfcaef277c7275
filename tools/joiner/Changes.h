#pragma once

#include "engine/content/Value.h"
#include "engine/content/tiled/TiledMap.h"

struct Room;

/// Adds a property, or replaces the one of that name.
void SetProperty(MapProperties& properties, MapProperty property);
/// Sets a property for each entry of a map.
void SetProperties(MapProperties& properties, const Value& entries);

/// Applies one entry of a campaign row to the objects whose name or type matches its key, in which `*` stands for
/// anything. A map sets properties, a text is a new type, and nothing removes them. False when none matches.
bool ApplyChange(Room& room, const Value& change);
