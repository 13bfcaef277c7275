/*
 * Binds the list of achievements to the `datas` entry of its table.
 */
#include "screens/menus/achievements/AchievementDataScripableObject.h"

#include "engine/content/Schema.h"

void AchievementDataScripableObject::Describe(Schema<AchievementDataScripableObject>& schema) {
    schema.Required("datas", &AchievementDataScripableObject::datas);
}
