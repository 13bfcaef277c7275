/*
 * Takes the chapter from GameController's level, or 0 before a controller exists.
 */
#include "framework/flow/Chapter.h"

#include "framework/flow/GameController.h"

int CurrentChapter() {
    return GameController::Instance ? ChapterOf(GameController::Instance->currentLevel) : 0;
}
