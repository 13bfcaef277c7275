/*
 * Joins the translated word and the number, padded to three digits; 1234 keeps all four.
 */
#include "screens/level/LevelLabel.h"

#include "engine/ui/text/Localization.h"

std::string LevelLabel(int level) {
    return fmt::format("{} {:03}", Localization::Text("/Common/LevelText"), level);
}
