#pragma once

// The main window's data exchange: the design record's 25 members and the window's fields, in the record's
// order. To the fields, every member is written as text (doubles with 15 significant digits, floats with 6);
// from the fields, the fourteen inputs are read and checked with the number text rules, and the first text
// that is not a number stops the reading with the platform's message. Results are shown, never read back.

#include "DataExchange.h"
#include "DesignMember.h"
#include "ScreenDesign.h"

void NumericFieldExchange(DataExchange& exchange, ScreenDesign& design);

// The control id of the field that shows a member.
int FieldOf(DesignMember member);
