/*
 * Marks a heavy landing by starting a pooled dust effect, shaking the camera and vibrating the
 * device.
 */
#include "framework/effects/Thud.h"

#include "framework/audio/Vibrate.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/EffectManager.h"

void Thud(Vec2 point) {
    EffectManager::Instance->Get(EffectType::GroundDust).Active(point);
    CameraShake::Instance->Shake(0.1f, 0.1f);
    Vibrate(20);
}
