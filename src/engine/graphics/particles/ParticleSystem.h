#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/Drawable.h"
#include "engine/physics/LayerMask.h"

class SpriteRenderer;

/// Where particles are born within their system's `area`: anywhere in the box or the ellipse, or on the ellipse's rim.
enum class EmitterShape { Box, Circle, Ring };
constexpr auto EnumNames(EmitterShape) {
    return std::array{"Box", "Circle", "Ring"};
}

/// Throws out short-lived sprites. Lengths are in the node's units. Switching the node off stops and clears it.
///
/// `Play`, `Stop`, `Clear` and `IsPlaying` take in every system on the node and below it.
class ParticleSystem : public Drawable {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// Begins anew, keeping the particles that are alive. A loop that is emitting goes on undisturbed.
    void Play();
    /// Emits no more; the particles live out their time.
    void Stop();
    void Clear();
    /// Whether it emits or still has particles.
    bool IsPlaying() const;

    /// From now on particles are born all over that renderer's picture, for as long as it exists.
    void EmitFrom(SpriteRenderer& renderer);
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    bool IsInWorldSpace() const override { return worldSpace; }

    /// While it is set, a particle that meets a solid collider of `hitLayers` ends there, and the collider's node and
    /// that of its body get `OnParticleHit`.
    bool reportsHits = true;

private:
    /// A random value between two limits, written as `[low, high]` or as one number.
    using Range = Vec2;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size, angle, spin, age, life;
        Color color;
        const Sprite* sprite;
    };

    void OnLoad() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Begin();
    void Advance(float seconds);
    void Emit(float seconds);
    void Spawn();
    void ReportHits();
    Vec2 BirthPlace();
    float Pick(Range range) { return random.Range(range.x, range.y); }
    float SizeOf(const Particle& particle) const;

    /// Each particle shows one of these, in one of the colours.
    std::vector<Sprite> sprites;
    std::vector<Color> colors{WHITE};

    bool playOnEnable = false;
    bool loop = false;
    /// Whether it begins as if it had been running for a lifetime.
    bool prewarm = false;
    bool realTime = false;
    /// Whether particles stay behind when the node moves.
    bool worldSpace = false;
    float delay = 0;
    /// Seconds of one round, which opens with `burst` particles and emits `rate` more a second.
    float duration = 1;
    int burst = 0;
    float rate = 0;

    EmitterShape shape = EmitterShape::Box;
    Vec2 area;
    /// Particles set off within `spread` degrees in all around `direction`, or around the way from the centre.
    float direction = 90;
    float spread = 360;
    bool outward = false;
    Range speed;
    Range life{1, 1};
    /// The width of the sprite.
    Range size{0.2f, 0.2f};
    Range rotation;
    /// Degrees a second.
    Range spin;
    /// Whether the sprite's right side leads, with `rotation` on top.
    bool alignToMotion = false;
    /// Units a second squared, toward the bottom of the world.
    float gravity = 0;
    /// Speed falls off by e to the power of this every second.
    float drag = 0;
    /// Factors at even steps from birth to death.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{WHITE};
    LayerMask hitLayers;

    std::vector<Particle> particles;
    RandomStream random;
    Ref<SpriteRenderer> source;
    bool isEmitting = false;
    bool isBurstDue = false;
    /// Seconds into the round; negative during the delay.
    float clock = 0;
    /// The part of a particle that `rate` has earned and not yet spent.
    float owed = 0;
};
