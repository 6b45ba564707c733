// The four quantities of a resistive DC circuit and the rules that fill in the unknown ones.
#pragma once

// A quantity counts as known when it is strictly greater than zero; zero, negatives and NaN are
// unknown. There is no separate flag: every rule looks at the values as the earlier rules left
// them, so a value just computed is known to every later rule.
struct CircuitQuantities {
    float watts;
    float volts;
    float ohms;
    float amps;
};

// Applies the six rules of Ohm's and Joule's laws in their fixed order, in place. A rule that
// fires overwrites its targets, typed values included. With fewer than two known values nothing
// fires and the record is left exactly as it came in.
void SolveCircuit(CircuitQuantities& q);
