/*
 * Passes each request to the figure at `index`: `PlayAnim` starts the clip at once, and `AddAnim`
 * queues it.
 */
#include "screens/level/tutorial/TutPopUp1.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"

void TutPopUp1::Describe(Schema<TutPopUp1>& schema) {
    schema.Required("anims", &TutPopUp1::anims);
    schema.Operation("PlayAnim", &TutPopUp1::PlayAnim).Operation("AddAnim", &TutPopUp1::AddAnim);
}

void TutPopUp1::PlayAnim(int index, const std::string& clip, float loop) {
    // `at` throws for an index outside the list.
    anims.at(index)->Play(0, clip, loop > 0);
}

void TutPopUp1::AddAnim(int index, const std::string& clip, float loop) {
    anims.at(index)->Queue(0, clip, loop > 0);
}
