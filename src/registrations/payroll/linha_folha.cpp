#include "linha_folha.h"

#include "campos_linha.h"
#include "centavos.h"

#include <functional>

namespace payroll {

namespace {

/// Lines a file's warning names before it only counts the rest.
constexpr int kLinhasNoAviso = 10;

const QString kValorComVirgula = QStringLiteral("valor com vírgula; o separador decimal do arquivo é o ponto");

bool soDigitos(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool inteiro(const QString &s)
{
    const QString digitos = s.startsWith(QLatin1Char('-')) ? s.mid(1) : s;
    return !digitos.isEmpty() && soDigitos(digitos);
}

/// "202300": the exercise as the court's layout writes it.
bool exercicio(const QString &s) { return s.size() == 6 && soDigitos(s) && s.endsWith(QLatin1String("00")); }

/// The text a field keeps: trimmed, an address as read, a text without its
/// first comma.
QString valorDoCampo(const ColunaFolha &col, const QString &bruto)
{
    switch (col.tipo) {
    case TipoCampo::Bruto: return bruto;
    case TipoCampo::Texto: return valorTexto(bruto);
    default: return bruto.trimmed();
    }
}

/// Why a field's value does not fit its column; empty when it does.
QString motivoDoCampo(const ColunaFolha &col, const QString &valor, const QString &referencia)
{
    switch (col.tipo) {
    case TipoCampo::Bruto:
    case TipoCampo::Texto: return {};
    case TipoCampo::Valor:
        if (valor.contains(QLatin1Char(',')))
            return kValorComVirgula;
        if (!valor.isEmpty() && !valorDecimalValido(valor))
            return QStringLiteral("não é um valor numérico");
        return {};
    case TipoCampo::Numero:
        return soDigitos(valor) ? QString() : QStringLiteral("deve conter apenas algarismos");
    case TipoCampo::Referencia:
        if (!referencia.isEmpty() && valor != referencia)
            return QStringLiteral("a referência não é o período selecionado (%1)").arg(referencia);
        return {};
    }
    return {};
}

/// An amount cut in two by a decimal comma outside quotes: where its first
/// piece sits on the line (-1: none).
struct ValorPartido {
    int coluna = -1;
    int posicao = -1;
};

/// Whether two fields are the pieces of an amount a decimal comma split
/// ("2153,76", "2153,7"): whole units, then one or two digits.
bool pedacosDeValor(const QString &inteiros, const QString &decimais)
{
    const QString d = decimais.trimmed();
    return inteiro(inteiros.trimmed()) && (d.size() == 1 || d.size() == 2) && soDigitos(d);
}

/// The first amount split by a decimal comma, when splits of amounts account
/// for every field past the record and the line, with them joined, fits its
/// record field by field; none otherwise (the extra fields are something
/// else). Of several such readings, the one splitting the earliest amount.
ValorPartido valorPartido(const TabelaFolha &t, const QStringList &campos, const std::function<int(int)> &posicao,
                          int excedentes, const QString &referencia)
{
    ValorPartido primeiro;
    // Column by column: `juntados` splits so far shift the fields after them.
    const std::function<bool(int, int)> le = [&](int c, int juntados) {
        if (c == t.colunas.size())
            return juntados == excedentes;
        const ColunaFolha &col = t.colunas[c];
        const int p = posicao(c) + juntados;
        if (col.tipo == TipoCampo::Valor && juntados < excedentes && p + 1 < campos.size()
            && pedacosDeValor(campos[p], campos[p + 1]) && le(c + 1, juntados + 1)) {
            if (juntados == 0)
                primeiro = {c, p};
            return true;
        }
        return motivoDoCampo(col, valorDoCampo(col, campos[p]), referencia).isEmpty() && le(c + 1, juntados);
    };
    return le(0, 0) ? primeiro : ValorPartido{};
}

} // namespace

QString campoRecusado(int posicao, const QString &coluna, const QString &valor, const QString &motivo)
{
    return QStringLiteral("campo %1 (%2) \"%3\": %4").arg(posicao + 1).arg(coluna, valor, motivo);
}

bool lerLinhaFolha(const TabelaFolha &tabela, const QString &linha, const QString &referencia, QStringList *valores,
                   QString *porque, QString *aviso)
{
    valores->clear();
    if (aviso)
        aviso->clear();
    QStringList campos;
    if (!separarCampos(linha, &campos, porque))
        return false;
    const int esperados = int(tabela.colunas.size());
    // A comma closing the line is the usual export: the empty fields it
    // leaves past the record are none of it.
    while (campos.size() > esperados && campos.constLast().trimmed().isEmpty())
        campos.removeLast();
    if (campos.size() < esperados) {
        *porque = QStringLiteral("a linha tem %1 campos; o arquivo %2 exige %3").arg(campos.size()).arg(tabela.prefixo).arg(esperados);
        return false;
    }
    // A file in the court's layout carries the exercise the table does not
    // keep; the line shows which layout it is in.
    const int salto = tabela.campoExercicio >= 0 && campos.size() > esperados
                              && exercicio(campos[tabela.campoExercicio].trimmed())
                          ? tabela.campoExercicio
                          : -1;
    const std::function<int(int)> posicao = [salto](int c) { return salto >= 0 && c >= salto ? c + 1 : c; };
    const int doRegistro = esperados + (salto >= 0 ? 1 : 0);
    if (campos.size() > doRegistro) {
        const ValorPartido partido = valorPartido(tabela, campos, posicao, int(campos.size()) - doRegistro, referencia);
        if (partido.coluna >= 0) {
            *porque = campoRecusado(partido.posicao, tabela.colunas[partido.coluna].nome,
                                    campos[partido.posicao] + QLatin1Char(',') + campos[partido.posicao + 1], kValorComVirgula);
            return false;
        }
        if (aviso)
            *aviso = QStringLiteral("a linha tem %1 campos e o registro %2 tem %3: ignorado a partir do campo %4 (\"%5\"); "
                                    "confira se um valor não foi partido por vírgula ou espaço fora de aspas")
                         .arg(campos.size())
                         .arg(tabela.prefixo)
                         .arg(doRegistro)
                         .arg(doRegistro + 1)
                         .arg(campos[doRegistro]);
    }
    valores->reserve(esperados);
    for (int c = 0; c < esperados; ++c) {
        const ColunaFolha &col = tabela.colunas[c];
        const int p = posicao(c);
        const QString &bruto = campos[p];
        const auto recusar = [&](const QString &motivo) {
            *porque = campoRecusado(p, col.nome, bruto, motivo);
            valores->clear();
            if (aviso)
                aviso->clear();
            return false;
        };
        const QString valor = valorDoCampo(col, bruto);
        const QString motivo = motivoDoCampo(col, valor, referencia);
        if (!motivo.isEmpty())
            return recusar(motivo);
        valores->append(valor);
    }
    return true;
}

void AvisosLinhas::anotar(int linha, const QString &aviso)
{
    if (aviso.isEmpty())
        return;
    ++m_total;
    if (m_linhas.size() < kLinhasNoAviso)
        m_linhas << QStringLiteral("linha %1, %2").arg(linha).arg(aviso);
}

QString AvisosLinhas::texto(const QString &arquivo) const
{
    if (m_total == 0)
        return {};
    QStringList t{QStringLiteral("Arquivo %1: linhas com campos além do registro.").arg(arquivo)};
    t << m_linhas;
    if (m_total > m_linhas.size())
        t << QStringLiteral("... e mais %1 linha(s) assim.").arg(m_total - m_linhas.size());
    return t.join(QStringLiteral("\r\n"));
}

const TabelaFolha *tabelaDoPrefixo(const QString &prefixo)
{
    for (const TabelaFolha &t : tabelasFolha())
        if (t.prefixo == prefixo)
            return &t;
    return nullptr;
}

} // namespace payroll
