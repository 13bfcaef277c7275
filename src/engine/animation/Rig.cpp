/*
 * Plays clips on a figure's tracks and draws the resulting pose. `OnFrame` only advances the
 * tracks; the pose is built on demand by `CurrentPose`, which starts from rest, applies the tracks
 * and then the substitutions. `Draw`, `Shown` and `BonePosition` each ask for it anew. The pose
 * and the bone placements live in static buffers shared by all rigs, so a reference to them must
 * be used up before another rig is posed.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Pose.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"

namespace {

constexpr int NONE = RigData::NONE;

/// Valid until the next call.
const std::vector<Affine>& BonesOf(const RigData& rig, const Pose& pose) {
    // Static so that the vector keeps its memory from call to call.
    static std::vector<Affine> bones;
    pose.PlaceBones(rig, bones);
    return bones;
}

}  // namespace

void Rig::Describe(Schema<Rig>& schema) {
    schema.Extends<Drawable>()
        .Required("rig", &Rig::data)
        .Field("skin", &Rig::firstSkin)
        .Field("clip", &Rig::firstClip)
        .Field("mix", &Rig::mix)
        .Field("speed", &Rig::speed)
        .Field("realTime", &Rig::realTime)
        .Field("pixelsPerUnit", &Rig::pixelsPerUnit);
}

void Rig::OnLoad() {
    // `FromPixels` divides by this.
    Require(pixelsPerUnit > 0, "\"pixelsPerUnit\" must be above 0");
    if (!firstSkin.empty()) {
        // The check comes first because `SetSkin` alone would log the missing name and carry on
        // with skin 0.
        RequireSkins({firstSkin});
        SetSkin(firstSkin);
    }
    if (!firstClip.empty()) {
        RequireClips({firstClip});
        Loop(0, firstClip);
    }
}

void Rig::OnDisable() {
    if (clearsOnDisable) ClearTracks();
}

void Rig::OnFrame() {
    // At a speed of 2, a frame of 0.016 seconds moves the tracks on by 0.032.
    const float seconds = speed * (realTime ? Time::RealDelta() : Time::Delta());
    for (RigTrack& track : tracks) track.Advance(seconds, onEvent, onComplete);
}

std::string Rig::Lacking(std::string_view kind, std::string_view name) const {
    return fmt::format("rig \"{}\" has no {} \"{}\"", data->name, kind, name);
}

const RigData::Clip* Rig::FindClip(std::string_view clip) const {
    if (const auto found = data->clips.find(clip); found != data->clips.end()) return &found->second;
    Log::Fault("{}", Lacking("clip", clip));
    return nullptr;
}

template <class Part>
int Rig::Find(const std::vector<Part>& parts, std::string_view kind, std::string_view name) const {
    const int index = RigData::IndexOf(parts, name);
    if (index == NONE) Log::Fault("{}", Lacking(kind, name));
    return index;
}

void Rig::Play(int track, std::string_view clip, bool loops) {
    // A clip that is not found leaves the track as it was. `at` throws for a track outside 0 to 2.
    if (const RigData::Clip* found = FindClip(clip)) tracks.at(track).Set({found, loops, mix});
}

void Rig::PlayThenLoop(int track, std::string_view clip, std::string_view loop) {
    Play(track, clip);
    QueueLoop(track, loop);
}

void Rig::PlayOverlay(int track, std::string_view clip, float fadeOut) {
    Play(track, clip);
    QueueEmpty(track, fadeOut);
}

void Rig::Queue(int track, std::string_view clip, bool loops, float delay) {
    if (const RigData::Clip* found = FindClip(clip)) tracks.at(track).Queue({found, loops, mix, delay});
}

void Rig::QueueEmpty(int track, float fadeOut) {
    // No clip is given here, only the time over which the track fades out.
    tracks.at(track).Queue({.mix = fadeOut});
}

void Rig::ClearTracks() {
    for (RigTrack& track : tracks) track.Clear();
}

std::string_view Rig::CurrentClip(int track) const {
    const RigData::Clip* clip = tracks.at(track).Current();
    return clip ? std::string_view(clip->name) : "";
}

float Rig::Duration(std::string_view clip) const {
    const RigData::Clip* found = FindClip(clip);
    return found ? found->length : 0;
}

void Rig::SetSkin(std::string_view name) {
    if (const int index = Find(data->skins, "skin", name); index != NONE) skinIndex = index;
}

bool Rig::HasSkin(std::string_view name) const {
    return RigData::IndexOf(data->skins, name) != NONE;
}

void Rig::Substitute(std::string_view slot, std::string_view attachment) {
    // Both names are looked up before either is tested, so two wrong names give two log entries.
    const Substitution added{Find(data->slots, "slot", slot), Find(data->attachments, "attachment", attachment)};
    if (added.slot == NONE || added.attachment == NONE) return;
    // Keeps at most one substitution for a slot: a newer one takes the place of the older.
    std::erase_if(substitutions, [&](const Substitution& old) { return old.slot == added.slot; });
    substitutions.push_back(added);
}

void Rig::Dye(std::string_view dye, std::optional<Color> color) {
    // The vector stays empty until the first dye, which is why `Draw` checks its size.
    dyes.resize(data->slots.size());
    for (size_t i = 0; i < dyes.size(); ++i) {
        if (data->slots[i].dye != dye) continue;
        // The slot's own colour is multiplied in, but the opacity is the dye's alone: a slot whose
        // own alpha is 0 gets alpha 1 from an opaque dye.
        dyes[i] = color ? std::optional((data->slots[i].color * *color).WithAlpha(color->a)) : std::nullopt;
    }
}

bool Rig::HasAttachment(std::string_view name) const {
    return RigData::IndexOf(data->attachments, name) != NONE;
}

std::string_view Rig::Shown(std::string_view slot) const {
    const int index = Find(data->slots, "slot", slot);
    // The pose already includes substitutions, so a substituted attachment is the one reported.
    const int shown = index == NONE ? NONE : CurrentPose().slots[index].attachment;
    return shown == NONE ? "" : std::string_view(data->attachments[shown].name);
}

Vec2 Rig::BonePosition(std::string_view bone) const {
    const int index = Find(data->bones, "bone", bone);
    if (index == NONE) return node->Position();
    // The bone's origin is in the figure's pixels; `FromPixels` scales it to units before the
    // node's transform takes it to the world. At 100 pixels per unit, a bone at (50, 0) lies half
    // a unit from the node's origin in its local space.
    return (node->Transform() * FromPixels()).Point(BonesOf(*data, CurrentPose())[index].origin);
}

void Rig::RequireClips(std::initializer_list<std::string_view> clips) const {
    for (const std::string_view clip : clips) {
        // Tested with `HasClip` rather than `FindClip`, which would log a fault as well. The
        // message is only put together on failure.
        if (!HasClip(clip)) Require(false, Lacking("clip", clip));
    }
}

void Rig::RequireEvents(std::string_view clip, std::initializer_list<std::string_view> events) const {
    RequireClips({clip});
    // Not null, because `RequireClips` has just refused a clip that the rig lacks.
    const auto& cues = FindClip(clip)->events.all;
    for (const std::string_view event : events) {
        if (std::ranges::count(cues, event, &Cues<std::string>::Cue::what) == 0) {
            Require(false, fmt::format("{} in clip \"{}\"", Lacking("event", event), clip));
        }
    }
}

void Rig::RequireSkins(std::initializer_list<std::string_view> skins) const {
    for (const std::string_view skin : skins) {
        if (!HasSkin(skin)) Require(false, Lacking("skin", skin));
    }
}

const Pose& Rig::CurrentPose() const {
    // One buffer for all rigs, rebuilt in full by `Rest` so that nothing of the previous figure
    // remains.
    static Pose pose;
    pose.Rest(*data);
    // Tracks are applied from 0 upwards, so a higher one has the last word on what it keys.
    for (const RigTrack& track : tracks) track.Apply(pose);
    for (const auto [slot, attachment] : substitutions) {
        // Has to follow the tracks, whose clips would otherwise overwrite the attachment. A slot
        // that they leave empty stays empty.
        if (pose.slots[slot].attachment != NONE) pose.slots[slot].attachment = attachment;
    }
    return pose;
}

void Rig::Draw(DrawList& list) {
    const Pose& pose = CurrentPose();
    const std::vector<Affine>& bones = BonesOf(*data, pose);
    const RigData::Skin& skin = data->skins[skinIndex];
    // Taken once before the loop, because the loop overwrites `list.pen.toScreen` for each quad it
    // draws.
    const Affine toScreen = list.pen.toScreen * FromPixels();
    for (size_t i = 0; i < pose.slots.size(); ++i) {
        const auto& [attachment, tint, alpha] = pose.slots[i];
        // A dye wins over the skin's colour; a slot without one falls back to the skin.
        const Color dyed = i < dyes.size() && dyes[i] ? *dyes[i] : skin.colors[i];
        const Color slotColor = dyed * tint * WHITE.WithAlpha(alpha);
        // `NONE` is -1, so the attachment must be tested before it serves as an index into
        // `swaps`.
        if (attachment == NONE || skin.swaps[attachment] == NONE || slotColor.a == 0) continue;
        const RigData::Attachment& drawn = data->attachments[skin.swaps[attachment]];
        if (!drawn.sprite) continue;
        const RigData::Slot& slot = data->slots[i];
        // Applies from right to left: the attachment's placement, the slot's placement on its
        // bone, the bone's place in the figure, then the screen.
        list.pen.toScreen = toScreen * bones[slot.bone] * slot.placement * drawn.placement;
        list.Quad(drawn.sprite, drawn.sprite.Bounds(), slotColor);
    }
}
