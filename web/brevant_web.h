// The calculator model as the web page reaches it: plain C functions over one Calculator, with
// every text crossing in UTF-16 through one buffer that the module owns. Fields are numbered
// from the top as the page lays them out (0 Volts, 1 Amps, 2 Ohms, 3 Watts), and the commands
// 0 Calculate, 1 Clear. A number out of range is ignored, and asks of it give nothing.
#pragma once

#ifdef __cplusplus
#include <cstdint>
#else
#include <stdint.h>
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Where the buffer starts, and how many UTF-16 code units it holds: the edit limit of a field,
// so any text a field can hold crosses whole. Texts longer than that are cut there. Every ask
// for a text below writes it into the buffer and returns its length in code units.
char16_t* brevant_buffer(void);
uint32_t brevant_buffer_room(void);

// Starts over with a new calculator: decimalMark is the user's, '.' or ','; the first
// languagesLength code units of the buffer hold the user's languages, the most preferred first,
// each a tag such as "de-DE", separated by ':'. The calculator speaks the first of them that
// English or one of the program's catalogues serves, and English where none does.
void brevant_start(uint32_t decimalMark, uint32_t languagesLength);
// The decimal mark the model took, and writes, as a code unit.
uint32_t brevant_decimal_mark(void);
// The language the model speaks, as a tag for the page's lang ("de", "pt-BR", "en").
uint32_t brevant_language(void);

// The window's words in that language, numbered as the page lays them out: 0 the instruction,
// 1 to 4 the fields' labels, 5 and 6 the commands' buttons, 7 to 9 the credit lines, the first
// with the program's version in it, 10 the heading of the panel of parts to buy. A button's text
// comes without the '&' of its mnemonic; brevant_access_key gives the letter that '&' marks, as a
// code unit, or 0 for a text with none, and leaves the text in the buffer as brevant_window_text
// does.
uint32_t brevant_window_text(uint32_t text);
uint32_t brevant_access_key(uint32_t text);

// The page's own words in the model's language: 0 its description, 1 the name of its row of
// keys. brevant_key_name gives the name of the key that types
// the code unit key (k, M, m, µ, Ω, +, −, ×, / and ∥), as a screen reader says it, and nothing
// for any other.
uint32_t brevant_page_text(uint32_t text);
uint32_t brevant_key_name(uint32_t key);

// The model's calls, as the dialog makes them. brevant_edit reads the field's new text from
// the first length code units of the buffer.
void brevant_edit(uint32_t field, uint32_t length);
void brevant_focus(uint32_t field);
void brevant_leave(uint32_t field);
void brevant_focus_command(uint32_t command);
void brevant_calculate(void);
void brevant_clear(void);
// Escape where there is no window to close: clears, as the dialog does, where any field holds
// text, and returns 1; otherwise changes nothing and returns 0.
int32_t brevant_escape(void);
// Undo right after Clear or Escape: puts back what they emptied and returns 1, once; otherwise
// changes nothing and returns 0, and the field undoes its own typing.
int32_t brevant_put_back(void);

uint32_t brevant_text(uint32_t field);
uint32_t brevant_readout(uint32_t field);
uint32_t brevant_status(void);

// The panel of parts to buy: its lines, and the one text they make together, as the dialog's
// panel has them. brevant_parts_bands writes the colour bands of the line's resistor into the
// buffer, a code unit each from 0 (black) to 11 (silver) in the order of BandColour, and returns
// how many: 4, 5, or 0 for a line that names no one resistor, or a line there is not.
uint32_t brevant_parts(void);
uint32_t brevant_parts_line_count(void);
uint32_t brevant_parts_line(uint32_t line);
uint32_t brevant_parts_bands(uint32_t line);

int32_t brevant_is_result(uint32_t field);
int32_t brevant_is_stale(uint32_t field);

#ifdef __cplusplus
}
#endif
