#include "linha.h"

#include "ansi_codec.h"

#include <QStringEncoder>

namespace engine {

LineLayout::LineLayout(const char *grupo, const char *codigo, const char *numero, BaseFields base,
                       std::initializer_list<FieldDef> fields, const char *chavePrimaria)
    : LineLayout(grupo, codigo, numero, base, QList<FieldDef>(fields), chavePrimaria)
{
}

LineLayout::LineLayout(const char *grupo, const char *codigo, const char *numero, BaseFields base,
                       const QList<FieldDef> &fields, const char *chavePrimaria)
    : m_className(QStringLiteral("T%1%2%3Linha").arg(QLatin1String(grupo), QLatin1String(codigo), QLatin1String(numero)))
{
    QList<FieldDef> all = {{"TipoDoc", "tipo:c;tam:3,3", src::base()}};
    if (base != BaseFields::TipoDoc)
        all.append({"MuniCod", "tipo:c;tam:3,3", src::base()});
    if (base == BaseFields::TipoDocMuniCodExercOrc)
        all.append({"ExercOrc", "tipo:n;tam:6,6", src::base()});
    all.append(fields);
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
    for (int p = 0; p < m_exported.size(); ++p) {
        const QString &name = m_fields[m_exported[p]].name;
        if (!m_chave->InKey(name))
            continue;
        if (!withRefDoc && name.toUpper() == QLatin1String("DTREFDOC"))
            continue;
        out.append(p);
    }
    return out;
}

ValoresLinha::ValoresLinha(const LineLayout &layout, const QString &tipoDoc, const QString &muniCod, const QString &exercOrc)
    : m_layout(&layout)
{
    m_values.resize(layout.fields().size());
    // The line class declares the base properties again; they keep the
    // values every line is created with.
    const auto setBase = [&](const char *name, const QString &v) {
        const int i = layout.indexOf(QLatin1String(name));
        if (i >= 0)
            setValue(i, v);
    };
    setBase("TipoDoc", tipoDoc);
    setBase("MuniCod", muniCod);
    setBase("ExercOrc", exercOrc);
    m_base = m_values;
}

void ValoresLinha::limpar() { m_values = m_base; }

void ValoresLinha::setValue(int field, const QString &value)
{
    if (platform::ansi::canEncode(value))
        m_values[field] = value;
    else
        m_values[field] = platform::ansi::decode(platform::ansi::encode(value));
}

namespace {
// UTF-8 of a text into an array of exactly its size: toUtf8() keeps room
// for three bytes a character, and the kept lines are most of a record's
// memory.
QByteArray utf8Justo(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    QByteArray out(bytes, Qt::Uninitialized);
    QStringEncoder utf8(QStringEncoder::Utf8);
    char *end = utf8.appendToBuffer(out.data(), text);
    // Only a lone surrogate could come out at another size.
    if (end - out.data() != bytes)
        return text.toUtf8();
    return out;
}
} // namespace

QByteArray ValoresLinha::exportar() const
{
    QList<std::pair<int, QString>> ignorados;
    return exportar(ignorados);
}

QByteArray ValoresLinha::exportar(QList<std::pair<int, QString>> &achados) const
{
    QString out;
    int coluna = 0;
    for (int i : m_layout->exported()) {
        if (coluna)
            out += QLatin1Char(',');
        ++coluna;
        const Field &f = m_layout->fields().at(i);
        QString mensagem;
        out += f.validacao->ExportarEValidar(m_values.at(i), f.name, mensagem);
        if (!mensagem.isEmpty())
            achados.append({coluna, std::move(mensagem)});
    }
    return utf8Justo(out);
}

QByteArrayView TLinha::campoBytes(int exportedPosition) const
{
    qsizetype start = 0;
    for (int p = 0; p < exportedPosition; ++p) {
        start = m_texto.indexOf(',', start);
        if (start < 0)
            return {};
        ++start;
    }
    qsizetype end = m_texto.indexOf(',', start);
    if (end < 0)
        end = m_texto.size();
    return QByteArrayView(m_texto).sliced(start, end - start);
}

QString TLinha::campo(int exportedPosition) const { return QString::fromUtf8(campoBytes(exportedPosition)); }

QString TLinha::campo(const QString &name) const
{
    const int field = m_layout->indexOf(name);
    const int p = field < 0 ? -1 : m_layout->exportedPosition(field);
    return p < 0 ? QString() : campo(p);
}

QByteArray TLinha::key(const QList<int> &exportedPositions) const
{
    QByteArray out;
    for (int k = 0; k < exportedPositions.size(); ++k) {
        if (k)
            out += ',';
        out += campoBytes(exportedPositions[k]);
    }
    for (char &c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    return out;
}

QString TLinha::dadosLinha() const
{
    QString out;
    const QList<int> &exported = m_layout->exported();
    for (int p = 0; p < exported.size(); ++p) {
        if (p)
            out += QStringLiteral(",\r\n");
        out += m_layout->fields().at(exported[p]).name + QStringLiteral(" = ") + campo(p);
    }
    return out;
}

} // namespace engine
