// A text of the user's quoted back in a sentence: short enough not to fill the status line, and
// unable to rewrite the sentence around it, yet shown as the user wrote it as far as it can be.
// The language puts its quotation marks around it (ModelWords::AppendQuote).
#pragma once

#include <string>
#include <string_view>

// The text as a quote holds it:
// - cut to its first characters, never inside a surrogate pair nor just after a joiner, the cut
//   marked with an ellipsis;
// - every character that could rewrite the sentence around it shown as U+FFFD: controls, format
//   characters (the bidi marks, overrides and isolates among them), line and paragraph
//   separators, noncharacters and lone surrogates; but a zero width joiner or non-joiner between
//   two characters that are kept, as emoji sequences and many scripts need them, stays;
// - a combining mark at its start shown on a dotted circle, not on the quotation mark;
// - where it holds right-to-left text, isolated (U+2068 ... U+2069), so that it stays between the
//   quotation marks and the sentence keeps its order.
std::u16string QuotedText(std::u16string_view text);
