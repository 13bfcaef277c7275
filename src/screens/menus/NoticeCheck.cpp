/*
 * Binds the badge node that `Refresh` shows or hides.
 */
#include "screens/menus/NoticeCheck.h"

#include "engine/content/Schema.h"

void NoticeCheck::Describe(Schema<NoticeCheck>& schema) {
    schema.Required("noticeObj", &NoticeCheck::noticeObj);
}
