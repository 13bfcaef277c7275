#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Value.h"
#include "engine/core/Math.h"

struct ClassInfo;

/// A node as content describes it, with its templates and overrides worked in. docs/content.md has the format.
/// Blueprints never change once made, and share whatever an override leaves alone.
struct Blueprint {
    using Shared = std::shared_ptr<const Blueprint>;

    struct ComponentPlan {
        const ClassInfo* info;
        /// Its `key` is the class's name, with "#2" and so on for a further one of that class.
        Value fields;
    };

    // All three throw `ContentError`. A file is parsed once.
    static Shared From(const Value& description);
    static Shared LoadTemplate(std::string_view name, const Location& askedAt = {});
    static Shared LoadScene(std::string_view name, const Location& askedAt = {});
    /// The map of a level like "Block/Level 12", read anew each time. Throws `ContentError`.
    static Shared LoadLevel(std::string_view name, const Location& askedAt = {});

    std::string name;
    std::string id;
    std::string tag;
    /// That of its parent when not given.
    std::optional<int> layer;
    bool active = true;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
    std::vector<ComponentPlan> components;
    std::vector<Shared> children;
    /// Short names that an instance may set, each standing for one or more keys like "Caption/Label.text".
    std::map<std::string, std::vector<std::string>, std::less<>> exposed;
};
