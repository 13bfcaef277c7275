#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/graphics/Sprite.h"

struct Reader;

/// A rig's file, loaded. All figures of that rig share it. Its lengths are pixels; its parts name each other by index.
struct RigData {
    static constexpr int NONE = -1;

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        int parent = NONE;
        Vec2 at;
        float turn = 0;
        Vec2 scale{1, 1};
    };

    struct Slot {
        std::string name;
        int bone = 0;
        Affine placement;
        int attachment = NONE;
        /// Its own colour, under any skin's tint, and the name that a skin tints it by.
        Color color = WHITE;
        std::string dye;
    };

    struct Attachment {
        std::string name;
        Sprite sprite;
        Affine placement;
    };

    struct Skin {
        std::string name;
        /// For each attachment, the one that is drawn in its place, or `NONE`.
        std::vector<int> swaps;
        /// For each slot.
        std::vector<Color> colors;
    };

    struct Clip {
        enum class Property { Move, Turn, Scale, Color, Alpha };

        struct Channel {
            /// A bone or a slot, as the property has it.
            int target;
            Property property;
            Curve curve;
        };

        struct Showing {
            int slot;
            Cues<int> attachments;
        };

        std::string name;
        float length = 1;
        std::vector<Channel> channels;
        std::vector<Showing> showings;
        Cues<std::string> events;
    };

    /// `rigs/<name>.yaml`. Throws `ContentError`.
    static const RigData& Load(std::string_view name, const Location& askedAt = {});

    /// The index of the bone, slot, attachment or skin of that name, or `NONE`.
    template <class Part>
    static int IndexOf(const std::vector<Part>& parts, std::string_view name) {
        const auto found = std::ranges::find(parts, name, &Part::name);
        return found == parts.end() ? NONE : static_cast<int>(found - parts.begin());
    }

    std::string name;
    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Slot> slots;
    std::vector<Attachment> attachments;
    /// Never empty.
    std::vector<Skin> skins;
    std::map<std::string, Clip, std::less<>> clips;
    /// Holds the figure in every clip and skin.
    Rect bounds;
};

/// As a field, a rig is written as its name.
void Read(const Reader& reader, const RigData*& result);
