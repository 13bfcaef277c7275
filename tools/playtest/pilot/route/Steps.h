#pragma once

class Words;
struct RouteStep;

/// Gives the step what it plays and its time limit. docs/levels.md lists the steps.
void ReadStep(Words& words, RouteStep& step);
