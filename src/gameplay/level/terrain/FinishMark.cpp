/*
 * Shows a badge and closes it through its Animator. It starts switched off; SetUp switches it on
 * and schedules Hide for SHOW_TIME later.
 */
#include "gameplay/level/terrain/FinishMark.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"

namespace {

constexpr float SHOW_TIME = 1;

}  // namespace

void FinishMark::Describe(Schema<FinishMark>& schema) {
    schema.Operation("SetUp", &FinishMark::SetUp)
        .Operation("Hide", &FinishMark::Hide)
        .Operation("Deactive", &FinishMark::Deactive);
}

void FinishMark::OnLoad() {
    anim = node->Get<Animator>();
    Require(anim, "a finish mark needs an Animator");
}

void FinishMark::OnCreate() {
    Instance = this;
    node->SetLocalPosition({});
    Deactive();
}

void FinishMark::SetUp() {
    node->SetActive(true);
    CallLater(&FinishMark::Hide, SHOW_TIME);
}

void FinishMark::Hide() {
    // This only sets off the closing animation. The node stays active until Deactive is called.
    anim->SetTrigger("Close");
}
