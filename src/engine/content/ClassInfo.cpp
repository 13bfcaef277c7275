/*
 * Matches the entries of a content map to a class's declared fields and operations. `ReadFields`
 * sends each entry through `FieldFor` to that field's own `read`, then checks that the required
 * ones were given.
 */
#include "engine/content/ClassInfo.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/Reader.h"

const ClassInfo::Field& ClassInfo::FieldFor(const Value& entry) const {
    const auto field = std::ranges::find(fields, entry.key, &Field::name);
    if (field == fields.end()) entry.Fail(fmt::format("{} has no field \"{}\"", name, entry.key));
    return *field;
}

// If only a one-argument overload exists, asking for two arguments returns that one, so a result
// does not prove that the count fits.
const ClassInfo::Operation* ClassInfo::FindOperation(std::string_view operation, size_t arity) const {
    const Operation* named = nullptr;
    for (const Operation& each : operations) {
        if (each.name != operation) continue;
        if (each.arity == arity) return &each;
        if (!named) named = &each;
    }
    return named;
}

void ClassInfo::ReadFields(void* object, const Reader& reader) const {
    for (const Value& entry : reader.value.Entries()) FieldFor(entry).read(object, reader.With(entry));
    for (const Field& field : fields) {
        if (!field.required) continue;
        const Value* given = reader.value.Find(field.name);
        // An entry with neither text nor items, such as a null, counts as not given.
        if (given && (!given->text.empty() || !given->items.empty())) continue;
        const std::string place = reader.node ? fmt::format(" on \"{}\"", reader.node->name) : "";
        reader.Fail(fmt::format("{}{} needs \"{}\"", name, place, field.name));
    }
}
