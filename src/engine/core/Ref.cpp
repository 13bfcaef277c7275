/*
 * Gives each Referent a numbered slot whose counter rises when its object is destroyed and freed,
 * so a slot can be reused without old references matching the newcomer.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> unused;
};

/// Never freed, since a reference may still be read while the program's statics are torn down.
Slots& AllSlots() {
    static Slots* const slots = new Slots;
    return *slots;
}

}  // namespace

uint32_t* Referent::generations = nullptr;

Referent::Referent() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // Growing the vector may move its data, so the shared pointer is refreshed after each
        // growth.
        generations = slots.generations.data();
    }
    slot = slots.unused.back();
    slots.unused.pop_back();
    generation = generations[slot];
}

Referent::~Referent() {
    // An object of generation 0 leaves 2 behind, and the slot's next owner starts from that.
    generations[slot] = generation + 2;
    AllSlots().unused.push_back(slot);
}

void Referent::FailEmptyRef() {
    throw std::logic_error("an empty reference was followed");
}
