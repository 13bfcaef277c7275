/*
 * Holds a node for each key id and hides them all at `SetUp`; `OnLoad` checks the count because
 * `GetTarget` uses the id as an index.
 */
#include "screens/level/hud/KeyPanel.h"

#include "engine/content/Schema.h"
#include "gameplay/level/doors/Key.h"

void KeyPanel::Describe(Schema<KeyPanel>& schema) {
    schema.Required("keys", &KeyPanel::keys);
}

void KeyPanel::OnLoad() {
    Require(keys.size() == Key::ID_COUNT, "there must be a slot for every key id");
}

void KeyPanel::SetUp() {
    for (Node* key : keys) key->SetActive(false);
    SetActive(true);
}
