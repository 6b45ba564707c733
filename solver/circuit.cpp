#include "circuit.h"

#include <cmath>

namespace {

// Written as a function so that each rule below reads like the relation it applies.
bool IsKnown(float value) {
    return value > 0.0f;
}

}  // namespace

// Every operation is on float and is rounded before the next one uses it: the library target
// forbids contraction into fused multiply-adds, and nothing here widens to double. The results
// users see depend on that, so keep operand order exactly as written.
void SolveCircuit(CircuitQuantities& q) {
    if (IsKnown(q.volts) && IsKnown(q.ohms)) {
        q.amps = q.volts / q.ohms;
    }
    if (IsKnown(q.volts) && IsKnown(q.amps)) {
        q.ohms = q.volts / q.amps;
        q.watts = q.volts * q.amps;
    }
    if (IsKnown(q.volts) && IsKnown(q.watts)) {
        q.amps = q.watts / q.volts;
        q.ohms = q.volts / q.amps;
    }
    if (IsKnown(q.ohms) && IsKnown(q.amps)) {
        q.volts = q.amps * q.ohms;
        const float ampsSquared = q.amps * q.amps;
        q.watts = ampsSquared * q.ohms;
    }
    if (IsKnown(q.amps) && IsKnown(q.watts)) {
        q.volts = q.watts / q.amps;
        q.ohms = q.volts / q.amps;
    }
    // This rule fires last whenever two values are known, so the current shown is always the
    // root of watts / ohms. A fixed-step iteration falls short far from 1.0 and then overwrites
    // what the user typed with a wrong number; the correctly rounded float root does not.
    if (IsKnown(q.ohms) && IsKnown(q.watts)) {
        const float ratio = q.watts / q.ohms;
        q.amps = std::sqrt(ratio);
        q.volts = q.amps * q.ohms;
    }
}
