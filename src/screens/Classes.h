/*
 * Declares the single call that enters the screens' classes in a registry.
 */
#pragma once

class Registry;

void RegisterScreenClasses(Registry& registry);
