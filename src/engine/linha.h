#pragma once

#include "bloco_bytes.h"
#include "chave_primaria.h"
#include "field_source.h"
#include "validacao.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

/// One field of a line class: its name, its attribute (when exported) and
/// where Append takes its value from.
struct Field {
    QString name;
    std::optional<TValidacao> validacao; ///< only fields with one are written, validated and keyed
    FieldSource source;
};

/// A field as a layout declares it: name, attribute text (nullptr for a field
/// that is never written) and source.
struct FieldDef {
    const char *name;
    const char *validacao;
    FieldSource source;
};

/// Base properties a line class declares again, with their attributes, ahead
/// of its own columns.
enum class BaseFields {
    TipoDoc,                 ///< record number only
    TipoDocMuniCod,          ///< record number and municipality
    TipoDocMuniCodExercOrc,  ///< record number, municipality and exercise
};

/// The line class of a record type (`T<GRP><CODE><NUMBER>Linha`): its
/// ordered field table and the key of its record file. The engine reads
/// layouts only through this table.
class LineLayout {
public:
    LineLayout(const char *grupo, const char *codigo, const char *numero, BaseFields base,
               std::initializer_list<FieldDef> fields, const char *chavePrimaria);
    /// The same from a list put together of blocks that several layouts share.
    LineLayout(const char *grupo, const char *codigo, const char *numero, BaseFields base,
               const QList<FieldDef> &fields, const char *chavePrimaria);

    /// "T" + group + code + number + "Linha", e.g. TBASGE101Linha.
    const QString &className() const { return m_className; }
    const QList<Field> &fields() const { return m_fields; }
    /// Fields that carry an attribute, in declaration order.
    const QList<int> &exported() const { return m_exported; }
    /// Index of the field of that name (exact case); -1 when there is none.
    int indexOf(const QString &name) const;
    const std::optional<TChavePrimaria> &chave() const { return m_chave; }
    /// Positions among the exported fields of the key fields, in declaration
    /// order; without `DtRefDoc` when `withRefDoc` is false.
    QList<int> keyFields(bool withRefDoc) const;
    /// Position of a field among the exported fields; -1 when it is not exported.
    int exportedPosition(int field) const { return int(m_exported.indexOf(field)); }

private:
    QString m_className;
    QList<Field> m_fields;
    QList<int> m_exported;
    std::optional<TChavePrimaria> m_chave;
};

/// Field values of the row being appended, in field-table order, as
/// single-byte text: a character the Windows code page lacks becomes "?",
/// as the product's texts are Windows-1252.
class ValoresLinha {
public:
    ValoresLinha(const LineLayout &layout, const QString &tipoDoc, const QString &muniCod, const QString &exercOrc);
    /// Starts a new row: the base fields keep their values, the others are emptied.
    void limpar();
    QString value(int field) const { return m_values.at(field); }
    void setValue(int field, const QString &value);
    /// The field's value, to be written in place: its room is kept from row
    /// to row. fixarValor() then makes it single-byte text as setValue does.
    QString &valorEmEscrita(int field) { return m_values[field]; }
    void fixarValor(int field);
    /// Export forms of the exported fields, joined by "," (the file line),
    /// as UTF-8 taking its size and a closing zero: a record keeps every
    /// line in memory. Lines share blocks of memory (a change to one copies it).
    QByteArray exportar() const;
    /// The same, each field normalised once for its export form and its
    /// check: `achados` gets the column (1-based among the exported fields)
    /// and message of every field the check refuses, in column order.
    QByteArray exportar(QList<std::pair<int, QString>> &achados) const;

private:
    const LineLayout *m_layout;
    QList<QString> m_values;
    QList<QString> m_base;
    mutable QByteArray m_montagem; ///< the line being put together, its room kept
    mutable BlocoBytes m_guardadas;
};

/// One line of a SIM record file, kept as the line the file will hold
/// (UTF-8, fields joined by ","). No exported value can hold a comma, so the
/// line itself gives back every field's export form.
class TLinha {
public:
    TLinha(const LineLayout &layout, QByteArray texto) : m_layout(&layout), m_texto(std::move(texto)) {}

    const LineLayout &layout() const { return *m_layout; }
    /// The line as written in the file, without its line end.
    const QByteArray &texto() const { return m_texto; }
    /// Export form of the n-th exported field.
    QString campo(int exportedPosition) const;
    /// Export form of the exported field of that name (exact case); empty when none.
    QString campo(const QString &name) const;
    /// Export forms of the exported fields at these positions joined by ",",
    /// letters a to z in upper case, as keys compare.
    QByteArray key(const QList<int> &exportedPositions) const;
    /// The same into `destino` (its room kept), for keys built by the many.
    void key(const QList<int> &exportedPositions, QByteArray &destino) const;
    /// "<name> = <export form>" of every exported field, joined by ",\r\n".
    QString dadosLinha() const;

private:
    QByteArrayView campoBytes(int exportedPosition) const;

    const LineLayout *m_layout;
    QByteArray m_texto;
};

} // namespace engine
