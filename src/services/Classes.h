/*
 * Declares the function that registers service classes in a `Registry`.
 */
#pragma once

class Registry;

void RegisterServiceClasses(Registry& registry);
