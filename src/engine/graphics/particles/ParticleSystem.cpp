/*
 * Emits particles, moves them, draws them as sprites and can report what they hit. In each frame
 * OnLateFrame calls Advance, which moves and ages the particles, drops the dead and then lets Emit
 * spawn new ones; ReportHits comes last. Play, Stop and Clear reach every system that the node's
 * ForEach visits, while Begin starts just one. Positions are in the world or in the node,
 * depending on `worldSpace`, and Spawn must convert to match.
 */
#include "engine/graphics/particles/ParticleSystem.h"

#include <limits>

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

constexpr float MOST_PARTICLES = 2000;
constexpr float LONGEST_LIFE = 60;
constexpr float PREWARM_STEP = 0.05f;
/// The radius that a particle hits with, as a share of its size: its faint rim does not hurt.
constexpr float HIT_RADIUS = 0.25f;

template <class T>
T Sample(const std::vector<T>& curve, float t) {
    const float place = Clamp01(t) * static_cast<float>(curve.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - static_cast<float>(index));
}

// One scale for a space that may stretch unevenly: 4 across and 1 up count as 2. A mirrored space
// has a negative determinant, hence `abs`.
float ScaleOf(const Affine& space) {
    return std::sqrt(std::abs(space.Determinant()));
}

// The first of at most eight colliders found that is not a trigger, or null.
Collider* SolidAt(Vec2 centre, float radius, LayerMask layers) {
    std::array<Collider*, 8> buffer;
    const std::span<Collider*> found = Physics::OverlapCircle(centre, radius, layers, buffer);
    const auto solid = std::ranges::find(found, false, &Collider::IsTrigger);
    return solid == found.end() ? nullptr : *solid;
}

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Extends<Drawable>()
        .Required("sprites", &ParticleSystem::sprites)
        .Field("colors", &ParticleSystem::colors)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("loop", &ParticleSystem::loop)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("realTime", &ParticleSystem::realTime)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("delay", &ParticleSystem::delay)
        .Field("duration", &ParticleSystem::duration)
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("shape", &ParticleSystem::shape)
        .Field("area", &ParticleSystem::area)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("outward", &ParticleSystem::outward)
        .Field("speed", &ParticleSystem::speed)
        .Field("life", &ParticleSystem::life)
        .Field("size", &ParticleSystem::size)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("alignToMotion", &ParticleSystem::alignToMotion)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("hitLayers", &ParticleSystem::hitLayers)
        .Field("reportsHits", &ParticleSystem::reportsHits);
    schema.Operation("Play", &ParticleSystem::Play).Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    node->ForEach<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    node->ForEach<ParticleSystem>([](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Clear() {
    node->ForEach<ParticleSystem>([](ParticleSystem& system) { system.particles.clear(); });
}

// Stays true after Stop until the last particle is gone.
bool ParticleSystem::IsPlaying() const {
    bool isPlaying = false;
    node->ForEach<ParticleSystem>(
        [&](const ParticleSystem& system) { isPlaying |= system.isEmitting || !system.particles.empty(); });
    return isPlaying;
}

// From now on particles are born within the renderer's bounds, and `shape` and `area` are not
// used.
void ParticleSystem::EmitFrom(SpriteRenderer& renderer) {
    source = &renderer;
}

Rect ParticleSystem::Bounds() const {
    Rect bounds = Rect::Around(worldSpace ? node->Position() : Vec2{}, {});
    float largest = 0;
    for (const Particle& particle : particles) {
        bounds = bounds.Including(particle.position);
        const Vec2 picture = (*particle.sprite)->size;
        // `size` is the picture's width. Width and height together are longer than the diagonal,
        // so this is enough at any angle.
        largest = std::max(largest, particle.size * (1 + picture.y / picture.x));
    }
    return bounds.Grown(largest * std::ranges::max(sizeOverLife));
}

void ParticleSystem::Draw(DrawList& list) {
    for (const Particle& particle : particles) {
        const Sprite& sprite = *particle.sprite;
        // A picture 200 pixels wide with a size of 1 gets a scale of 0.5.
        const float scale = SizeOf(particle) * PIXELS_PER_UNIT / sprite->size.x;
        const float angle = particle.angle + (alignToMotion ? particle.velocity.Angle() : 0);
        list.Place(sprite, Affine::From(particle.position, angle, {scale, scale}),
                   particle.color * Sample(colorOverLife, particle.age / particle.life));
    }
}

void ParticleSystem::OnLoad() {
    // Bounds and Draw look into each particle's picture without a test.
    Require(std::ranges::count(sprites, Sprite()) == 0, "\"sprites\" has an empty entry");
    Require(!colors.empty() && !sizeOverLife.empty() && !colorOverLife.empty(), "a list is empty");
    // With neither end below 0, the product is above 0 only if both are. Ages are divided by the
    // life, so it must not be 0.
    Require(Rect{{0, 0}, {LONGEST_LIFE, LONGEST_LIFE}}.Contains(life) && life.x * life.y > 0,
            "\"life\" is out of range");
    Require(duration > 0, "\"duration\" must be above 0");
    Require(burst >= 0 && rate >= 0 && static_cast<float>(burst) + rate <= MOST_PARTICLES,
            "\"burst\" or \"rate\" is out of range");
}

void ParticleSystem::OnCreate() {
    // One that can hurt keeps its own fixed stream, so that no other effect changes a fight.
    if (hitLayers.bits == 0) random = RandomStream(CosmeticRandom().Range(0, std::numeric_limits<int>::max()));
    const float longestLife = std::max(life.x, life.y);
    // Particles of several bursts can be alive at once in a loop: a life of 3 with a duration of 2
    // gives 2 + 1 = 3 bursts.
    const float bursts = loop ? std::ceil(longestLife / duration) + 1 : 1;
    const float most = static_cast<float>(burst) * bursts + rate * (longestLife + Time::FRAME) + 1;
    particles.reserve(static_cast<size_t>(std::min(most, MOST_PARTICLES)));
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    // Unlike Stop, this also removes the particles that are still alive.
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    if (seconds == 0 || (!isEmitting && particles.empty())) return;
    Advance(seconds);
    if (reportsHits && hitLayers.bits != 0) ReportHits();
}

void ParticleSystem::Begin() {
    // A loop that is already emitting carries on undisturbed. A system that plays once starts
    // over, and its live particles stay.
    if (!IsRunning() || (loop && isEmitting)) return;
    isEmitting = isBurstDue = true;
    // The delay is the time that the clock spends below 0, in which Emit spawns nothing.
    clock = -delay;
    owed = 0;
    if (!prewarm) return;
    // Runs through the longest life at once, so a life of 2 takes about 40 steps. The delay passes
    // within this time too.
    for (float left = std::max(life.x, life.y); left > 0; left -= PREWARM_STEP) Advance(PREWARM_STEP);
}

void ParticleSystem::Advance(float seconds) {
    const Affine& toWorld = node->Transform();
    // In the world, gravity grows with the node's scale, as the speed does in Spawn. In the node,
    // the world's down is turned into its coordinates and kept at length 1.
    const Vec2 down = worldSpace ? DOWN * ScaleOf(toWorld) : toWorld.Inverse().Direction(DOWN).Normalized();
    // Two steps of half the time slow a particle as much as one whole step, so drag does not
    // depend on the frame rate.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * slowing + down * (gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // After the loop above, so that newborn particles are not moved or aged in the step that
    // spawns them.
    if (isEmitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    clock += seconds;
    if (clock < 0) return;
    // The fraction is carried over: a rate of 10 in steps of 0.05 seconds adds 0.5 each time, so
    // every second step spawns one. The burst is added once each time it falls due.
    owed += rate * seconds + (std::exchange(isBurstDue, false) ? static_cast<float>(burst) : 0);
    for (; owed >= 1; --owed) Spawn();
    if (!loop) {
        // With a rate of 0, a system that plays once stops right after its burst.
        isEmitting = rate > 0 && clock < duration;
    } else if (clock >= duration) {
        // Keeps what ran over the end, so that loops do not drift. The new burst comes with the
        // next step.
        clock -= duration;
        isBurstDue = true;
    }
}

void ParticleSystem::Spawn() {
    // Emit counts the particle as spawned even so, which means that births beyond the limit are
    // dropped and not made up for later.
    if (static_cast<float>(particles.size()) >= MOST_PARTICLES) return;
    const Vec2 place = BirthPlace();
    // `spread` is the whole angle: 30 turns the heading by -15 to 15 degrees.
    const float heading = (outward ? place.Angle() : direction) + random.Range(-spread, spread) / 2;
    const Affine space = worldSpace ? node->Transform() : Affine{};
    // The values are drawn in the order written here, so moving a line changes what a fixed stream
    // yields. `sprite` points into `sprites`, which must therefore stay unchanged while particles
    // live.
    particles.push_back({.position = space.Point(place) + (worldSpace ? node->DrawOffset() : Vec2{}),
                         .velocity = space.Direction(Vec2::FromAngle(heading)) * Pick(speed),
                         .size = Pick(size) * ScaleOf(space),
                         .angle = Pick(rotation),
                         .spin = Pick(spin),
                         .age = 0,
                         .life = Pick(life),
                         .color = random.Pick(colors),
                         .sprite = &random.Pick(sprites)});
}

void ParticleSystem::ReportHits() {
    const Affine space = Space();
    // By index, since whoever is hit may clear the particles.
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle& particle = particles[i];
        const float radius = SizeOf(particle) * ScaleOf(space) * HIT_RADIUS;
        const Collider* collider = SolidAt(space.Point(particle.position), radius, hitLayers);
        if (!collider) continue;
        // Set before the messages, since `particle` is no longer valid once a handler clears the
        // list. The next Advance removes it.
        particle.age = particle.life;
        const Body* body = collider->AttachedBody();
        collider->node->Notify(&Component::OnParticleHit, *node);
        // The body is told as well, unless it shares the collider's node, which would then hear of
        // the hit twice.
        if (body && body->node != collider->node) body->node->Notify(&Component::OnParticleHit, *node);
    }
}

Vec2 ParticleSystem::BirthPlace() {
    auto inside = [&](const Rect& box) { return box.min + box.Size() * Vec2{random.Value(), random.Value()}; };
    // The result is in the node's coordinates, so a place in the renderer goes to the world and
    // back into this node.
    if (source) return node->Transform().Inverse().Point(source->Space().Point(inside(source->Bounds())));
    if (shape == EmitterShape::Box) return inside(Rect::Around({}, area));
    const Vec2 spot = shape == EmitterShape::Ring ? Vec2::FromAngle(random.Range(0.0f, 360.0f)) : random.InUnitCircle();
    // `area` is the full size: (4, 2) gives an ellipse that reaches 2 to the sides and 1 up and
    // down.
    return spot * area / 2;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * Sample(sizeOverLife, particle.age / particle.life);
}
