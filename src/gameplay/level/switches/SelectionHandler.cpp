/*
 * Reports a tap to the loaded level: a correct answer calls its Check, a wrong one its Lose.
 */
#include "gameplay/level/switches/SelectionHandler.h"

#include "engine/content/Schema.h"
#include "framework/flow/LevelMap.h"

void SelectionHandler::Describe(Schema<SelectionHandler>& schema) {
    schema.Field("isCorrect", &SelectionHandler::isCorrect);
}

void SelectionHandler::OnTouchDown() {
    isCorrect ? LevelMap::Loaded()->Check() : LevelMap::Loaded()->Lose();
}
