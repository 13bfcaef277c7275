/*
 * Registers the backdrop as the shared instance unless one is already set.
 */
#include "services/ads/AdPanel.h"

void AdPanel::Init() {
    if (!Instance) Instance = this;
}
