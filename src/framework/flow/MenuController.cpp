/*
 * Gives the home screen its one-time set-up at start, and later refreshes it before each showing.
 */
#include "framework/flow/MenuController.h"

#include "engine/content/Schema.h"
#include "screens/menus/home/Home.h"

void MenuController::Describe(Schema<MenuController>& schema) {
    schema.Required("home", &MenuController::home);
}

void MenuController::OnStart() {
    Instance = this;
    home->PostInit();
}

void MenuController::SetUp() {
    home->SetUp();
    home->Show();
}
