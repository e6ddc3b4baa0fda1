#pragma once

#include <QChar>
#include <QLocale>

namespace controls {

/// The separators of the system's format settings the editors read and
/// write with (taken from the default locale: "/", ":", "," and "." for pt-BR).
struct FormatSettings {
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';

    static FormatSettings fromLocale(const QLocale &locale);
    /// The settings of the default locale, read each time.
    static FormatSettings system() { return fromLocale(QLocale()); }
};

} // namespace controls
