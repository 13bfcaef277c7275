/*
 * Builds node blueprints by starting from a copy of a template or scene, if one is named, and
 * applying the other keys on top. `Apply` sorts keys by form: a path into a child, an exposed
 * name, a component or a property; the first two lead back to `Apply`. Templates and scenes are
 * cached and their children shared between blueprints, so a child is copied before it is changed.
 * Keys take effect in written order, so a child or an exposed name must be there before a key uses
 * it.
 */
#include "engine/content/Blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/content/Assets.h"
#include "engine/content/Layers.h"
#include "engine/content/tiled/MapDescription.h"
#include "engine/content/tiled/TiledMap.h"

namespace {

/// Guards against a template or an exposed name that contains itself.
class Nesting {
public:
    explicit Nesting(const Value& at) {
        // Thrown before the count goes up: the destructor does not run for a constructor that
        // throws, so the count stays right.
        if (depth >= LIMIT) at.Fail("nested without end");
        ++depth;
    }
    ~Nesting() { --depth; }

private:
    static constexpr int LIMIT = 128;
    static inline int depth = 0;
};

void Apply(Blueprint& node, std::string_view key, const Value& value);

bool IsKindOf(const ClassInfo& info, const ClassInfo& base) {
    // Classes are compared by testing an instance made for the purpose, so `info` needs a `make`.
    return base.includes(*info.make());
}

Value& FieldsOf(Blueprint& node, std::string_view key, const Value& at, const ClassInfo*& info) {
    // "Light#left" and "Light#right" are two components of class Light, told apart by their whole
    // key.
    const std::string_view className = key.substr(0, key.find('#'));
    info = Assets::Get().Classes().Find(className);
    if (!info || !info->make) at.Fail(fmt::format("unknown class \"{}\"", className));

    auto plan =
        std::ranges::find(node.components, key, [](const auto& other) { return std::string_view(other.fields.key); });
    // A bare class name also reaches a component of a base or derived class. When a template has
    // Enemy, the key Boss, a class derived from it, turns that component into a Boss and keeps its
    // fields; the key Enemy on a Boss leaves the class as it is.
    if (plan == node.components.end() && key == className) {
        plan = std::ranges::find_if(node.components, [&](const auto& other) {
            return other.info != info && (IsKindOf(*other.info, *info) || IsKindOf(*info, *other.info));
        });
        if (plan != node.components.end() && IsKindOf(*info, *plan->info)) {
            plan->info = info;
            plan->fields.key = key;
        }
    }
    if (plan == node.components.end()) {
        plan = node.components.insert(plan, {info, Value::Empty(Value::Kind::Map, {})});
        plan->fields.key = key;
    }
    return plan->fields;
}

/// `key` is "Class" with a map of fields, or "Class.field".
void ApplyToComponent(Blueprint& node, std::string_view key, const Value& value) {
    const size_t dot = key.find('.');
    const ClassInfo* info = nullptr;
    Value& fields = FieldsOf(node, key.substr(0, dot), value, info);
    fields.where = value.where;
    if (dot != std::string_view::npos) {
        info->FieldFor(fields.Set(std::string(key.substr(dot + 1)), value));
        return;
    }
    // Merged field by field, so those that the description does not name keep the template's
    // values.
    for (const Value& field : value.Entries()) info->FieldFor(fields.Set(field.key, field));
}

void ApplyToChild(Blueprint& node, std::string_view childName, std::string_view key, const Value& value) {
    const auto child = std::ranges::find(node.children, childName, &Blueprint::name);
    if (child == node.children.end()) value.Fail(fmt::format("\"{}\" has no child \"{}\"", node.name, childName));
    // The old child may belong to a cached template. Along "door/handle/Sprite.color", first the
    // door is copied and then, inside that copy, the handle.
    auto changed = std::make_shared<Blueprint>(**child);
    Apply(*changed, key, value);
    *child = std::move(changed);
}

bool ApplyProperty(Blueprint& node, std::string_view key, const Value& value) {
    const Reader reader{value};
    const auto read = [&](std::string_view name, auto& property) {
        if (key == name) Read(reader, property);
        return key == name;
    };
    if (key == "layer") {
        node.layer = LayerNamed(value.Text(), value.where);
    } else if (key == "children") {
        // Adds to the children from the template; changing one of those takes a path key.
        for (const Value& child : value.Items()) node.children.push_back(Blueprint::From(child));
    } else if (key == "expose") {
        for (const Value& entry : value.Entries()) Read(reader.With(entry), node.exposed[entry.key]);
    } else {
        return read("name", node.name) || read("id", node.id) || read("tag", node.tag) || read("active", node.active) ||
               read("position", node.position) || read("rotation", node.rotation) || read("scale", node.scale) ||
               read("opacity", node.opacity);
    }
    return true;
}

/// A capitalised key is meant for a class even when there is none of that name.
bool NamesComponent(std::string_view key) {
    // `std::isupper` is undefined for a negative `char`, which a byte beyond ASCII can be.
    return (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) || Assets::Get().Classes().Find(key);
}

void Apply(Blueprint& node, std::string_view key, const Value& value) {
    const Nesting nesting(value);
    if (const size_t slash = key.find('/'); slash != std::string_view::npos) {
        ApplyToChild(node, key.substr(0, slash), key.substr(slash + 1), value);
    } else if (const auto exposed = node.exposed.find(key); exposed != node.exposed.end()) {
        // A copy, because applying a target may change `exposed`.
        for (const std::string& target : std::vector(exposed->second)) Apply(node, target, value);
    } else if (NamesComponent(key)) {
        ApplyToComponent(node, key, value);
    } else if (!ApplyProperty(node, key, value)) {
        value.Fail(fmt::format("unknown property \"{}\"", key));
    }
}

Blueprint::Shared Load(std::string_view folder, std::string_view name, const Location& askedAt) {
    const std::string file = fmt::format("{}/{}.yaml", folder, name);
    return Assets::Get().Cached<Blueprint::Shared>(file, [&] {
        Value description = Assets::Get().LoadYaml(file, askedAt);
        // A template without a name is called after its file, not after the template it builds on:
        // "ui/button" gives "button".
        if (!description.Find("name")) {
            description.Set("name", Value::OfText(std::string(name.substr(name.rfind('/') + 1)), description.where));
        }
        return Blueprint::From(description);
    });
}

}  // namespace

Blueprint::Shared Blueprint::From(const Value& description) {
    // A template is cached only once it is complete, so one that builds on itself comes back here
    // until the limit stops it.
    const Nesting nesting(description);
    auto node = std::make_shared<Blueprint>();
    if (const Value* base = description.Find("template")) *node = *LoadTemplate(base->Text(), base->where);
    if (const Value* base = description.Find("scene")) *node = *LoadScene(base->Text(), base->where);
    for (const Value& entry : description.Entries()) {
        if (entry.key != "template" && entry.key != "scene") Apply(*node, entry.key, entry);
    }
    return node;
}

Blueprint::Shared Blueprint::LoadTemplate(std::string_view name, const Location& askedAt) {
    return Load("templates", name, askedAt);
}

Blueprint::Shared Blueprint::LoadScene(std::string_view name, const Location& askedAt) {
    return Load("scenes", name, askedAt);
}

Blueprint::Shared Blueprint::LoadLevel(std::string_view name, const Location& askedAt) {
    // Built anew on each call, unlike templates and scenes.
    Value description = DescribeMap(TiledMap::OfLevel(name, askedAt));
    description.Set("name", Value::OfText(std::string(name.substr(name.rfind('/') + 1)), description.where));
    return From(description);
}
