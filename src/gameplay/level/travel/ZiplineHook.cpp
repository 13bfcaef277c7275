/*
 * Hands the hero who takes hold of the grip on to the zipline in `main`.
 */
#include "gameplay/level/travel/ZiplineHook.h"

#include "engine/content/Schema.h"
#include "gameplay/level/travel/Zipline.h"

void ZiplineHook::Describe(Schema<ZiplineHook>& schema) {
    schema.Required("main", &ZiplineHook::main);
}

void ZiplineHook::ActiveZipline(PlayerController& hero) {
    main->StartRide(hero);
}
