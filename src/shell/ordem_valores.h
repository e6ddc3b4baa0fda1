#pragma once

#include <QCollator>
#include <QVariant>

namespace shell {

/// The order in which a grid sorts the values of one field: empty values
/// first; numbers by value (a text holding only a number, written the
/// Brazilian way or with a plain decimal point, counts as one); dates and
/// date-times by time (a text "dd/mm/aaaa" counts as a date); other texts by
/// the collator (accents and case as the language orders them, digit runs by
/// value, so "Item 9" comes before "Item 10").
class OrdemValores {
public:
    /// The collator of the program's locale (QLocale()), with digit runs by value.
    OrdemValores();

    /// Negative, zero or positive as `a` comes before, with or after `b`.
    int compara(const QVariant &a, const QVariant &b) const;

private:
    QCollator m_collator;
};

} // namespace shell
