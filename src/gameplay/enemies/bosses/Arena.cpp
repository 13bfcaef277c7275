/*
 * Switches a level between normal play and a boss fight, and puts the camera's limits back
 * afterwards. Close and Open work as a pair around `isClosed`, and a repeated call does nothing.
 */
#include "gameplay/enemies/bosses/Arena.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "framework/camera/CameraShake.h"

void Arena::Describe(Schema<Arena>& schema) {
    schema.Required("boss", &Arena::boss)
        .Required("gates", &Arena::gates)
        .Required("chest", &Arena::chest)
        .Field("viewReach", &Arena::viewReach);
    schema.Operation("Close", &Arena::Close).Operation("Open", &Arena::Open);
}

void Arena::Close() {
    // A second Close would save the arena's own limits as the level's, and Open could not bring
    // the real ones back.
    if (std::exchange(isClosed, true)) return;
    MoveGates("Close");
    boss->SetActive(true);

    CameraShake& camera = *CameraShake::Instance;
    // With the node at x = 30 and a reach of 10, the camera is held between 20 and 40.
    levelLeft = std::exchange(camera.left, node->Position().x - viewReach);
    levelRight = std::exchange(camera.right, node->Position().x + viewReach);
    camera.heldFloor = node->Position().y;
}

void Arena::Open() {
    if (!std::exchange(isClosed, false)) return;
    MoveGates("Open");
    chest->SetActive(true);

    CameraShake& camera = *CameraShake::Instance;
    camera.left = levelLeft;
    camera.right = levelRight;
    camera.heldFloor.reset();
    camera.ZoomOut();
}

void Arena::MoveGates(const std::string& trigger) const {
    for (Animator* gate : gates) gate->SetTrigger(trigger);
}
