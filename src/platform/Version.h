/*
 * Gives other code the version text through a plain function call.
 */
#pragma once

const char* AppVersion();
