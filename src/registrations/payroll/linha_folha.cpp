#include "linha_folha.h"

#include "campos_linha.h"
#include "centavos.h"

namespace payroll {

namespace {

bool soDigitos(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QString campoRecusado(int posicao, const QString &coluna, const QString &valor, const QString &motivo)
{
    return QStringLiteral("campo %1 (%2) \"%3\": %4").arg(posicao + 1).arg(coluna, valor, motivo);
}

bool lerLinhaFolha(const TabelaFolha &tabela, const QString &linha, const QString &referencia, QStringList *valores,
                   QString *porque)
{
    valores->clear();
    QStringList campos;
    if (!separarCampos(linha, &campos, porque))
        return false;
    const int esperados = int(tabela.colunas.size());
    if (campos.size() < esperados) {
        *porque = QStringLiteral("a linha tem %1 campos; o arquivo %2 exige %3").arg(campos.size()).arg(tabela.prefixo).arg(esperados);
        return false;
    }
    // A file in the court's layout carries the exercise the table does not keep.
    const bool comExercicio = tabela.campoExercicio >= 0 && campos.size() > esperados;
    valores->reserve(esperados);
    for (int c = 0; c < esperados; ++c) {
        const ColunaFolha &col = tabela.colunas[c];
        const int posicao = comExercicio && c >= tabela.campoExercicio ? c + 1 : c;
        const QString &bruto = campos[posicao];
        const auto recusar = [&](const QString &motivo) {
            *porque = campoRecusado(posicao, col.nome, bruto, motivo);
            valores->clear();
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
                return recusar(QStringLiteral("valor com vírgula; o separador decimal do arquivo é o ponto"));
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

const TabelaFolha *tabelaDoPrefixo(const QString &prefixo)
{
    for (const TabelaFolha &t : tabelasFolha())
        if (t.prefixo == prefixo)
            return &t;
    return nullptr;
}

} // namespace payroll
