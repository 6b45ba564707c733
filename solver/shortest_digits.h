// The shortest decimal that reads back as a float: what the readouts show a result as, the exact
// value it stands for, and what its six digits are rounded from.
#pragma once

#include "decimal.h"

// The decimal of fewest significant digits that rounds to value, and of those the nearest to
// it, ties to even digits; trailing zeros dropped. The same digits as std::to_chars' shortest
// form. For a positive finite float.
Decimal ShortestDigitsOf(float value);
