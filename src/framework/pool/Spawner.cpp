/*
 * Reuses objects by type number, with one pool per template. `Get` hands out an object that is
 * switched off or makes another, and switching it off again is all it takes to return it. Pools
 * fill gradually after the start, but `Get` works earlier too, as `Pool` and `Grow` create what is
 * lacking.
 */
#include "framework/pool/Spawner.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"

namespace {

constexpr float INIT_DELAY = 0.1f;
constexpr int FRAMES_PER_COPY = 6;

}  // namespace

void Spawner::Describe(Schema<Spawner>& schema) {
    schema.Field("templates", &Spawner::templates).Field("defaultCounts", &Spawner::defaultCounts);
}

void Spawner::OnStart() {
    CallLater(&Spawner::Init, INIT_DELAY);
}

void Spawner::Init() {
    Start(DoInit());
}

Routine Spawner::DoInit() {
    for (int type = 0; type < std::ssize(templates); ++type) {
        if (!HasType(type)) continue;
        Pool(type);
        // Types beyond the end of `defaultCounts` get an empty pool.
        const int count = type < std::ssize(defaultCounts) ? defaultCounts[type] : 0;
        for (int copy = 0; copy < count; ++copy) {
            Grow(type);
            // Spreads the cost of copying: ten copies take 60 frames.
            for (int frame = 0; frame < FRAMES_PER_COPY; ++frame) co_await NextFrame();
        }
    }
}

// Reserves nothing: until the caller switches the object on, another call may return the same one.
Node& Spawner::Get(int type) {
    if (type == ANY) type = RandomType();
    for (Node* object : Pool(type)) {
        if (object && !object->IsActive()) return *object;
    }
    return Grow(type);
}

Node& Spawner::GetAt(int index, int type) {
    // A new object goes to the pool's end, whatever the index: asking for 7 in a pool of 3 adds it
    // at 3.
    return index < std::ssize(Pool(type)) ? *Pool(type).at(index) : Grow(type);
}

void Spawner::ClearAll() {
    for (const auto& pool : stack) {
        for (Node* object : pool) {
            if (object) object->SetActive(false);
        }
    }
}

int Spawner::RandomType() const {
    std::vector<int> types;
    for (int type = 0; type < std::ssize(stack); ++type) {
        if (HasType(type)) types.push_back(type);
    }
    // Coins are the fallback while no pool exists yet.
    return types.empty() ? COIN : Random().Pick(types);
}

std::vector<Ref<Node>>& Spawner::Pool(int type) {
    if (!HasType(type)) Require(false, "no template for type " + std::to_string(type));
    // Asking for type 3 first makes pools 0 to 3. Resizing can move them, so don't keep a returned
    // reference across a call for another type.
    if (type >= std::ssize(stack)) stack.resize(type + 1);
    return stack[type];
}

Node& Spawner::Grow(int type) {
    return *Pool(type).emplace_back(&templates[type].Instantiate(*node));
}
