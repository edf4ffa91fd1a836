#pragma once

#include "ScreenDesign.h"

// Turns the fourteen inputs of the record into its eleven results, in place. Never fails: a zero divisor, the
// square root of a negative number or a negative base of the power gives an IEEE infinity or NaN, which flows
// on into the later results and is stored like any other value. Touches nothing outside the record, and the
// same inputs always give the same results, bit for bit.
void CalculateDesign(ScreenDesign& design);
