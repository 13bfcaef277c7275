/*
 * Declares one function; it takes the registry by reference, so a forward declaration is enough.
 */
#pragma once

class Registry;

void RegisterGameplayClasses(Registry& registry);
