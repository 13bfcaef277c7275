/*
 * Declares the call that adds the framework's components to a registry.
 */
#pragma once

class Registry;

void RegisterFrameworkClasses(Registry& registry);
