/*
 * Publishes Deactive in the schema as an operation under its own name.
 */
#include "framework/scenery/Deactivehandler.h"

#include "engine/content/Schema.h"

void Deactivehandler::Describe(Schema<Deactivehandler>& schema) {
    schema.Operation("Deactive", &Deactivehandler::Deactive);
}
