/*
 * Applies the changes of a campaign row to the objects and properties of a map. Values are turned
 * back into YAML on one line, because a map property holds only text.
 */
#include "joiner/Changes.h"

#include <fnmatch.h>

#include <iomanip>
#include <sstream>

#include "joiner/Room.h"

namespace {

void WriteYaml(std::ostream& out, const Value& value) {
    if (value.IsNull()) {
        out << '~';
    } else if (value.IsText()) {
        // Every text is quoted, numbers too: a list of 1 and null becomes ["1", ~].
        out << std::quoted(value.text);
    } else {
        out << (value.IsMap() ? '{' : '[');
        for (const Value& item : value.items) {
            if (value.IsMap()) out << std::quoted(item.key) << ": ";
            WriteYaml(out, item);
            // The last item is told by its address, since an equal value may also stand earlier in
            // the list.
            if (&item != &value.items.back()) out << ", ";
        }
        out << (value.IsMap() ? '}' : ']');
    }
}

bool Matches(const std::string& pattern, const MapObject& object) {
    return fnmatch(pattern.c_str(), object.name.c_str(), 0) == 0 ||
           fnmatch(pattern.c_str(), object.type.c_str(), 0) == 0;
}

void Change(MapObject& object, const Value& change) {
    if (change.IsMap()) SetProperties(object.properties, change);
    if (const Value* type = change.IsMap() ? change.Find("type") : &change) {
        // SetProperties has just stored "type" like any other entry. It belongs to the object
        // itself, so it is taken out of the properties again.
        std::erase_if(object.properties, [](const MapProperty& property) { return property.name == "type"; });
        object.type = type->Text();
        object.where = type->where;
    }
}

}  // namespace

void SetProperty(MapProperties& properties, MapProperty property) {
    // A replaced property moves to the end of the list.
    std::erase_if(properties, [&](const MapProperty& other) { return other.name == property.name; });
    properties.push_back(std::move(property));
}

void SetProperties(MapProperties& properties, const Value& entries) {
    for (const Value& entry : entries.Entries()) {
        std::ostringstream yaml;
        WriteYaml(yaml, entry);
        SetProperty(properties, {entry.key, yaml.str(), entry.where});
    }
}

bool ApplyChange(Room& room, const Value& change) {
    bool hasMatched = false;
    ForEachLayer(room.layers, [&](MapLayer& layer) {
        const auto matches = [&](const MapObject& object) { return Matches(change.key, object); };
        // Matches are looked for before anything is erased, or a removal would report that it
        // found nothing. A null change leaves no matching object for the loop below, so Change
        // never sees a null entry. Each object is tested before its own change, but a later entry
        // already meets the new type.
        hasMatched |= std::ranges::any_of(layer.objects, matches);
        if (change.IsNull()) std::erase_if(layer.objects, matches);
        for (MapObject& object : layer.objects) {
            if (matches(object)) Change(object, change);
        }
    });
    return hasMatched;
}
