/*
 * Lets scene data set isTest, the flag that decides the listener's answers.
 */
#include "services/social/AppTrackingListenner.h"

#include "engine/content/Schema.h"

void AppTrackingListenner::Describe(Schema<AppTrackingListenner>& schema) {
    schema.Field("isTest", &AppTrackingListenner::isTest);
}
