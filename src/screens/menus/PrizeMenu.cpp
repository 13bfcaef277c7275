/*
 * Takes the home screen for a menu that opens, and on closing frees it before the badges refresh.
 */
#include "screens/menus/PrizeMenu.h"

#include "screens/menus/NoticeCheck.h"
#include "screens/menus/home/Home.h"

bool PrizeMenu::TryOccupy() {
    return !IsShowing() && Home::Instance->TryOccupy();
}

void PrizeMenu::Deactive() {
    Panel::Deactive();
    Home::Instance->isStarted = false;
    NoticeCheck::onMenuClosed.Raise();
}
