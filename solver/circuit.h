// The four quantities of a resistive DC circuit and the rules that fill in the unknown ones.
#pragma once

#include <array>
#include <cstddef>

#include "fields.h"

// The four quantities, indexed by field. A quantity counts as known when it is strictly greater
// than zero; zero, negatives and NaN are unknown. There is no separate flag: every rule looks at
// the values as the earlier rules left them, so a value just computed is known to every later
// rule.
struct Quantities {
    std::array<float, kFieldCount> values{};
    float& operator[](Field field) { return ForField(values, field); }
    float operator[](Field field) const { return ForField(values, field); }
};

// Two fields whose values decide the other two.
struct FieldPair {
    Field first;
    Field second;
};

// Every value a rule computes, on the way or in the end, goes through Keep, which notes whether
// each stayed a positive normal float: one that is infinite, NaN, zero or below the normal range
// makes the whole solve meaningless.
class Steps {
public:
    float Keep(float value);
    bool AllNormal() const { return m_allNormal; }

private:
    bool m_allNormal = true;
};

// A rule of Ohm's and Joule's laws: the two fields it needs known, and how it solves from them.
struct Rule {
    FieldPair pair;
    void (*solve)(Quantities& q, Steps& steps);
};

// The six rules in their fixed order, which is also the order in which a Calculate prefers its
// deciding pair.
extern const std::array<Rule, 6> kRules;

// Applies the rules in order, in place. A rule whose two fields are known fires and overwrites
// its targets, typed values included. With fewer than two known values nothing fires and the
// record is left exactly as it came in. Returns whether every value computed stayed a positive
// normal float.
bool SolveCircuit(Quantities& q);
