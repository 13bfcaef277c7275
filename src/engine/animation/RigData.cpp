/*
 * Builds a rig from its YAML file and the files it extends. `AddFile` merges them, base first,
 * into one tree, and the `Read` methods then turn names into indices. Their order matters: bones
 * come before the slots that sit on them, and skins come after slots and clips, since those may
 * still add attachments. The bounds come last, as they need the finished skins and clips. Errors
 * are raised against the entry at fault, so that they point to its place in the file.
 */
#include "engine/animation/RigData.h"

#include <deque>
#include <numeric>
#include <set>

#include "engine/animation/ClipBook.h"
#include "engine/animation/Pose.h"
#include "engine/content/Assets.h"

namespace {

constexpr int NONE = RigData::NONE;
constexpr std::string_view NOTHING = "none";

void AllowFields(const Value& map, std::initializer_list<std::string_view> names) {
    for (const Value& entry : map.Entries()) {
        // Refuses a misspelt field, which would otherwise go unnoticed and leave its default in
        // force.
        if (std::ranges::find(names, entry.key) == names.end()) entry.Fail("unknown field \"" + entry.key + "\"");
    }
}

template <class T>
T FieldOr(const Value& map, std::string_view name, T fallback) {
    const Value* entry = map.Find(name);
    return entry ? Reader{*entry}.As<T>() : fallback;
}

const std::vector<Value>& EntriesOf(const Value& map, std::string_view name) {
    // Static, so that a reference to it can be returned when the section is absent.
    static const std::vector<Value> none;
    const Value* section = map.Find(name);
    return section ? section->Entries() : none;
}

Affine PlacementOf(const Value& map) {
    return Affine::From(FieldOr(map, "at", Vec2{}), FieldOr(map, "turn", 0.0f), FieldOr(map, "scale", Vec2{1, 1}));
}

/// Maps are merged entry by entry; anything else is replaced.
void Merge(Value& into, const Value& from) {
    for (const Value& entry : from.Entries()) {
        const auto old = std::ranges::find(into.items, entry.key, &Value::key);
        if (old != into.items.end() && old->IsMap() && entry.IsMap()) {
            // If the base gives a bone `at` and `turn`, and the extending file only a new `turn`,
            // the bone keeps its `at`.
            Merge(*old, entry);
        } else {
            into.Set(entry.key, entry);
        }
    }
}

template <class Part>
int Require(const std::vector<Part>& parts, std::string_view name, std::string_view kind, const Value& askedBy) {
    // Searches only the parts read so far, so a bone's parent or a skin's base must be listed
    // before it.
    const int index = RigData::IndexOf(parts, name);
    if (index == NONE) askedBy.Fail("unknown " + std::string(kind) + " \"" + std::string(name) + "\"");
    return index;
}

class RigLoader {
public:
    RigData Load(std::string_view name, const Location& askedAt) {
        rig.name = name;
        AddFile(name, askedAt);
        art = FieldOr<std::string>(figure, "art", "");
        // The root has index 0 and carries the figure's scale, which reaches the other bones
        // through their parents in `PlaceBones`.
        rig.bones.push_back({"root", NONE, {}, 0, FieldOr(figure, "scale", Vec2{1, 1})});
        for (const Value& bone : EntriesOf(figure, "bones")) ReadBone(bone);
        for (const Value& attachment : EntriesOf(figure, "attachments")) ReadAttachment(attachment);
        for (const Value& slot : EntriesOf(figure, "slots")) ReadSlot(slot);
        for (const WrittenClip& clip : clips.Resolve()) ReadClip(clip);
        ReadSkins();
        FindBounds();
        // A member is not moved on return by itself. It leaves the loader's rig emptied, so a
        // loader serves for one load.
        return std::move(rig);
    }

private:
    void AddFile(std::string_view name, const Location& askedAt) {
        // A file extends at most one other, so a name that turns up twice means the chain has come
        // round. Throwing here ends what would be endless recursion.
        if (!names.insert(std::string(name)).second) throw ContentError(askedAt, "a rig extends itself");
        // A deque, because `file` is still used after the nested call has added more files, and
        // growing at the end of a deque leaves references to its elements valid.
        const Value& file = files.emplace_back(Assets::Get().LoadYaml("rigs/" + std::string(name) + ".yaml", askedAt));
        AllowFields(file, {"extends", "art", "scale", "bones", "slots", "attachments", "skins", "clips"});
        // The base goes first, so that the entries of the extending file are merged over it.
        if (const Value* base = file.Find("extends")) AddFile(base->Text(), base->where);
        if (const Value* own = file.Find("clips")) clips.Add(*own);
        Merge(figure, file);
        // Goes through this file's own slots once they are merged, so that a slot can be put
        // behind one from the base.
        for (const Value& slot : EntriesOf(file, "slots")) {
            if (const Value* front = slot.Find("behind")) PutBehind(slot.key, *front);
        }
    }

    void PutBehind(std::string_view name, const Value& front) {
        // Found for certain, since the file just merged has at least the slot being moved.
        std::vector<Value>& slots = std::ranges::find(figure.items, "slots", &Value::key)->items;
        const auto moved = std::ranges::find(slots, name, &Value::key);
        Value slot = std::move(*moved);
        slots.erase(moved);
        // Searched for only after the erase, which invalidates iterators. A slot placed behind
        // itself is therefore not found and fails.
        const auto place = std::ranges::find(slots, front.Text(), &Value::key);
        if (place == slots.end()) Reader{front}.FailUnknown("slot");
        // Earlier slots are drawn first, so inserting before `front` puts the slot behind it: with
        // a, b, c and c behind a, the order becomes c, a, b.
        slots.insert(place, std::move(slot));
    }

    void ReadBone(const Value& bone) {
        AllowFields(bone, {"parent", "at", "turn", "scale"});
        // Looking only among earlier bones ensures that a parent's index is below its child's, as
        // `PlaceBones` needs.
        const int parent = Require(rig.bones, FieldOr<std::string>(bone, "parent", "root"), "bone", bone);
        rig.bones.push_back({bone.key, parent, FieldOr(bone, "at", Vec2{}), FieldOr(bone, "turn", 0.0f),
                             FieldOr(bone, "scale", Vec2{1, 1})});
    }

    Sprite SpriteNamed(const std::string& name, const Location& where) const {
        if (name == NOTHING) return {};
        // With `art` set to "hero", "arm" becomes "hero/arm", while "/shared/hat" ignores `art`
        // and becomes "shared/hat".
        const std::string path = name.starts_with('/') ? name.substr(1) : art.empty() ? name : art + "/" + name;
        return Sprite::Load(path, where);
    }

    void ReadAttachment(const Value& entry) {
        // The short form, where the entry's text is the name of the sprite and there is no
        // placement to read.
        if (entry.IsText()) return rig.attachments.push_back({entry.key, SpriteNamed(entry.text, entry.where), {}});
        AllowFields(entry, {"sprite", "at", "turn", "scale"});
        // Without a `sprite` field, the attachment's own name is that of its sprite.
        const Sprite sprite = SpriteNamed(FieldOr(entry, "sprite", entry.key), entry.where);
        rig.attachments.push_back({entry.key, sprite, PlacementOf(entry)});
    }

    /// A name that is not listed among the attachments is that of a sprite.
    int AttachmentNamed(const std::string& name, const Location& where) {
        if (name == NOTHING) return NONE;
        if (RigData::IndexOf(rig.attachments, name) == NONE) {
            // Added at the end, so the indices already handed out stay right.
            rig.attachments.push_back({name, SpriteNamed(name, where), {}});
        }
        return RigData::IndexOf(rig.attachments, name);
    }

    void ReadSlot(const Value& slot) {
        AllowFields(slot, {"bone", "show", "at", "turn", "scale", "color", "dye", "behind"});
        // Bone, attachment and dye default to the slot's own name: a slot "arm" with no fields
        // sits on the bone "arm", shows "arm" and is tinted as "arm".
        rig.slots.push_back({slot.key, Require(rig.bones, FieldOr(slot, "bone", slot.key), "bone", slot),
                             PlacementOf(slot), AttachmentNamed(FieldOr(slot, "show", slot.key), slot.where),
                             FieldOr(slot, "color", WHITE), FieldOr(slot, "dye", slot.key)});
    }

    void ReadClip(const WrittenClip& written) {
        RigData::Clip& clip = rig.clips[std::string(written.name)];
        clip.name = written.name;
        clip.length = written.length;
        for (const WrittenChannel& channel : written.channels) {
            if (channel.entry->key == "events") {
                clip.events = channel.AsCues<std::string>([](const Value& event) { return event.Text(); });
            } else if (channel.Property() == "show") {
                // May add an attachment that only a clip shows, which is one reason why clips are
                // read before skins.
                const auto read = [&](const Value& shown) { return AttachmentNamed(shown.Text(), shown.where); };
                clip.showings.push_back(
                    {Require(rig.slots, channel.Target(), "slot", *channel.entry), channel.AsCues<int>(read)});
            } else {
                clip.channels.push_back(ReadChannel(channel));
            }
        }
    }

    RigData::Clip::Channel ReadChannel(const WrittenChannel& channel) const {
        using Property = RigData::Clip::Property;
        using Type = Curve::Type;
        static constexpr std::array NAMES{"move", "turn", "scale", "color", "alpha"};
        static constexpr std::array TYPES{Type::Vector, Type::Number, Type::Scale, Type::Color, Type::Number};

        // The name is wrapped in a value at the channel's location so that `Choose` can look it
        // up. The index it returns selects both the `Property` and the curve type, so `NAMES`,
        // `TYPES` and the enum must keep the same order.
        const size_t kind = Reader{Value::OfText(std::string(channel.Property()), channel.entry->where)}.Choose(NAMES);
        const auto property = static_cast<Property>(kind);
        // Relies on the enum listing the bone properties before `Color` and the slot properties
        // from there on.
        const int target = property < Property::Color ? Require(rig.bones, channel.Target(), "bone", *channel.entry)
                                                      : Require(rig.slots, channel.Target(), "slot", *channel.entry);
        return {target, property, Curve(channel.Keys(), TYPES[kind])};
    }

    void ReadSkins() {
        const std::vector<Value>& skins = EntriesOf(figure, "skins");
        // Every skin needs an entry for each attachment, also for those that only a later skin brings in.
        for (const Value& skin : skins) {
            for (const Value& swap : EntriesOf(skin, "swap")) AttachmentNamed(swap.Text(), swap.where);
        }
        RigData::Skin plain{"default", std::vector<int>(rig.attachments.size()), {}};
        for (const RigData::Slot& slot : rig.slots) plain.colors.push_back(slot.color);
        // At first each attachment stands for itself: three of them give 0, 1, 2. A skin that
        // swaps the second for the third makes that 0, 2, 2.
        std::iota(plain.swaps.begin(), plain.swaps.end(), 0);
        for (const Value& skin : skins) ReadSkin(skin, plain);
        // Keeps the list from being empty, since a figure starts with skin 0. When the file lists
        // skins, the plain one is not among them.
        if (skins.empty()) rig.skins.push_back(plain);
    }

    void ReadSkin(const Value& written, const RigData::Skin& plain) {
        AllowFields(written, {"extends", "swap", "tint"});
        const Value* base = written.Find("extends");
        // Copied from the base, so that the swaps and tints below change this skin alone.
        RigData::Skin skin = base ? rig.skins[Require(rig.skins, base->Text(), "skin", *base)] : plain;
        skin.name = written.key;
        for (const Value& swap : EntriesOf(written, "swap")) {
            // The key must be a known attachment. A value of "none" stores `NONE`, and the
            // attachment is then not drawn in this skin.
            skin.swaps[Require(rig.attachments, swap.key, "attachment", swap)] = AttachmentNamed(swap.text, swap.where);
        }
        for (const Value& tint : EntriesOf(written, "tint")) {
            // Tints go by dye, and one tint colours every slot that shares it.
            if (std::ranges::count(rig.slots, tint.key, &RigData::Slot::dye) == 0)
                tint.Fail("unknown slot or dye \"" + tint.key + "\"");
            for (size_t i = 0; i < rig.slots.size(); ++i) {
                // Starts from the slot's own colour, not the inherited one, so a tint replaces
                // that of the base skin instead of multiplying with it.
                if (rig.slots[i].dye == tint.key) skin.colors[i] = rig.slots[i].color * Reader{tint}.As<Color>();
            }
        }
        rig.skins.push_back(std::move(skin));
    }

    /// For each attachment, the room it takes in its slot in any skin.
    std::vector<Rect> AttachmentBounds() const {
        std::vector<Rect> all(rig.attachments.size());
        for (const RigData::Skin& skin : rig.skins) {
            for (size_t i = 0; i < all.size(); ++i) {
                if (skin.swaps[i] == NONE) continue;
                const RigData::Attachment& drawn = rig.attachments[skin.swaps[i]];
                if (!drawn.sprite) continue;
                const Rect room = drawn.placement.Bounds(drawn.sprite.Bounds());
                // Grows to hold the replacement drawn in any of the skins, so that one rectangle
                // serves whichever skin is worn.
                all[i] = all[i].Including(room.min).Including(room.max);
            }
        }
        return all;
    }

    void FindBounds() {
        constexpr int SAMPLES = 12;
        const std::vector<Rect> attachmentBounds = AttachmentBounds();
        Pose pose;
        std::vector<Affine> bones;
        const auto includePose = [&] {
            pose.PlaceBones(rig, bones);
            for (size_t i = 0; i < rig.slots.size(); ++i) {
                const int shown = pose.slots[i].attachment;
                if (shown == NONE) continue;
                // Uses the same chain as `Rig::Draw`; the attachment's own placement is already
                // part of `attachmentBounds`.
                const Rect room = (bones[rig.slots[i].bone] * rig.slots[i].placement).Bounds(attachmentBounds[shown]);
                rig.bounds = rig.bounds.Including(room.min).Including(room.max);
            }
        };
        pose.Rest(rig);
        includePose();
        for (const auto& [name, clip] : rig.clips) {
            // Both ends count, which makes 13 poses per clip, at phases 0, 1/12, 2/12 and so on up
            // to 1.
            for (int i = 0; i <= SAMPLES; ++i) {
                // `Apply` only overwrites what the clip keys, so without this reset the previous
                // clip's pose would leak into the next.
                pose.Rest(rig);
                pose.Apply(clip, static_cast<float>(i) / SAMPLES);
                includePose();
            }
        }
    }

    std::set<std::string> names;
    std::deque<Value> files;
    /// All files, merged.
    Value figure;
    ClipBook clips;
    std::string art;
    RigData rig;
};

}  // namespace

const RigData& RigData::Load(std::string_view name, const Location& askedAt) {
    return Assets::Get().Cached<RigData>(name, [&] { return RigLoader().Load(name, askedAt); });
}

void Read(const Reader& reader, const RigData*& result) {
    // The field only points to the shared rig and does not own it.
    result = &RigData::Load(reader.value.Text(), reader.value.where);
}
