#pragma once

#include <QChar>
#include <QString>
#include <functional>

namespace engine {

class RowReader;

/// Where a line field takes its value from when a row is appended: a column
/// of the query read by one of the engine's column functions, a value of the
/// run, or nothing. Layouts declare one per field.
struct FieldSource {
    enum class Kind {
        NotSet,        ///< keeps the empty text
        Base,          ///< TipoDoc, MuniCod or ExercOrc given when the line is created
        String,        ///< SQLString(column, width, fill)
        StringLimpo,   ///< SQLStringLimpo(column, allowed, width, fill)
        Number,        ///< SQLNumber(column, width)
        NumberDireita, ///< SQLNumberDireita(column, width)
        Double,        ///< SQLDouble(column, decimals)
        DateTime,      ///< SQLDateTime(column, width)
        Hours,         ///< SQLHours(column)
        Cheque,        ///< SQLCheque(column, column2, width)
        RefDoc,        ///< GetRefDoc
        Mes,           ///< GetMes
        Ano,           ///< GetAno
        ExercOrc,      ///< GetExercOrc
        TipoBalancete, ///< the run's balance type
        NumRow,        ///< GetNumRow(width)
        CountInSame,   ///< GetCountInSame(column, width)
        Constant,      ///< a fixed text
        Custom,        ///< a function of the row, for values no column function gives
    };

    Kind kind = Kind::NotSet;
    QString column;
    QString extra; ///< second column (Cheque), allowed characters (StringLimpo) or the constant
    int width = 0; ///< width, or decimals for Double
    QChar fill = QLatin1Char(' ');
    std::function<QString(RowReader &)> custom;
};

/// Builders that keep the layout tables short.
namespace src {
inline FieldSource make(FieldSource::Kind kind, const QString &column = {}, const QString &extra = {}, int width = 0,
                        char fill = ' ')
{
    FieldSource s;
    s.kind = kind;
    s.column = column;
    s.extra = extra;
    s.width = width;
    s.fill = QLatin1Char(fill);
    return s;
}
using K = FieldSource::Kind;
inline FieldSource notSet() { return make(K::NotSet); }
inline FieldSource base() { return make(K::Base); }
inline FieldSource string(const char *column, int width = 0, char fill = ' ')
{
    return make(K::String, QLatin1String(column), {}, width, fill);
}
inline FieldSource limpo(const char *column, const char *allowed, int width = 0, char fill = ' ')
{
    return make(K::StringLimpo, QLatin1String(column), QLatin1String(allowed), width, fill);
}
inline FieldSource number(const char *column, int width = 0) { return make(K::Number, QLatin1String(column), {}, width); }
inline FieldSource numberDireita(const char *column, int width = 0) { return make(K::NumberDireita, QLatin1String(column), {}, width); }
inline FieldSource decimal(const char *column, int decimals) { return make(K::Double, QLatin1String(column), {}, decimals); }
inline FieldSource dateTime(const char *column, int width = 8) { return make(K::DateTime, QLatin1String(column), {}, width); }
inline FieldSource hours(const char *column) { return make(K::Hours, QLatin1String(column)); }
inline FieldSource cheque(const char *column, const char *typeColumn, int width = 0)
{
    return make(K::Cheque, QLatin1String(column), QLatin1String(typeColumn), width);
}
inline FieldSource refDoc() { return make(K::RefDoc); }
inline FieldSource mes() { return make(K::Mes); }
inline FieldSource ano() { return make(K::Ano); }
inline FieldSource exercOrc() { return make(K::ExercOrc); }
inline FieldSource tipoBalancete() { return make(K::TipoBalancete); }
inline FieldSource numRow(int width = 0) { return make(K::NumRow, {}, {}, width); }
inline FieldSource countInSame(const char *column, int width = 0) { return make(K::CountInSame, QLatin1String(column), {}, width); }
inline FieldSource constant(const char *text) { return make(K::Constant, {}, QString::fromUtf8(text)); }
inline FieldSource custom(std::function<QString(RowReader &)> fn)
{
    FieldSource s = make(K::Custom);
    s.custom = std::move(fn);
    return s;
}
} // namespace src

} // namespace engine
