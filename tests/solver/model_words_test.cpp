// The model's words in every language it speaks: whole sentences in the language, the fields'
// names as its electricians say them, words that agree with the field they follow, the
// language's own punctuation and quotation marks, and the numbers with the user's mark.
#include "solver/model_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/window_texts.h"
#include "calculator_fixture.h"
#include "i18n/message_format.h"
#include "i18n/translation.h"
#include "solver/calculator.h"
#include "test_text.h"

namespace {

// The worked example and a refusal in each language, under the decimal comma.
TEST(ModelWords, SpeakEachLanguage) {
    // Expected texts for one language, all with the decimal comma the test passes to Calculator. A
    // tilde marks a place where the text must not break; the strings go through NoBreak before
    // they are compared, so they must not be compared raw.
    struct Row {
        const char* tag;       // as the user's settings may give it
        const char* language;  // the catalogue chosen
        // Expected twice: before anything is typed, and again after Clear.
        const char16_t* start;
        const char16_t* solved;     // Volts 12 and Ohms 4k7
        const char16_t* ohms;       // while Ohms has the focus
        const char16_t* stale;      // the Amps readout, after Volts changed
        const char16_t* update;     // while Volts has the focus, after it changed
        // Two refusals in one text: "abc" holds no number at all, while "0" is a number that does
        // not count because only values above zero do. Neither field is known, so the sentence
        // also says that none is known yet.
        const char16_t* notSolved;  // Volts "abc" and Ohms "0"
    };
    // The tags differ in shape on purpose: "de_DE.UTF-8" carries an encoding, "fr-FR" a hyphen,
    // "es" no region. Most lose their region on the way to the catalogue, but "pt-BR" must arrive
    // at "pt_BR", region kept and hyphen turned into an underscore.
    const Row rows[] = {
        {"en_GB", "en", u"Type two values, such as \"12\", \"1,5~V\", \"220mA\" or \"4k7\".",
         u"Solved from Volts and Ohms.", u"Ohms: 4,7~k\u03a9",
         u"2,5531915~mA. This result was calculated before your change.",
         u"Volts: 24~V. Press Calculate to update Amps and Watts.",
         u"Two known values needed: none is known yet. Volts has no number. Ohms: only values "
         u"above zero count."},
        {"de_DE.UTF-8", "de",
         u"Geben Sie zwei Werte ein, etwa \u201e12\u201c, \u201e1,5~V\u201c, \u201e220mA\u201c "
         u"oder \u201e4k7\u201c.",
         u"Berechnet aus Spannung und Widerstand.", u"Widerstand: 4,7~k\u03a9",
         u"2,5531915~mA. Dieses Ergebnis wurde vor Ihrer \u00c4nderung berechnet.",
         u"Spannung: 24~V. Dr\u00fccken Sie Berechnen, um Strom und Leistung zu aktualisieren.",
         u"Zwei bekannte Werte n\u00f6tig: Noch keiner ist bekannt. Spannung enth\u00e4lt keine "
         u"Zahl. Widerstand: nur Werte \u00fcber null z\u00e4hlen."},
        {"fr-FR", "fr",
         u"Saisissez deux valeurs, par exemple \u00ab~12~\u00bb, \u00ab~1,5~V~\u00bb, "
         u"\u00ab~220mA~\u00bb ou \u00ab~4k7~\u00bb.",
         u"Calcul\u00e9 \u00e0 partir de la tension et de la r\u00e9sistance.",
         u"R\u00e9sistance~: 4,7~k\u03a9",
         u"2,5531915~mA. Ce r\u00e9sultat a \u00e9t\u00e9 calcul\u00e9 avant votre modification.",
         u"Tension~: 24~V. Appuyez sur Calculer pour mettre \u00e0 jour le courant et la "
         u"puissance.",
         u"Deux valeurs connues sont n\u00e9cessaires~: aucune ne l'est encore. La tension ne "
         u"contient aucun nombre. R\u00e9sistance~: seules les valeurs sup\u00e9rieures \u00e0 "
         u"z\u00e9ro comptent."},
        {"es", "es",
         u"Escriba dos valores, por ejemplo \u00ab12\u00bb, \u00ab1,5~V\u00bb, \u00ab220mA\u00bb o "
         u"\u00ab4k7\u00bb.",
         u"Calculado a partir de la tensi\u00f3n y la resistencia.", u"Resistencia: 4,7~k\u03a9",
         u"2,5531915~mA. Este resultado se calcul\u00f3 antes de su cambio.",
         u"Tensi\u00f3n: 24~V. Pulse Calcular para actualizar la corriente y la potencia.",
         u"Se necesitan dos valores conocidos: a\u00fan no se conoce ninguno. La tensi\u00f3n no "
         u"contiene ning\u00fan n\u00famero. Resistencia: solo cuentan los valores mayores que "
         u"cero."},
        {"it_IT", "it",
         u"Inserire due valori, ad esempio \u00ab12\u00bb, \u00ab1,5~V\u00bb, \u00ab220mA\u00bb o "
         u"\u00ab4k7\u00bb.",
         u"Calcolato da tensione e resistenza.", u"Resistenza: 4,7~k\u03a9",
         u"2,5531915~mA. Questo risultato \u00e8 stato calcolato prima della modifica.",
         u"Tensione: 24~V. Premere Calcola per aggiornare corrente e potenza.",
         u"Servono due valori noti: ancora nessuno \u00e8 noto. La tensione non contiene un "
         u"numero. Resistenza: contano solo i valori maggiori di zero."},
        {"pt-BR", "pt_BR",
         u"Digite dois valores, como \u201c12\u201d, \u201c1,5~V\u201d, \u201c220mA\u201d ou "
         u"\u201c4k7\u201d.",
         u"Calculado a partir da tens\u00e3o e da resist\u00eancia.",
         u"Resist\u00eancia: 4,7~k\u03a9",
         u"2,5531915~mA. Este resultado foi calculado antes da sua altera\u00e7\u00e3o.",
         u"Tens\u00e3o: 24~V. Pressione Calcular para atualizar a corrente e a pot\u00eancia.",
         u"S\u00e3o necess\u00e1rios dois valores conhecidos: nenhum \u00e9 conhecido ainda. A "
         u"tens\u00e3o n\u00e3o cont\u00e9m nenhum n\u00famero. Resist\u00eancia: s\u00f3 contam "
         u"valores acima de zero."},
        {"nl_NL", "nl",
         u"Voer twee waarden in, bijvoorbeeld \u201812\u2019, \u20181,5~V\u2019, \u2018220mA\u2019 "
         u"of \u20184k7\u2019.",
         u"Berekend uit spanning en weerstand.", u"Weerstand: 4,7~k\u03a9",
         u"2,5531915~mA. Dit resultaat is berekend v\u00f3\u00f3r uw wijziging.",
         u"Spanning: 24~V. Druk op Berekenen om stroom en vermogen bij te werken.",
         u"Twee bekende waarden nodig: nog geen enkele is bekend. Spanning bevat geen getal. "
         u"Weerstand: alleen waarden boven nul tellen."},
        {"pl", "pl",
         u"Wpisz dwie warto\u015bci, np. \u201e12\u201d, \u201e1,5~V\u201d, \u201e220mA\u201d lub "
         u"\u201e4k7\u201d.",
         u"Obliczono z napi\u0119cia i rezystancji.", u"Rezystancja: 4,7~k\u03a9",
         u"2,5531915~mA. Ten wynik obliczono przed Twoj\u0105 zmian\u0105.",
         u"Napi\u0119cie: 24~V. Naci\u015bnij Oblicz, aby zaktualizowa\u0107 pr\u0105d i moc.",
         u"Potrzebne s\u0105 dwie znane warto\u015bci: \u017cadna nie jest jeszcze znana. "
         u"Napi\u0119cie nie zawiera liczby. Rezystancja: licz\u0105 si\u0119 tylko warto\u015bci "
         u"wi\u0119ksze od zera."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        // A new calculator for each row, so no typed value or focus carries over from the language
        // before.
        Calculator c(u',', row.tag);
        EXPECT_EQ(c.Language(), row.language);
        EXPECT_EQ(c.Status(), NoBreak(row.start));
        Type(c, Field::kVolts, u"12");
        Type(c, Field::kOhms, u"4k7");
        c.Calculate();
        // 12 V over 4700 ohms is 2.55319 mA, and 12 V times that is 30.6383 mW. The fields show
        // six significant digits, whereas the readout checked further down gives the same current
        // as 2,5531915 mA. The field texts are the same in every language, so they stand here and
        // not in the rows.
        EXPECT_EQ(Texts(c), (Shown{u"12", u"2,55319 mA", u"4k7", u"30,6383 mW"}));
        EXPECT_EQ(c.Status(), NoBreak(row.solved));
        // With a field in focus the status line speaks of that field instead of the solution, so
        // the solved sentence has to be checked before this call.
        c.Focus(Field::kOhms);
        EXPECT_EQ(c.Status(), NoBreak(row.ohms));
        c.Leave(Field::kOhms);
        // Volts changes and Calculate is not called, which makes Amps and Watts stale. The readout
        // must still give the current for 12 V, 2,5531915 mA, and say that it is from before the
        // change; 24 V would give about 5.1 mA.
        Type(c, Field::kVolts, u"24");
        EXPECT_EQ(c.Readout(Field::kAmps), NoBreak(row.stale));
        // The update sentence names the new 24 V and the two fields that were worked out, Amps and
        // Watts. Ohms is left out because it was typed and still holds.
        c.Focus(Field::kVolts);
        EXPECT_EQ(c.Status(), NoBreak(row.update));
        // Volts still has the focus here, as no Leave comes first, and yet the start sentence must
        // return, not a line about an empty Volts.
        c.Clear();
        EXPECT_EQ(c.Status(), NoBreak(row.start));
        Type(c, Field::kVolts, u"abc");
        Type(c, Field::kOhms, u"0");
        c.Calculate();
        EXPECT_EQ(c.Status(), NoBreak(row.notSolved));
    }
}

// Everything the model says on a round of everyday use, each text on a line of its own: the
// status lines, and each field's readout after its name and a dash, as a screen reader says them
// one after the other.
std::u16string RoundOfUse(const char* language) {
    Calculator c(u',', language);
    // The readout does not contain its field's name, so the labels come from a translation of the
    // same language, kept beside the calculator.
    const Translation translation(language);
    std::u16string said;
    const auto status = [&] { said += c.Status() + u"\n"; };
    const auto readouts = [&] {
        for (Field f : kFields) {
            c.Readout(f);
            // Labels are translated as UTF-8 and the model's texts are UTF-16, so the label is
            // converted before the two are joined.
            said += Utf16FromUtf8(translation.Translate(InfoOf(f).label)) + u" \u2014 " +
                    std::u16string(c.Readout(f)) + u"\n";
        }
    };
    status();
    // Each field empty, with no number, with a plain factor taken in a unit, too small, too
    // large, of another field's quantity and of unlike units added; the readouts meanwhile.
    for (Field f : kFields) {
        for (const char16_t* typed :
             {u"  ", u"abc", u"12 V / 20m", u"1e-40", u"1e39", u"1 V \u00d7 1 A", u"1 V + 1 A"}) {
            // The status line describes the field that has the focus, so the status is taken
            // between Focus and Leave; after Leave it would no longer speak of the text just
            // typed.
            c.Focus(f);
            c.Edit(f, typed);
            status();
            c.Leave(f);
        }
    }
    // Each field was last given "1 V + 1 A", which yields no quantity, so these readouts supply
    // the "unknown" forms in each gender, and the Calculate after them has nothing to solve from.
    readouts();
    c.Calculate();
    status();
    // The worked example, a what-if, the parts to buy, a stale result and Escape.
    c.Clear();
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kOhms, u"4k7");
    c.Calculate();
    status();
    // Amps was a result until now and is typed over. 12 V over 20 mA is 600 ohms, and the expected
    // +3.3 % and +0.7 % fit parts of 620 and 604 ohms: 620 / 600 is 1.033 and 604 / 600 is 1.007.
    // The power is 12 V times 20 mA, 240 mW, for which the sentences ask for a rating of at least
    // 1/2 W.
    Type(c, Field::kAmps, u"20m");
    c.Calculate();
    status();
    readouts();
    // No Calculate follows, so the second set of readouts carries the sentence about a result from
    // before the change, after the same deviations as in the first set.
    Type(c, Field::kVolts, u"24");
    readouts();
    c.Focus(Field::kVolts);
    status();
    // Escape clears the values here and says that a second press closes the program. The next
    // values are typed with no Clear before them and rely on that.
    c.Escape();
    status();
    // Three values, one of them replaced; and a refusal.
    Type(c, Field::kWatts, u"100");
    Type(c, Field::kVolts, u"12");
    Type(c, Field::kOhms, u"4");
    // 12 V, 4 ohms and 3 A agree with one another, as 12 / 4 = 3, but they make 36 W. The 100
    // typed first is therefore the value that gives way, and this status is where its replacement
    // is reported.
    Type(c, Field::kAmps, u"3");
    c.Calculate();
    status();
    c.Clear();
    // A negative voltage does not count as a known value, which leaves Ohms alone, so Calculate
    // refuses instead of solving.
    Type(c, Field::kVolts, u"\u221212");
    Type(c, Field::kOhms, u"4k7");
    c.Calculate();
    status();
    // The forms looked for pass through NoBreak as well, so both sides of each search are treated
    // alike.
    return NoBreak(said);
}

// What follows a field's name agrees with it, and each language writes its own punctuation and
// quotation marks: the forms that must appear in a round of use, and those that must not.
TEST(ModelWords, AgreeWithEachFieldsName) {
    // The views in both lists point at string literals, which live as long as the program, so the
    // vectors need not own any text.
    struct Agreement {
        const char* language;
        std::vector<std::u16string_view> must;
        std::vector<std::u16string_view> mustNot;
    };
    const Agreement agreements[] = {
        {"en",
         {u"Volts: empty\n", u"Amps: no number\n",
          u"Ohms: below 1,17549e-38~\u03a9, too small for single precision\n",
          u"Amps: above 3,40282e+38~A, too large for single precision\n",
          u"Volts: \"1 V + 1 A\" adds unlike units\n",
          u"Volts: \"1 V \u00d7 1 A\" is a power, not a voltage\n",
          u"Ohms: 600~\u03a9, reading \"20m\" as 20~mA\n", u"Watts \u2014 unknown\n",
          u"Watts \"100\" was replaced.", u"(+3,3~%)",
          u"(+0,7~%). This result was calculated before your change.\n",
          u"Cleared. Press Esc again to close Brevant.\n"},
         {u"Replaced your", u"from before your change", u"Escape again", u"read as 0",
          u"above the limit"}},
        {"de",
         {u"Spannung: leer\n",
          u"Strom: unter 1,17549e-38~A, zu klein f\u00fcr einfache Genauigkeit\n",
          u"Strom: \u201e1 V \u00d7 1 A\u201c ist eine Leistung, kein Strom\n",
          u"Leistung: \u201e1 V + 1 A\u201c verrechnet ungleiche Einheiten\n",
          u"Leistung \u2014 unbekannt\n", u"Die Leistung \u201e100\u201c wurde ersetzt.",
          u"mindestens 1/2~W Belastbarkeit", u"(+3,3~%)",
          u"Dieses Ergebnis wurde vor Ihrer \u00c4nderung berechnet.\n",
          u"Dr\u00fccken Sie erneut Esc"},
         {u"Ihre ", u"Ihr ", u"Widerstand f\u00fcr", u", vor Ihrer", u"Escape"}},
        {"fr",
         {u"Tension~: au-dessous de 1,17549e-38~V, trop petite pour la simple pr\u00e9cision\n",
          u"Courant~: au-dessous de 1,17549e-38~A, trop petit pour la simple pr\u00e9cision\n",
          u"R\u00e9sistance~: au-dessous de 1,17549e-38~\u03a9, trop petite pour la simple "
          u"pr\u00e9cision\n",
          u"Puissance~: au-dessous de 1,17549e-38~W, trop petite pour la simple pr\u00e9cision\n",
          u"Courant~: au-dessus de 3,40282e+38~A, trop grand pour la simple pr\u00e9cision\n",
          u"Tension~: au-dessus de 3,40282e+38~V, trop grande pour la simple pr\u00e9cision\n",
          u"Courant~: \u00ab~1 V \u00d7 1 A~\u00bb est une puissance, pas un courant\n",
          u"Tension \u2014 inconnue\n", u"Courant \u2014 inconnu\n",
          u"R\u00e9sistance \u2014 inconnue\n", u"Puissance \u2014 inconnue\n",
          u"La puissance \u00ab~100~\u00bb a \u00e9t\u00e9 remplac\u00e9e.", u"\u03a9\u202f; E24",
          u"mW\u202f; une", u"(+3,3\u202f%)", u"Appuyez de nouveau sur \u00c9chap"},
         {u"Courant~: au-dessous de 1,17549e-38~A, trop petite", u"Courant \u2014 inconnue",
          u"Tension~: au-dessous de 1,17549e-38~V, trop petit pour", u"Tension \u2014 inconnu\n",
          u"lue comme", u"\u03a9; E24", u"Votre ", u", calcul\u00e9 avant", u"3,3 %"}},
        {"es",
         {u"Tensi\u00f3n: vac\u00eda\n", u"Corriente: vac\u00eda\n", u"Resistencia: vac\u00eda\n",
          u"Potencia: vac\u00eda\n", u"Corriente \u2014 desconocida\n",
          u"Potencia \u2014 desconocida\n", u"Se ha reemplazado la potencia \u00ab100\u00bb.",
          u"una resistencia de al menos 1/2~W",
          u"Este resultado se calcul\u00f3 antes de su cambio.\n", u"Pulse Esc otra vez"},
         {u"vac\u00edo", u"desconocido", u"o mayor", u"lido como", u", calculado antes",
          u"su tensi\u00f3n"}},
        {"it",
         {u"Tensione: vuota\n", u"Corrente: vuota\n", u"Corrente \u2014 sconosciuta\n",
          u"Potenza: sotto 1,17549e-38~W, troppo piccola per la precisione singola\n",
          u"La potenza \u00ab100\u00bb \u00e8 stata sostituita.", u"(+3,3%)",
          u"Inserire due valori", u"Premere di nuovo Esc"},
         {u"vuoto", u"sconosciuto", u"letto come", u"Digitare", u"Un altro Esc",
          u", calcolato prima", u"3,3~%"}},
        {"pt_BR",
         {u"Tens\u00e3o: vazia\n", u"Corrente: vazia\n", u"Pot\u00eancia \u2014 desconhecida\n",
          u"Resist\u00eancia: abaixo de 1,17549e-38~\u03a9, pequena demais para a precis\u00e3o "
          u"simples\n",
          u"A pot\u00eancia \u201c100\u201d foi substitu\u00edda.",
          u"um resistor de pelo menos 1/2~W", u"(+3,3%)", u"Pressione Esc de novo"},
         {u"vazio", u"desconhecido", u"lido como", u"ou maior", u", calculado antes", u"Sua "}},
        {"nl",
         {u"Spanning: leeg\n", u"Stroom \u2014 onbekend\n",
          u"Vermogen: onder 1,17549e-38~W, te klein voor enkele precisie\n",
          u"Het vermogen \u2018100\u2019 is vervangen.", u"(+3,3%)", u"Voer twee waarden in",
          u"Druk nogmaals op Esc", u"Dit resultaat is berekend v\u00f3\u00f3r uw wijziging.\n"},
         {u"Typ ", u"Uw ", u"3,3~%", u"Escape", u", berekend v\u00f3\u00f3r"}},
        {"pl",
         {u"Napi\u0119cie: puste\n", u"Pr\u0105d: pusty\n", u"Rezystancja: pusta\n",
          u"Moc: pusta\n", u"Napi\u0119cie \u2014 nieznane\n",
          u"Pr\u0105d: poni\u017cej 1,17549e-38~A, za ma\u0142y dla pojedynczej precyzji\n",
          u"Napi\u0119cie: powy\u017cej 3,40282e+38~V, za du\u017ce dla pojedynczej precyzji\n",
          u"Rezystancja: poni\u017cej 1,17549e-38~\u03a9, za ma\u0142a dla pojedynczej "
          u"precyzji\n",
          u"Pr\u0105d \u2014 nieznany\n", u"Rezystancja \u2014 nieznana\n",
          u"Moc \u2014 nieznana\n", u"Zast\u0105piono moc \u201e100\u201d.",
          u"rezystor o mocy co najmniej 1/2~W", u"(+3,3%)", u"Naci\u015bnij ponownie Esc"},
         {u"Pr\u0105d: puste", u"Pr\u0105d \u2014 nieznane",
          u"Pr\u0105d: poni\u017cej 1,17549e-38~A, za ma\u0142e", u"lub wi\u0119kszy", u"Escape",
          u", obliczone przed", u"3,3~%"}},
    };
    for (const Agreement& a : agreements) {
        SCOPED_TRACE(a.language);
        // One round serves both lists, so a new form can only be checked if RoundOfUse brings the
        // model to say it.
        const std::u16string said = RoundOfUse(a.language);
        // A form may turn up anywhere in the round and any number of times; neither the order of
        // the list nor the step that produced the text is checked.
        for (const std::u16string_view form : a.must) {
            EXPECT_NE(said.find(NoBreak(form)), std::u16string::npos)
                << "missing " << Printable(form) << " in\n"
                << Printable(said);
        }
        // A form also counts as absent when the round never reaches its sentence. The forms that
        // must appear guard against that, as they show that the kindred sentences were spoken.
        for (const std::u16string_view form : a.mustNot) {
            EXPECT_EQ(said.find(NoBreak(form)), std::u16string::npos)
                << "found " << Printable(form) << " in\n"
                << Printable(said);
        }
    }
}

// What the status line says of a button calls it by the word on the button, in every language.
TEST(ModelWords, CallEachButtonByItsOwnWord) {
    // The ampersand in a button's text marks its access key and is not part of the word, so a
    // label such as "&Calculate" is sought as "Calculate". The search is exact, so the status line
    // must also use the button's capitals.
    const auto word = [](const Translation& t, const Message& button) {
        std::u16string text = Utf16FromUtf8(t.Translate(button));
        std::erase(text, u'&');
        return text;
    };
    for (const char* language : {"en", "de", "fr", "es", "it", "pt_BR", "nl", "pl"}) {
        SCOPED_TRACE(language);
        const Translation translation(language);
        const std::u16string calculate = word(translation, window_texts::kCalculateButton);
        const std::u16string clear = word(translation, window_texts::kClearButton);
        // The calculator is built from the same translation the button words were taken from, so
        // both sides of the comparison speak one language.
        Calculator c(translation, DecimalMark::Point());
        c.FocusCommand(Command::kCalculate);
        EXPECT_NE(c.Status().find(calculate), std::u16string::npos) << Printable(c.Status());
        c.FocusCommand(Command::kClear);
        EXPECT_NE(c.Status().find(clear), std::u16string::npos) << Printable(c.Status());
        // Besides the line for a focused button, the update sentence names Calculate too. To bring
        // it up, a solved pair is made stale by a new voltage and Volts is given the focus.
        Type(c, Field::kVolts, u"12");
        Type(c, Field::kOhms, u"4");
        c.Calculate();
        Type(c, Field::kVolts, u"24");
        c.Focus(Field::kVolts);
        EXPECT_NE(c.Status().find(calculate), std::u16string::npos) << Printable(c.Status());
    }
}

// Calculator(mark) is English, as is a language the program has no catalogue for; the point
// writes the example at start.
TEST(ModelWords, AreEnglishWithoutACatalogue) {
    // Four ways to end up without a catalogue: no tag at all, a language the program does not
    // speak, an empty tag, and the plain "C" locale. The point matters because kStartStatus is one
    // fixed text, while the example in it is written with the user's mark.
    for (const Calculator& c : {Calculator(u'.'), Calculator(u'.', "ja_JP.UTF-8"),
                                Calculator(u'.', ""), Calculator(u'.', "C")}) {
        EXPECT_EQ(c.Language(), "en");
        EXPECT_EQ(c.Status(), kStartStatus);
    }
}

// Every sentence that names two fields is found for them in either order.
TEST(ModelWords, NameEveryPairInEitherOrder) {
    const ModelWords words(Translation(), DecimalMark::Point());
    for (Field a : kFields) {
        // Both loops run over all fields, so each pair comes up twice, once as (Volts, Ohms) and
        // once as (Ohms, Volts). A field paired with itself is skipped, as solving and updating
        // always concern two different fields.
        for (Field b : kFields) {
            if (a == b) {
                continue;
            }
            const std::u16string solved = words.SolvedFrom(a, b).Text();
            const std::u16string update = words.UpdateBoth(a, b).Text();
            // Only the presence of both names is checked, not their order, so one sentence may
            // serve a pair either way round. The label is sought as it stands, which suits
            // English; elsewhere a sentence may change it, as French "Tension" becomes "la
            // tension".
            for (const Field f : {a, b}) {
                const std::u16string label = ForField(words.labels, f).Text();
                EXPECT_NE(update.find(label), std::u16string::npos) << Printable(update);
                EXPECT_NE(solved.find(label), std::u16string::npos) << Printable(solved);
            }
        }
    }
}

}  // namespace
