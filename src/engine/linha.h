#pragma once

#include "chave_primaria.h"
#include "field_source.h"
#include "validacao.h"

#include <QList>
#include <QString>
#include <optional>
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

    /// "T" + group + code + number + "Linha", e.g. TBASGE101Linha.
    const QString &className() const { return m_className; }
    const QList<Field> &fields() const { return m_fields; }
    /// Fields that carry an attribute, in declaration order.
    const QList<int> &exported() const { return m_exported; }
    /// Index of the field of that name (exact case); -1 when there is none.
    int indexOf(const QString &name) const;
    const std::optional<TChavePrimaria> &chave() const { return m_chave; }
    /// Exported fields in the key, in declaration order; without `DtRefDoc`
    /// when `withRefDoc` is false.
    QList<int> keyFields(bool withRefDoc) const;

private:
    QString m_className;
    QList<Field> m_fields;
    QList<int> m_exported;
    std::optional<TChavePrimaria> m_chave;
};

/// One line of a SIM record file: the record's base texts and one text per
/// field of its line class.
class TLinha {
public:
    TLinha(const LineLayout &layout, const QString &tipoDoc, const QString &muniCod, const QString &exercOrc,
           const QString &sufixo, const QString &prefixo);

    const LineLayout &layout() const { return *m_layout; }
    QString TipoDoc() const { return m_tipoDoc; }
    QString MuniCod() const { return m_muniCod; }
    QString ExercOrc() const { return m_exercOrc; }
    QString Sufixo() const { return m_sufixo; }
    QString Prefixo() const { return m_prefixo; }

    QString value(int field) const { return m_values.at(field); }
    /// Stores a value as single-byte text: a character the Windows code page
    /// lacks becomes "?", as the product's texts are Windows-1252.
    void setValue(int field, const QString &value);
    QString value(const QString &name) const;

    /// Export form of a field (it must carry an attribute).
    QString exported(int field) const;
    /// Export forms of the fields joined by "," (upper case), as keys compare.
    QString key(const QList<int> &fields) const;
    /// "<name> = <export form>" of every exported field, joined by ",\r\n".
    QString dadosLinha() const;
    /// The line as written in the file.
    QString textoArquivo() const;

private:
    const LineLayout *m_layout;
    QString m_tipoDoc, m_muniCod, m_exercOrc, m_sufixo, m_prefixo;
    QList<QString> m_values;
};

} // namespace engine
