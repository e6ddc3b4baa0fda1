#include "linha.h"

#include "ansi_codec.h"

namespace engine {

LineLayout::LineLayout(const char *grupo, const char *codigo, const char *numero, BaseFields base,
                       std::initializer_list<FieldDef> fields, const char *chavePrimaria)
    : m_className(QStringLiteral("T%1%2%3Linha").arg(QLatin1String(grupo), QLatin1String(codigo), QLatin1String(numero)))
{
    QList<FieldDef> all = {{"TipoDoc", "tipo:c;tam:3,3", src::base()}};
    if (base != BaseFields::TipoDoc)
        all.append({"MuniCod", "tipo:c;tam:3,3", src::base()});
    if (base == BaseFields::TipoDocMuniCodExercOrc)
        all.append({"ExercOrc", "tipo:n;tam:6,6", src::base()});
    all.append(QList<FieldDef>(fields));
    for (const FieldDef &def : all) {
        Field f{QLatin1String(def.name), std::nullopt, def.source};
        if (def.validacao) {
            f.validacao = TValidacao(QLatin1String(def.validacao));
            m_exported.append(int(m_fields.size()));
        }
        m_fields.append(f);
    }
    if (chavePrimaria)
        m_chave = TChavePrimaria(QLatin1String(chavePrimaria));
}

int LineLayout::indexOf(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name == name)
            return i;
    return -1;
}

QList<int> LineLayout::keyFields(bool withRefDoc) const
{
    QList<int> out;
    if (!m_chave)
        return out;
    for (int i : m_exported) {
        const QString &name = m_fields[i].name;
        if (!m_chave->InKey(name))
            continue;
        if (!withRefDoc && name.toUpper() == QLatin1String("DTREFDOC"))
            continue;
        out.append(i);
    }
    return out;
}

TLinha::TLinha(const LineLayout &layout, const QString &tipoDoc, const QString &muniCod, const QString &exercOrc,
               const QString &sufixo, const QString &prefixo)
    : m_layout(&layout), m_tipoDoc(tipoDoc), m_muniCod(muniCod), m_exercOrc(exercOrc), m_sufixo(sufixo), m_prefixo(prefixo)
{
    m_values.resize(layout.fields().size());
    // The line class declares the base properties again; they start with the
    // values the line was created with.
    const auto setBase = [&](const char *name, const QString &v) {
        const int i = layout.indexOf(QLatin1String(name));
        if (i >= 0)
            setValue(i, v);
    };
    setBase("TipoDoc", tipoDoc);
    setBase("MuniCod", muniCod);
    setBase("ExercOrc", exercOrc);
}

void TLinha::setValue(int field, const QString &value)
{
    if (platform::ansi::canEncode(value))
        m_values[field] = value;
    else
        m_values[field] = platform::ansi::decode(platform::ansi::encode(value));
}

QString TLinha::value(const QString &name) const
{
    const int i = m_layout->indexOf(name);
    return i < 0 ? QString() : m_values.at(i);
}

QString TLinha::exported(int field) const { return m_layout->fields().at(field).validacao->Exportar(m_values.at(field)); }

QString TLinha::key(const QList<int> &fields) const
{
    QString out;
    for (int i = 0; i < fields.size(); ++i) {
        if (i)
            out += QLatin1Char(',');
        out += exported(fields[i]);
    }
    return out.toUpper();
}

QString TLinha::dadosLinha() const
{
    QString out;
    bool first = true;
    for (int i : m_layout->exported()) {
        if (!first)
            out += QStringLiteral(",\r\n");
        first = false;
        out += m_layout->fields().at(i).name + QStringLiteral(" = ") + exported(i);
    }
    return out;
}

QString TLinha::textoArquivo() const
{
    QString out;
    bool first = true;
    for (int i : m_layout->exported()) {
        if (!first)
            out += QLatin1Char(',');
        first = false;
        out += exported(i);
    }
    return out;
}

} // namespace engine
