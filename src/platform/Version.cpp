/*
 * Wraps TOVALIN_VERSION in a function, so that callers need only its declaration.
 */
#include "platform/Version.h"

const char* AppVersion() {
    return TOVALIN_VERSION;
}
