// A text of the user's quoted back in a sentence: cut, cleaned of what could rewrite the sentence,
// and otherwise kept as the user wrote it; and the quote in the model's sentences.
#include "solver/quoting.h"

#include <gtest/gtest.h>

#include <string>

#include "calculator_fixture.h"
#include "test_text.h"

namespace {

constexpr char16_t kFsi = u'\u2068';  // first strong isolate
constexpr char16_t kPdi = u'\u2069';  // pop directional isolate

std::u16string Isolated(std::u16string_view text) {
    return kFsi + std::u16string(text) + kPdi;
}

TEST(QuotedText, KeepsWhatMayStandAndReplacesWhatCouldRewriteTheSentence) {
    struct Case {
        std::u16string text;
        std::u16string quoted;
    };
    const Case cases[] = {
        {u"x\u202Ey", u"x\ufffdy"},                              // right-to-left override
        {u"x\u200Fy\u2066z", u"x\ufffdy\ufffdz"},                // a bidi mark and an isolate
        {u"x\u061Cy", u"x\ufffdy"},                              // the Arabic letter mark
        {u"x\u2028y\u2029", u"x\ufffdy\ufffd"},                  // line and paragraph separators
        {u"x\u0085y\u009B", u"x\ufffdy\ufffd"},                  // C1 controls
        {u"x\ny\tz", u"x\ufffdy\ufffdz"},                        // C0 controls
        {u"x\u00ADy\uFEFF", u"x\ufffdy\ufffd"},                  // soft hyphen, byte order mark
        {u"x\uFFFEy\uFDD0", u"x\ufffdy\ufffd"},                  // noncharacters
        {std::u16string(u"x\xD800y\xDC00"), u"x\ufffdy\ufffd"},  // lone surrogates
        {u"x\U000E0041y", u"x\ufffdy"},                          // a tag character
        {u"x\U0001FFFFy", u"x\ufffdy"},  // a noncharacter past the first plane
        {u"\u00e9\U0001F600\u03a9", u"\u00e9\U0001F600\u03a9"},  // what may stand stays
        // Joiners between two characters that stay: an emoji family, a flag-like sequence, a
        // Persian word with its non-joiner (isolated as right-to-left text), Devanagari's
        // half form after a virama.
        {u"\U0001F468\u200D\U0001F469\u200D\U0001F467",
         u"\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {u"\U0001F3F3\uFE0F\u200D\U0001F308", u"\U0001F3F3\uFE0F\u200D\U0001F308"},
        {u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0645",
         Isolated(u"\u0645\u06CC\u200C\u062E\u0648\u0627\u0645")},
        {u"\u0915\u094D\u200D\u0937", u"\u0915\u094D\u200D\u0937"},
        // A joiner at either end, beside another joiner, or beside what is replaced joins
        // nothing the user can see.
        {u"\u200Dx", u"\ufffdx"},
        {u"x\u200C", u"x\ufffd"},
        {u"x\u200D\u200Dy", u"x\ufffd\ufffdy"},
        {u"x\u200D\ny", u"x\ufffd\ufffdy"},
        {u"\u202E\u200Dy", u"\ufffd\ufffdy"},
        // Right-to-left text stays between the quotation marks, in its own order.
        {u"12 \u05D0\u05D1 5", Isolated(u"12 \u05D0\u05D1 5")},
        {u"\u0627\u0644\u0641", Isolated(u"\u0627\u0644\u0641")},
        {u"\U0001E900x", Isolated(u"\U0001E900x")},  // Adlam, beyond the first plane
        // A combining mark at the start has a dotted circle to sit on, not the quotation mark.
        {u"\u0301abc", u"\u25CC\u0301abc"},
        {u"\u20DD", u"\u25CC\u20DD"},
        {u"\u093Fx", u"\u25CC\u093Fx"},
        {u"a\u0301", u"a\u0301"},
        {u"\u05B8\u05D0", Isolated(u"\u25CC\u05B8\u05D0")},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(QuotedText(k.text), k.quoted) << Printable(k.text);
    }
}

// Sixteen code units at the most, never cut inside a surrogate pair nor after a joiner, and the
// cut marked with an ellipsis outside any isolation.
TEST(QuotedText, CutsLongTextsWhereNothingIsSplit) {
    struct Case {
        std::u16string text;
        std::u16string quoted;
    };
    const Case cases[] = {
        {u"0123456789abcdef", u"0123456789abcdef"},
        {u"0123456789abcdefg", u"0123456789abcdef\u2026"},
        {u"0123456789abcde\U0001F600", u"0123456789abcde\u2026"},
        {u"0123456789abcd\U0001F600x", u"0123456789abcd\U0001F600\u2026"},
        {u"0123456789abcd\U0001F468\u200D\U0001F469", u"0123456789abcd\U0001F468\u2026"},
        {u"0123456789abcde\u200Dxyz", u"0123456789abcde\u2026"},
        {u"\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5\u05D6\u05D7\u05D8\u05D9\u05DA\u05DB\u05DC\u05DD"
         u"\u05DE\u05DF\u05E0",
         Isolated(u"\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5\u05D6\u05D7\u05D8\u05D9\u05DA\u05DB\u05DC"
                  u"\u05DD\u05DE\u05DF") +
             u"\u2026"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(QuotedText(k.text), k.quoted) << Printable(k.text);
    }
}

// In the model's sentences a quote is in the language's quotation marks, cut or not, and the
// sentence goes on after it.
TEST(Quote, StandsInTheLanguagesQuotationMarks) {
    Calculator c;
    c.Focus(Field::kVolts);
    c.Edit(Field::kVolts, u"1 x\u202Ey");
    EXPECT_EQ(c.Status(), NoBreak(u"Volts: 1~V, ignoring \"x\ufffdy\""));
    c.Leave(Field::kVolts);

    Type(c, Field::kVolts, u"12");
    Type(c, Field::kOhms, u"4");
    Type(c, Field::kWatts, u"100 watts of heat, roughly");
    c.Calculate();
    EXPECT_EQ(
        c.Status(),
        NoBreak(u"Solved from Volts and Ohms. Watts \"100 watts of hea\u2026\" was replaced."));
    c.Clear();
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kOhms, u"4");
    Type(c, Field::kAmps, u"7 amps for \U0001F600\U0001F600\U0001F600");
    c.Calculate();
    EXPECT_NE(c.Status().find(u"Amps \"7 amps for \U0001F600\U0001F600\u2026\" was replaced."),
              std::u16string::npos)
        << Printable(c.Status());

    const std::pair<const char*, std::u16string> languages[] = {
        {"de", u"Spannung: 1~V, \u201e\u2068\u05D0\u05D1\u2069\u201c ignoriert"},
        {"fr", u"Tension~: 1~V, \u00ab~\u2068\u05D0\u05D1\u2069~\u00bb ignor\u00e9"},
        {"pl", u"Napi\u0119cie: 1~V, pomini\u0119to \u201e\u2068\u05D0\u05D1\u2069\u201d"},
    };
    for (const auto& [language, status] : languages) {
        Calculator speaking(u'.', language);
        speaking.Focus(Field::kVolts);
        speaking.Edit(Field::kVolts, u"1 \u05D0\u05D1");
        EXPECT_EQ(speaking.Status(), NoBreak(status)) << language;
    }
}

}  // namespace
