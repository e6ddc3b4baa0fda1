#include "linha.h"

#include "ansi_codec.h"

#include <algorithm>
#include <cstring>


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

void ValoresLinha::limpar()
{
    // Element by element: the list itself stays unshared from row to row.
    for (qsizetype i = 0; i < m_values.size(); ++i)
        m_values[i] = m_base.at(i);
}

void ValoresLinha::setValue(int field, const QString &value)
{
    m_values[field] = value;
    fixarValor(field);
}

void ValoresLinha::fixarValor(int field)
{
    QString &v = m_values[field];
    if (!platform::ansi::canEncode(v))
        v = platform::ansi::decode(platform::ansi::encode(v));
}

QByteArray ValoresLinha::exportar() const
{
    QList<std::pair<int, QString>> ignorados;
    return exportar(ignorados);
}

QByteArray ValoresLinha::exportar(QList<std::pair<int, QString>> &achados) const
{
    // The line is put together in one buffer kept from row to row; most
    // values go in as they are, without a text of their own, each into room
    // made ready for it (a character is one byte there, with its quotes and
    // the comma before it).
    QByteArray &out = m_montagem;
    qsizetype usado = 0;
    const auto espaco = [&](qsizetype n) {
        if (out.size() < usado + n)
            out.resize(std::max(usado + n, 2 * out.size()));
        return out.data() + usado;
    };
    int coluna = 0;
    for (int i : m_layout->exported()) {
        const Field &f = m_layout->fields().at(i);
        const QString &valor = m_values.at(i);
        char *p = espaco(valor.size() + 3);
        if (coluna)
            *p++ = ',';
        ++coluna;
        if (char *fim = f.validacao->ExportarDireto(valor, p)) {
            usado = fim - out.constData();
            continue;
        }
        usado = p - out.constData();
        QString mensagem;
        const QByteArray exportado = f.validacao->ExportarEValidar(valor, f.name, mensagem).toUtf8();
        std::memcpy(espaco(exportado.size()), exportado.constData(), size_t(exportado.size()));
        usado += exportado.size();
        if (!mensagem.isEmpty())
            achados.append({coluna, std::move(mensagem)});
    }
    // A record keeps every line in memory: an allocation of its own each
    // would cost the allocator more than the line.
    return m_guardadas.guardar(QByteArrayView(out.constData(), usado));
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
    key(exportedPositions, out);
    return out;
}

void TLinha::key(const QList<int> &exportedPositions, QByteArray &out) const
{
    const auto maiuscula = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; };
    if (!std::is_sorted(exportedPositions.cbegin(), exportedPositions.cend())) {
        // Any other order takes each field on its own.
        out.resize(0);
        for (int k = 0; k < exportedPositions.size(); ++k) {
            if (k)
                out += ',';
            out += campoBytes(exportedPositions[k]);
        }
        for (char &c : out)
            c = maiuscula(c);
        return;
    }
    // The positions in ascending order, as layouts give them: one walk along
    // the line, each wanted field copied as it is passed (fields are short:
    // byte by byte costs less than a call for each).
    const qsizetype n = exportedPositions.size();
    qsizetype repetidas = 0; // a field asked twice is copied twice
    for (qsizetype k = 1; k < n; ++k)
        repetidas += std::max(exportedPositions[k], 0) == std::max(exportedPositions[k - 1], 0);
    out.resize(n + (1 + repetidas) * m_texto.size());
    char *q = out.data();
    const char *c = m_texto.constData();
    const char *const fim = c + m_texto.size();
    qsizetype k = 0;
    // A position below 0 is the first field; one past the line's fields is
    // an empty field.
    for (int campo = 0; k < n; ++campo) {
        const bool quer = std::max(exportedPositions[k], 0) == campo;
        if (quer && k)
            *q++ = ',';
        char *const copia = q;
        for (; c != fim && *c != ','; ++c)
            if (quer)
                *q++ = maiuscula(*c);
        if (quer) {
            const qsizetype tamanho = q - copia;
            for (++k; k < n && std::max(exportedPositions[k], 0) == campo; ++k) {
                *q++ = ',';
                std::memcpy(q, copia, size_t(tamanho));
                q += tamanho;
            }
        }
        if (c == fim) {
            for (; k < n; ++k)
                if (k)
                    *q++ = ',';
            break;
        }
        ++c;
    }
    out.resize(q - out.constData());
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
