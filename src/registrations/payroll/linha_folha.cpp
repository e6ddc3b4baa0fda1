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

/// An amount cut in two by a decimal comma outside quotes: where its first
/// piece sits on the line (-1: none).
struct ValorPartido {
    int coluna = -1;
    int posicao = -1;
};

/// The first amount split as "2153,76" splits ("2153" then "76": whole
/// units, then two digits of cents), when splits of that kind account for
/// every field past the record; none otherwise.
ValorPartido valorPartido(const TabelaFolha &t, const QStringList &campos, const std::function<int(int)> &posicao,
                          int excedentes)
{
    ValorPartido primeiro;
    int partidos = 0;
    for (int c = 0; c < t.colunas.size() && partidos < excedentes; ++c) {
        const int p = posicao(c) + partidos;
        if (t.colunas[c].tipo != TipoCampo::Valor || p + 1 >= campos.size())
            continue;
        const QString centavos = campos[p + 1].trimmed();
        if (!inteiro(campos[p].trimmed()) || centavos.size() != 2 || !soDigitos(centavos))
            continue;
        if (primeiro.coluna < 0)
            primeiro = {c, p};
        ++partidos;
    }
    return partidos == excedentes ? primeiro : ValorPartido{};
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
        const ValorPartido partido = valorPartido(tabela, campos, posicao, int(campos.size()) - doRegistro);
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
        QString valor;
        switch (col.tipo) {
        case TipoCampo::Bruto:
            valor = bruto;
            break;
        case TipoCampo::Texto:
            valor = valorTexto(bruto);
            break;
        case TipoCampo::Valor:
            valor = bruto.trimmed();
            if (valor.contains(QLatin1Char(',')))
                return recusar(kValorComVirgula);
            if (!valor.isEmpty() && !valorDecimalValido(valor))
                return recusar(QStringLiteral("não é um valor numérico"));
            break;
        case TipoCampo::Numero:
            valor = bruto.trimmed();
            if (!soDigitos(valor))
                return recusar(QStringLiteral("deve conter apenas algarismos"));
            break;
        case TipoCampo::Referencia:
            valor = bruto.trimmed();
            if (!referencia.isEmpty() && valor != referencia)
                return recusar(QStringLiteral("a referência não é o período selecionado (%1)").arg(referencia));
            break;
        }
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
