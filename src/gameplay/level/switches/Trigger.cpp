/*
 * Reacts to a hero crossing an area in two ways. The first entry alone fires the callback, the
 * music, the sounds and the linked objects. The camera part runs on each entry, with triggerFrom
 * and isZoomed carrying its state from one crossing to the next.
 */
#include "gameplay/level/switches/Trigger.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "framework/audio/SoundManager.h"
#include "framework/camera/CameraShake.h"
#include "gameplay/level/switches/IOnTriggered.h"

namespace {

constexpr float MUSIC_VOLUME = 0.5f;

}  // namespace

void Trigger::Describe(Schema<Trigger>& schema) {
    schema.Field("triggerObjs", &Trigger::triggerObjs)
        .Field("zoomSize", &Trigger::zoomSize)
        .Field("camPos", &Trigger::camPos)
        .Field("newMusic", &Trigger::newMusic)
        .Field("callback", &Trigger::callback)
        .Field("playClips", &Trigger::playClips)
        .Field("autoDeactive", &Trigger::autoDeactive)
        .Field("useTriggerExit", &Trigger::useTriggerExit);
}

void Trigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Hero")) return;
    triggerFrom = SideOf(other);
    if (autoDeactive) node->SetActive(false);
    if (!std::exchange(isActive, true)) Fire();
    if (zoomSize != 0) return ToggleZoom();
    isZoomed = false;
    CameraShake::Instance->ZoomOut();
}

void Trigger::OnTriggerExit(Collider& other) {
    // A hero who enters from the left (-1) and leaves on the right (1) keeps the zoom; one who
    // leaves on the left again flips it back.
    if (useTriggerExit && zoomSize != 0 && other.HasTag("Hero") && SideOf(other) == triggerFrom) ToggleZoom();
}

void Trigger::Fire() {
    callback.Invoke();
    if (newMusic) SoundManager::Instance->ChangeMusic(newMusic, MUSIC_VOLUME);
    for (const AudioClip clip : playClips) SoundManager::Instance->PlaySFX(clip);
    for (const Node* object : triggerObjs) {
        // Empty entries and nodes without an IOnTriggered are passed over.
        if (auto* target = object ? object->Get<IOnTriggered>() : nullptr) target->OnActivated(*node);
    }
}

void Trigger::ToggleZoom() {
    CameraShake& camera = *CameraShake::Instance;
    isZoomed = !isZoomed;
    if (isZoomed) {
        // With a current size of 5 and a zoomSize of 2, the camera goes to 7.
        camera.ZoomIn(camPos, camera.GetCurrentSize() + zoomSize);
    } else {
        camera.ZoomOut();
    }
}

float Trigger::SideOf(const Collider& hero) const {
    return hero.node->Position().x > node->Position().x ? 1 : -1;
}
