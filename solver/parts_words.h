// The words of the panel of parts to buy, in one language: the names of the colour code's
// colours as that language's electronics textbooks give them, and the panel's sentences, resolved
// once when the model is made and split at their placeholders.
#pragma once

#include <array>

#include "colour_bands.h"
#include "i18n/message_format.h"
#include "i18n/translation.h"

class PartsWords {
public:
    explicit PartsWords(const Translation& translation);

    std::array<SplitMessage, kBandColourCount> colours;  // in the order of BandColour
    SplitMessage fourBands;  // the colours of a value of E12 or E24, in the order they are read
    SplitMessage fiveBands;  // of a value of E96
    SplitMessage nearest;    // the nearest value of a series, how far it lies, and its colours
    SplitMessage nearestCurrent;  // the same with the current it draws
    SplitMessage keepsUnder;      // and the next value up, where it draws more than the user set
    SplitMessage pair;            // the best pair of E24 values, without a power
    SplitMessage pairEach;        // with the rating of both its parts
    SplitMessage pairBoth;        // with the rating of each
    SplitMessage above;           // a rating above every standard one
    SplitMessage notSold;         // a resistance outside the standard series
    SplitMessage hint;            // while neither a resistance nor a power is known

    // The line of a nearest value with its four or five colours in place of the bands, so that a
    // press fills one sentence: the series, the value, how far it lies, then the colours; and
    // with the current it draws before the colours.
    std::array<SplitMessage, 2> nearestWithBands;
    std::array<SplitMessage, 2> nearestCurrentWithBands;
};
