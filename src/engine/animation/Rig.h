#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "engine/animation/RigTrack.h"
#include "engine/graphics/Drawable.h"

/// Shows a figure from `assets/rigs/` and plays its clips.
///
/// Clips play on tracks, a higher one overriding what it keys. A clip that does not loop holds its last pose.
/// A name that the rig lacks is logged as a fault and changes nothing; `RequireClips` and its like find that at load.
/// Time and events go on whether it is seen or not, but a pose is only worked out to be drawn.
class Rig : public Drawable {
public:
    static constexpr int TRACKS = 3;

    static void Describe(Schema<Rig>& schema);

    // These replace what the track plays and has queued. Setting the loop that is playing lets it run on.
    void Play(int track, std::string_view clip, bool loops = false);
    void Loop(int track, std::string_view clip) { Play(track, clip, true); }
    void PlayThenLoop(int track, std::string_view clip, std::string_view loop);
    /// Plays a clip once, after which the tracks below fade back in over `fadeOut` seconds.
    void PlayOverlay(int track, std::string_view clip, float fadeOut = 0);

    // What is queued starts when the clip before it ends its lap, or `delay` seconds after that one started.
    // On a track that plays nothing it starts at once.
    void Queue(int track, std::string_view clip, bool loops = false, float delay = 0);
    void QueueLoop(int track, std::string_view clip) { Queue(track, clip, true); }
    /// The track then fades out, and shows those below it.
    void QueueEmpty(int track, float fadeOut = 0);

    /// How long the track's current clip takes to fade in over the one it replaced.
    void SetMix(int track, float seconds) { tracks.at(track).SetMix(seconds); }
    /// Back to the rest pose.
    void ClearTracks();

    /// Empty when the track plays nothing.
    std::string_view CurrentClip(int track) const;
    bool HasClip(std::string_view clip) const { return data->clips.contains(clip); }
    /// In seconds.
    float Duration(std::string_view clip) const;

    void SetSkin(std::string_view name);
    bool HasSkin(std::string_view name) const;
    const std::string& Skin() const { return data->skins[skinIndex].name; }

    /// From now on the slots that a skin tints by that name take this colour, under their own, in every skin: even a
    /// slot that is seen in none takes its opacity. Without a colour, they take the skin's own again.
    void Dye(std::string_view dye, std::optional<Color> color);
    /// From now on the slot shows this attachment whenever it shows anything: the clips decide when, the caller what.
    void Substitute(std::string_view slot, std::string_view attachment);
    bool HasAttachment(std::string_view name) const;
    /// The attachment that a slot shows now, before the skin's swaps. Empty for none.
    std::string_view Shown(std::string_view slot) const;
    /// Where a bone is now, in the world.
    Vec2 BonePosition(std::string_view bone) const;

    // For the `OnLoad` of a class that drives the rig: what is missing is a `ContentError`.
    void RequireClips(std::initializer_list<std::string_view> clips) const;
    void RequireEvents(std::string_view clip, std::initializer_list<std::string_view> events) const;
    void RequireSkins(std::initializer_list<std::string_view> skins) const;

    Rect Bounds() const override { return FromPixels().Bounds(data->bounds); }
    void Draw(DrawList& list) override;

    /// A clip has reached one of its `events`.
    Event<std::string_view> onEvent;
    /// The clip of that name has reached its end; a loop does so in every lap.
    Event<std::string_view> onComplete;

    float speed = 1;
    /// Whether it goes on while time is stopped.
    bool realTime = false;
    /// Whether being switched off empties the tracks.
    bool clearsOnDisable = false;

private:
    struct Substitution {
        int slot;
        int attachment;
    };

    void OnLoad() override;
    void OnDisable() override;
    void OnFrame() override;

    const RigData::Clip* FindClip(std::string_view clip) const;
    template <class Part>
    int Find(const std::vector<Part>& parts, std::string_view kind, std::string_view name) const;
    std::string Lacking(std::string_view kind, std::string_view name) const;
    /// Valid until any rig is posed again.
    const Pose& CurrentPose() const;
    Affine FromPixels() const { return Affine::From({}, 0, Vec2{1, 1} / pixelsPerUnit); }

    const RigData* data = nullptr;
    std::string firstSkin;
    /// Loops on track 0 until something else is played.
    std::string firstClip;
    /// Seconds over which a clip fades in.
    float mix = 0.08f;
    /// 1 in the interface.
    float pixelsPerUnit = PIXELS_PER_UNIT;

    std::array<RigTrack, TRACKS> tracks;
    int skinIndex = 0;
    std::vector<Substitution> substitutions;
    /// For each slot: the colour that a `Dye` puts in place of the skin's.
    std::vector<std::optional<Color>> dyes;
};
