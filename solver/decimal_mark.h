// The user's decimal mark, the point or the comma: the one the model writes, and the one that
// always starts a fraction where the other could group digits. Made once, where a platform reports
// its number settings, so that every part of the program takes the same one.
#pragma once

class DecimalMark {
public:
    // The mark a platform reports: the comma where it says a comma, the point for anything else.
    static constexpr DecimalMark Reported(char32_t mark) {
        return DecimalMark(mark == U',' ? u',' : u'.');
    }
    static constexpr DecimalMark Point() { return DecimalMark(u'.'); }
    static constexpr DecimalMark Comma() { return DecimalMark(u','); }

    // As it is written.
    constexpr char16_t Character() const { return m_mark; }
    // The mark the user does not write as a decimal mark, which may group digits.
    constexpr char16_t Other() const { return m_mark == u',' ? u'.' : u','; }

    friend constexpr bool operator==(DecimalMark, DecimalMark) = default;

private:
    explicit constexpr DecimalMark(char16_t mark) : m_mark(mark) {}
    char16_t m_mark;
};
