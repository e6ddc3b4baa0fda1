#include "funcoes.h"

#include "funcoes_shell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

struct Dobra
{
    char16_t de;
    char16_t para;
};

// Applied in this order; the upper-case U's deliberately fold to a lower-case u,
// which is what the files already sent to the court carry.
constexpr std::array<Dobra, 40> kDobras = {{
    {u'á', u'a'}, {u'à', u'a'}, {u'ã', u'a'}, {u'â', u'a'}, {u'ä', u'a'},
    {u'Á', u'A'}, {u'À', u'A'}, {u'Ã', u'A'}, {u'Â', u'A'}, {u'Ä', u'A'},
    {u'é', u'e'}, {u'è', u'e'}, {u'ê', u'e'},
    {u'É', u'E'}, {u'È', u'E'}, {u'Ê', u'E'},
    {u'í', u'i'}, {u'ì', u'i'},
    {u'Í', u'I'}, {u'Ì', u'I'},
    {u'ó', u'o'}, {u'ò', u'o'}, {u'ö', u'o'}, {u'õ', u'o'}, {u'ô', u'o'},
    {u'Ó', u'O'}, {u'Ò', u'O'}, {u'Ö', u'O'}, {u'Õ', u'O'}, {u'Ô', u'O'},
    {u'ú', u'u'}, {u'ù', u'u'}, {u'ü', u'u'},
    {u'Ú', u'u'}, {u'Ù', u'u'}, {u'Ü', u'u'},
    {u'ç', u'c'}, {u'Ç', u'C'}, {u'ñ', u'n'}, {u'Ñ', u'N'},
}};

// Windows-1252 characters given as the Unicode characters they decode to
// (0x83 is U+0192). '*' and '¨' are listed twice; harmless, kept as listed.
constexpr std::array<char16_t, 53> kEspeciais = {
    u'<', u'>', u'!', u'@', u'#', u'$', u'%', u'\u00A8', u'&', u'*',
    u'(', u')', u'_', u'+', u'=', u'{', u'}', u'[', u']', u'?',
    u';', u'-', u',', u'|', u'*', u'"', u'~', u'^', u'\u00B4', u'`',
    u'\u00A8', u'\u00E6', u'\u00C6', u'\u00F8', u'\u00A3', u'\u00D8', u'\u0192', u'\u00AA', u'\u00BA', u'\u00BF',
    u'\u00AE', u'\u00BD', u'\u00BC', u'\u00DF', u'\u00B5', u'\u00FE', u'\u00FD', u'\u00DD', u'\r', u'\n',
    u'.', u'/', u'\\',
};

bool isEspecial(QChar c)
{
    return std::find(kEspeciais.begin(), kEspeciais.end(), c.unicode()) != kEspeciais.end();
}

bool isDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// The characters of `text` that `mantido` keeps, in order, into `destino`'s
/// room.
template <typename Mantido>
void manter(QStringView text, const Mantido &mantido, QString &destino)
{
    destino.resize(text.size());
    QChar *p = destino.data();
    for (const QChar c : text)
        if (mantido(c))
            *p++ = c;
    destino.resize(p - destino.constData());
}

/// `text` reduced in place to the characters `mantido` keeps.
template <typename Mantido>
void manterNoTexto(QString &text, const Mantido &mantido)
{
    // Most texts (numbers the database gives) keep every character.
    if (std::all_of(text.cbegin(), text.cend(), mantido))
        return;
    QString saida;
    manter(text, mantido, saida);
    text = std::move(saida);
}

} // namespace

void ExtrairNumeros(QString &text)
{
    manterNoTexto(text, isDigito);
}

void ExtrairNumeros(QStringView text, QString &destino)
{
    manter(text, isDigito, destino);
}

void RetornarDecimal(QString &text, int decimais, int digitosInteiros)
{
    if (text.isEmpty()) {
        QString inteira = QStringLiteral("0");
        QString decimal = QStringLiteral("0");
        CompletaZeros(inteira, digitosInteiros);
        CompletaZeros(decimal, decimais);
        text = inteira + u'.' + decimal;
        return;
    }

    // Collected back to front, then reversed once.
    QString inteira;
    QString decimal;
    bool naInteira = false;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (isDigito(c)) {
            (naInteira ? inteira : decimal).append(c);
        } else if (!naInteira && (c == u'.' || c == u',')) {
            naInteira = true;
        }
    }
    std::reverse(inteira.begin(), inteira.end());
    std::reverse(decimal.begin(), decimal.end());

    QString resultado;
    if (text.contains(u'-'))
        resultado.append(u'-');
    resultado += LimitaTextoEsquerda(inteira, digitosInteiros);
    resultado += u'.';
    resultado += LimitaTextoDireita(decimal, decimais);
    text = std::move(resultado);
}

QString LimitaTextoEsquerda(const QString &text, int n)
{
    if (text.size() <= n)
        return text;
    // One more than asked, so an oversized value still fails the length check later.
    if (n < 0)
        return {};
    return text.right(qsizetype(n) + 1);
}

QString LimitaTextoDireita(const QString &text, int n)
{
    if (text.size() <= n)
        return text;
    if (n <= 0)
        return {};
    return text.left(n);
}

void JuntarArray(QString &result, const QString &separator, const QStringList &items)
{
    result = items.join(separator);
}

void CompletaZeros(QString &text, int width)
{
    CompletaChar(text, width, u'0');
}

void CompletaZerosDireita(QString &text, int width)
{
    CompletaCharDireita(text, width, u'0');
}

void CompletaChar(QString &text, int width, QChar fill)
{
    // Moved within its own room: no text is made for the fill.
    const qsizetype tamanho = text.size();
    if (tamanho >= width)
        return;
    text.resize(width);
    QChar *p = text.data();
    std::copy_backward(p, p + tamanho, p + width);
    std::fill(p, p + (width - tamanho), fill);
}

void CompletaCharDireita(QString &text, int width, QChar fill)
{
    if (text.size() < width)
        text.resize(width, fill);
}

namespace {

// Every caller passes an ASCII set, so a byte-indexed table is enough;
// characters above U+00FF are never kept.
struct Permitidos {
    std::array<bool, 256> tabela{};

    explicit Permitidos(const QString &allowed)
    {
        for (const QChar c : allowed) {
            if (c.unicode() < tabela.size())
                tabela[c.unicode()] = true;
        }
    }
    bool operator()(QChar c) const { return c.unicode() < tabela.size() && tabela[c.unicode()]; }
};

} // namespace

void LimparTexto(QString &text, const QString &allowed)
{
    manterNoTexto(text, Permitidos(allowed));
}

void LimparTexto(QStringView text, const QString &allowed, QString &destino)
{
    manter(text, Permitidos(allowed), destino);
}

void CalcularCheque(QString &text)
{
    // The same mod-11 digit the shell computes for cheques.
    QString digitos = text;
    ExtrairNumeros(digitos);
    text = digitos + shell::CalculaC3(digitos);
}

namespace {

// One table built from the pairs and the special characters, so a text is
// cleaned in a single pass. A pair's result is a plain letter, never the
// source of another pair nor a special character, so one pass gives what
// the pairs applied one after the other give.
struct Limpeza {
    static constexpr char16_t kRemover = 0xFFFF;
    std::array<char16_t, 0x100> dobrado{};    // folding only
    std::array<char16_t, 0x100> semEspeciais{}; // folding and removal

    Limpeza()
    {
        for (int c = 0; c < 0x100; ++c)
            dobrado[c] = semEspeciais[c] = char16_t(c);
        for (const Dobra &d : kDobras)
            if (dobrado[d.de] == d.de)
                dobrado[d.de] = semEspeciais[d.de] = d.para;
        for (char16_t c : kEspeciais)
            if (c < 0x100)
                semEspeciais[c] = kRemover;
    }
};

const Limpeza &limpeza()
{
    static const Limpeza table;
    return table;
}

} // namespace

void RemoveCaracteresEspeciais(QString &text, bool removeSpecials)
{
    const auto &table = removeSpecials ? limpeza().semEspeciais : limpeza().dobrado;
    const auto changes = [&](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x100 ? table[u] != u : (removeSpecials && isEspecial(c));
    };
    if (std::none_of(text.cbegin(), text.cend(), changes))
        return;
    QString out;
    RemoveCaracteresEspeciais(text, out, removeSpecials);
    text = std::move(out);
}

void RemoveCaracteresEspeciais(QStringView text, QString &destino, bool removeSpecials)
{
    const auto &table = removeSpecials ? limpeza().semEspeciais : limpeza().dobrado;
    destino.resize(text.size());
    QChar *p = destino.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x100) {
            if (!(removeSpecials && isEspecial(c)))
                *p++ = c;
        } else if (table[u] != Limpeza::kRemover) {
            *p++ = QChar(table[u]);
        }
    }
    destino.resize(p - destino.constData());
}

void Arredonda(double &value, int decimais)
{
    // The scale is single precision and the product a double, as in the
    // figures already submitted; nearbyint keeps the default half-to-even.
    const float p = static_cast<float>(std::pow(10.0, decimais));
    const double produto = value * static_cast<double>(p);
    // Adding 0.0 turns -0.0 into 0.0, which the integer rounding used to give.
    value = (std::nearbyint(produto) + 0.0) / static_cast<double>(p);
}

} // namespace engine
