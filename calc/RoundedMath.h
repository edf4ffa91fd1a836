#pragma once

// sin, tan and pow rounded correctly to the nearest double, so that the calculation gives the same bits on
// every build and every C library: two libraries' own functions may differ in the last bit, and a shown
// 15-digit text can carry that bit. Computed in double-double arithmetic (about 106 bits) and rounded once.
//
// Where an argument lies outside what a bar screen's calculation can meet (|x| of sin and tan beyond 10^5 radians;
// pow of a base that is not positive and finite, or a result beyond the normal doubles), the C library's own
// function answers.

double RoundedSin(double x);
double RoundedTan(double x);
double RoundedPow(double base, double exponent);
