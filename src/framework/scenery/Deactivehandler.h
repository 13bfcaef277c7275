#pragma once

#include "engine/scene/Component.h"

/// Lets an animation end by switching its node off.
class Deactivehandler : public Component {
public:
    static void Describe(Schema<Deactivehandler>& schema);

    void Deactive() { node->SetActive(false); }
};
