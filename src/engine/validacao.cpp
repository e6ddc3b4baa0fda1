#include "validacao.h"

#include "funcoes.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace engine {

TValidacao::TValidacao(const QString &valText) : m_valText(valText)
{
    // Items are separated by ";" and, as the platform's delimited text does,
    // by blanks too.
    const QStringList items = QString(valText).replace(QLatin1Char(' '), QLatin1Char(';')).split(QLatin1Char(';'));
    for (QString item : items) {
        item = item.trimmed();
        if (item.isEmpty())
            continue;
        if (item.startsWith(QLatin1String("tipo:"))) {
            const QString kind = item.mid(5);
            if (kind == QLatin1String("c"))
                m_tipo = TTipoValidacao::tvCaracter;
            else if (kind == QLatin1String("n"))
                m_tipo = TTipoValidacao::tvNumerico;
            else if (kind == QLatin1String("d"))
                m_tipo = TTipoValidacao::tvDecimal;
        } else if (item.startsWith(QLatin1String("tam:"))) {
            const QStringList sizes = item.mid(4).split(QLatin1Char(','));
            if (sizes.size() >= 2) {
                m_minLen = sizes[0].trimmed().toInt();
                m_maxLen = sizes[1].trimmed().toInt();
            } else {
                m_maxLen = sizes[0].trimmed().toInt();
            }
        }
    }
}

namespace {
// Upper case of a to z only; accented letters were folded before.
void upperAsciiInPlace(QString &text)
{
    for (QChar &c : text)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 32);
}
// Printable ASCII characters that the cleaning of a text keeps as they are;
// taken from the cleaning itself so the two cannot drift apart.
const std::array<bool, 0x80> &mantidosNaLimpeza()
{
    static const std::array<bool, 0x80> table = [] {
        std::array<bool, 0x80> t{};
        for (char16_t c = 0x20; c < 0x7F; ++c) {
            QString s(QChar{c});
            RemoveCaracteresEspeciais(s, true);
            t[c] = s.size() == 1 && s.at(0).unicode() == c;
        }
        return t;
    }();
    return table;
}
} // namespace

QString TValidacao::normalised(const QString &valor) const
{
    QString v = valor;
    switch (m_tipo) {
    case TTipoValidacao::tvCaracter:
        RemoveCaracteresEspeciais(v, true);
        v = v.trimmed();
        upperAsciiInPlace(v);
        break;
    case TTipoValidacao::tvNumerico:
        ExtrairNumeros(v);
        break;
    case TTipoValidacao::tvDecimal:
        RetornarDecimal(v, m_minLen - 2, m_maxLen - m_minLen + 1);
        break;
    }
    return v;
}

QString TValidacao::exportarNormal(QString v) const
{
    if (m_tipo == TTipoValidacao::tvCaracter) {
        if (v.size() > m_maxLen)
            v.truncate(m_maxLen);
        return QLatin1Char('"') + v + QLatin1Char('"');
    }
    return v;
}

QString TValidacao::validarNormal(const QString &v, const QString &campo) const
{
    const char kind = m_tipo == TTipoValidacao::tvCaracter ? 'C' : m_tipo == TTipoValidacao::tvNumerico ? 'N' : 'D';
    QString message;
    if (v.size() < m_minLen)
        message = QStringLiteral("Erro - Valor do tipo '%1' menor que o tamanho mínimo - Campo: ").arg(QLatin1Char(kind));
    else if (v.size() > m_maxLen)
        message = (m_tipo == TTipoValidacao::tvCaracter ? QStringLiteral("Aviso - ") : QStringLiteral("Erro - "))
                  + QStringLiteral("Valor do tipo '%1' maior que o tamanho máximo - Campo: ").arg(QLatin1Char(kind));
    else
        return {};
    return message + campo + QStringLiteral(" - Valor: '") + v + QLatin1Char('\'');
}

QString TValidacao::Exportar(const QString &valor) const { return exportarNormal(normalised(valor.trimmed())); }

QString TValidacao::Validar(const QString &valor, const QString &campo) const
{
    return validarNormal(normalised(valor), campo);
}

QString TValidacao::ExportarEValidar(const QString &valor, const QString &campo, QString &mensagem) const
{
    // The file takes the value without its end blanks, the check takes it
    // as it came; they differ only when it has such blanks.
    const QString aparado = valor.trimmed();
    if (aparado.size() != valor.size()) {
        mensagem = Validar(valor, campo);
        return exportarNormal(normalised(aparado));
    }
    QString normal = normalised(valor);
    mensagem = validarNormal(normal, campo);
    return exportarNormal(std::move(normal));
}

bool TValidacao::ExportarDireto(QStringView valor, QByteArray &destino) const
{
    const qsizetype inicio = destino.size();
    destino.resize(inicio + valor.size() + 2);
    const char *fim = ExportarDireto(valor, destino.data() + inicio);
    destino.resize(fim ? fim - destino.constData() : inicio);
    return fim != nullptr;
}

char *TValidacao::ExportarDireto(QStringView valor, char *p) const
{
    // Blanks at the end are what the full export trims; its check, which
    // takes the value as it came, finds the same normal form without them.
    qsizetype n = valor.size();
    while (n && valor[n - 1] == u' ')
        --n;
    valor.truncate(n);
    // Only values whose normal form has the same characters take this way:
    // then the sizes checked here are the sizes Validar checks.
    if (n < m_minLen || n > m_maxLen)
        return nullptr;
    switch (m_tipo) {
    case TTipoValidacao::tvCaracter: {
        if (n && valor.front() == u' ')
            return nullptr;
        const std::array<bool, 0x80> &mantido = mantidosNaLimpeza();
        *p++ = '"';
        for (QChar c : valor) {
            const char16_t u = c.unicode();
            if (u >= 0x80 || !mantido[u])
                return nullptr;
            *p++ = char(u >= 'a' && u <= 'z' ? u - 32 : u);
        }
        *p++ = '"';
        return p;
    }
    case TTipoValidacao::tvNumerico:
        for (QChar c : valor) {
            if (c < u'0' || c > u'9')
                return nullptr;
            *p++ = char(c.unicode());
        }
        return p;
    case TTipoValidacao::tvDecimal: {
        // "[-]digits.digits" within the digits the column allows is its own
        // normal form.
        qsizetype i = 0;
        if (n && valor.front() == u'-')
            ++i;
        qsizetype inteiros = 0, decimais = 0;
        bool ponto = false;
        for (; i < n; ++i) {
            const QChar c = valor[i];
            if (c >= u'0' && c <= u'9')
                ++(ponto ? decimais : inteiros);
            else if (c == u'.' && !ponto)
                ponto = true;
            else
                return nullptr;
        }
        if (!ponto || inteiros > m_maxLen - m_minLen + 1 || decimais > m_minLen - 2)
            return nullptr;
        for (QChar c : valor)
            *p++ = char(c.unicode());
        return p;
    }
    }
    return nullptr;
}

bool TValidacao::JaNormal(QStringView valor) const
{
    switch (m_tipo) {
    case TTipoValidacao::tvNumerico:
        return std::all_of(valor.begin(), valor.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    case TTipoValidacao::tvCaracter:
        if (valor.size() > m_maxLen || valor.startsWith(u' ') || valor.endsWith(u' '))
            return false;
        return std::all_of(valor.begin(), valor.end(), [](QChar c) {
            return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ';
        });
    case TTipoValidacao::tvDecimal:
        return false;
    }
    return false;
}

} // namespace engine
