/*
 * Reads a template field into a blueprint and has `Builder` make each copy from it, switched off.
 */
#include "engine/content/Template.h"

#include "engine/content/Builder.h"
#include "engine/content/Reader.h"

Node& Template::Instantiate(Node& parent) const {
    if (!blueprint) throw std::logic_error("an empty template was instantiated");
    return Builder::BuildOff(blueprint, parent);
}

void Read(const Reader& reader, Template& result) {
    const Value& value = reader.value;
    if (value.IsNull()) return result.blueprint.reset();
    // A list ends up in `Text()` too, which rejects it.
    result.blueprint = value.IsMap() ? Blueprint::From(value) : Blueprint::LoadTemplate(value.Text(), value.where);
}
