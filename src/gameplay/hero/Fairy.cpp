/*
 * A small table ties a hero's skin to the skin and the clip of its fairy. `DressFairy` looks up
 * one row and leaves the rig as it was if there is none, while `RequireFairies` checks the rig
 * against every row.
 */
#include "gameplay/hero/Fairy.h"

#include <algorithm>

#include "engine/animation/Rig.h"

namespace {

struct Fairy {
    int heroSkin;
    std::string_view skin;
    std::string_view clip;
};

constexpr std::array<Fairy, 4> FAIRIES = {{{10, "2", "a"}, {12, "101_2", "tuvik"}, {21, "1", "a"}, {42, "104_1", "a"}}};

}  // namespace

bool DressFairy(Rig& fairy, int heroSkin) {
    // Hero skin 12 gives "101_2" with "tuvik"; 11 is not in the table.
    const auto found = std::ranges::find(FAIRIES, heroSkin, &Fairy::heroSkin);
    if (found == FAIRIES.end()) return false;
    fairy.SetSkin(found->skin);
    fairy.Loop(0, found->clip);
    return true;
}

void RequireFairies(const Rig& fairy) {
    for (const Fairy& kind : FAIRIES) {
        fairy.RequireSkins({kind.skin});
        fairy.RequireClips({kind.clip});
    }
}
