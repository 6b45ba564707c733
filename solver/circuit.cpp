#include "circuit.h"

#include <cmath>
#include <limits>

namespace {

// Written as a function so that each rule below reads like the relation it applies.
bool IsKnown(float value) {
    return value > 0.0f;
}

constexpr Field V = Field::kVolts;
constexpr Field A = Field::kAmps;
constexpr Field R = Field::kOhms;
constexpr Field W = Field::kWatts;

// Every operation is on float and is rounded before the next one uses it: the library target
// forbids contraction into fused multiply-adds, and nothing here widens to double. The results
// users see depend on that, so keep operand order exactly as written.
void AmpsFromVoltsAndOhms(Quantities& q, Steps& s) {
    q[A] = s.Keep(q[V] / q[R]);
}

void FromVoltsAndAmps(Quantities& q, Steps& s) {
    q[R] = s.Keep(q[V] / q[A]);
    q[W] = s.Keep(q[V] * q[A]);
}

void FromVoltsAndWatts(Quantities& q, Steps& s) {
    q[A] = s.Keep(q[W] / q[V]);
    q[R] = s.Keep(q[V] / q[A]);
}

void FromOhmsAndAmps(Quantities& q, Steps& s) {
    q[V] = s.Keep(q[A] * q[R]);
    const float ampsSquared = s.Keep(q[A] * q[A]);
    q[W] = s.Keep(ampsSquared * q[R]);
}

void FromAmpsAndWatts(Quantities& q, Steps& s) {
    q[V] = s.Keep(q[W] / q[A]);
    q[R] = s.Keep(q[V] / q[A]);
}

// This rule fires last whenever two values are known, so the current shown is always the root of
// watts / ohms. A fixed-step iteration falls short far from 1.0 and then overwrites what the user
// typed with a wrong number; the correctly rounded float root does not.
void FromOhmsAndWatts(Quantities& q, Steps& s) {
    const float ratio = s.Keep(q[W] / q[R]);
    q[A] = s.Keep(std::sqrt(ratio));
    q[V] = s.Keep(q[A] * q[R]);
}

}  // namespace

float Steps::Keep(float value) {
    m_allNormal = m_allNormal && value >= std::numeric_limits<float>::min() &&
                  value <= std::numeric_limits<float>::max();
    return value;
}

const std::array<Rule, 6> kRules = {{
    {{V, R}, AmpsFromVoltsAndOhms},
    {{V, A}, FromVoltsAndAmps},
    {{V, W}, FromVoltsAndWatts},
    {{R, A}, FromOhmsAndAmps},
    {{A, W}, FromAmpsAndWatts},
    {{R, W}, FromOhmsAndWatts},
}};

bool SolveCircuit(Quantities& q) {
    Steps steps;
    for (const Rule& rule : kRules) {
        if (IsKnown(q[rule.pair.first]) && IsKnown(q[rule.pair.second])) {
            rule.solve(q, steps);
        }
    }
    return steps.AllNormal();
}
