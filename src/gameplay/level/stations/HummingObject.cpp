/*
 * Starts the looping sound if effects are enabled, then pauses or resumes it as the sound setting
 * changes; nothing hums until a derived class calls StartHumming.
 */
#include "gameplay/level/stations/HummingObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"
#include "screens/menus/settings/SettingPanel.h"

void HummingObject::Describe(Schema<HummingObject>& schema) {
    schema.Extends<InteractObject>().Required("audio", &HummingObject::audio);
}

void HummingObject::StartHumming() {
    if (SoundManager::IsSFXEnabled()) audio->Play();
    Listen(SettingPanel::onSoundChanged, &HummingObject::OnSoundChanged);
}

void HummingObject::OnSoundChanged(bool state) {
    state ? audio->UnPause() : audio->Pause();
}
