#pragma once

class Rig;

/// Makes a companion's rig show the fairy that comes with a hero's skin. False for a skin that brings none.
bool DressFairy(Rig& fairy, int heroSkin);
/// For `OnLoad`: a rig that lacks one of the fairies is a `ContentError`.
void RequireFairies(const Rig& fairy);
