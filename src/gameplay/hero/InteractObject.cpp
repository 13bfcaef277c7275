/*
 * A hero who enters the trigger gets the use button for this object and sees its notice; leaving
 * takes back both.
 */
#include "gameplay/hero/InteractObject.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "gameplay/hero/NoticeInteractObject.h"
#include "gameplay/hero/OnScreenKeyHandler.h"

void InteractObject::Describe(Schema<InteractObject>& schema) {
    schema.Field("notice", &InteractObject::notice);
}

void InteractObject::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Hero") && CanUse()) Offer();
}

void InteractObject::OnTriggerExit(Collider& other) {
    // `CanUse` is not asked here: an object used up while the hero stood by must still give the
    // button back.
    if (other.HasTag("Hero")) Withdraw();
}

void InteractObject::Offer() {
    OnScreenKeyHandler::Instance->RegisterInteract(*this);
    if (notice) notice->Show();
}

void InteractObject::Withdraw() {
    OnScreenKeyHandler::Instance->UnRegisterInteract(*this);
    if (notice) notice->Hide();
}
