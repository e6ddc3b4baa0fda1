// FP 958: the payroll sheets of the month, their totals per payroll type
// and the comparison of those totals with the payroll liquidations that
// LQ 612 summed earlier in the same run.
#include "catalogo_escritores.h"
#include "cpf_escritores.h"
#include "dcd_escritores.h"
#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"
#include "funcoes_shell.h"
#include "valor_folha.h"

#include <QMap>

namespace legacy {

namespace {

// These must stay the types that totalFolha knows, since each one is turned into a key of the 612
// totals. The order is also that of the error rows.
const QStringList kTipos = {"AN", "AC", "AD", "IN", "IC", "ID", "PN", "PC", "PD"};
// The key under which LQ 612 adds up its payroll liquidations of whatever type.
const QString kTotalGeral = QStringLiteral("ValorCampo17Arq612");

QString solucao(const QString &condicao)
{
    return QStringLiteral("VERIFIQUE OS SALDOS DOS LANÇAMENTOS EMPENHADOS/LIQUIDADOS DE FOLHA DE PAGAMENTO DO REGISTRO 612 "
                          "(EMPENHOS COM TIPO DE FOLHA DE PAGAMENTO %1) OU REFAÇA A INTEGRAÇÃO COM A FOLHA.")
        .arg(condicao);
}

/// A total's error row belongs to the file, not to its last line.
void erroDeTotal(TDM_GerarArquivos &dm, const QString &campo, const QString &erro, double folha, double liquidado,
                 const QString &solucaoTexto)
{
    dm.LinhaATUAL.clear();
    dm.ESCREVE_ERRO(10, campo, erro, cpf::correcaoTotais(folha, liquidado), solucaoTexto);
    dm.STATUS_TXT = QStringLiteral("0");
}

} // namespace

bool cpf::totaisDiferem(double folha, double liquidado)
{
    // Comparing the formatted texts ignores the residue of summing doubles: 0.1 + 0.2 and 0.3
    // differ in binary, but both read 0,30.
    const QString mascara = QStringLiteral("##0,00");
    return shell::Formatar(folha, mascara) != shell::Formatar(liquidado, mascara);
}

QString cpf::correcaoTotais(double folha, double liquidado)
{
    const auto q = [](const QString &s) { return QLatin1Char('"') + shell::AllTrim(s) + QLatin1Char('"'); };
    const QString mascara = QStringLiteral("###.###.##0,00");
    // The difference is liquidations less payroll, so it is negative when the payroll file holds
    // more.
    return QStringLiteral("VALOR REG. 958: ") + q(shell::Formatar(folha, mascara)) + QStringLiteral(" - VALOR REG. 612: ")
        + q(shell::Formatar(liquidado, mascara)) + QStringLiteral(" = Diferença: ")
        + q(shell::Formatar(liquidado - folha, QStringLiteral("###.###.###.##0,00")));
}

// Rows feed two sums: CacheVALOR for the whole file and somasArquivo by payroll type. Once the
// rows are done, oficio sets both against the totals LQ 612 left in dm.totais, so LQ 612 has to
// come first in the run.
Escritor cpf::FP_958()
{
    Escritor e = legacy::doCatalogo("FP_958");
    e.campos = camposFolha();
    e.consulta = consultaDoMes(QStringLiteral("SIM958"), e.campos);
    e.obrigatorio = [](const ValoresExecucao &) { return true; };
    e.solucaoObrigatorio = kSolucaoImportacao;

    // This file's totals per payroll type are the file's sums by type.
    e.acumular = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        const QString texto = fmt::texto(r, "TTPROVORCA");
        // A blank amount adds nothing and is not an error, unlike text that cannot be read as a
        // number.
        if (texto.trimmed().isEmpty())
            return;
        const std::optional<double> valor = lerValorFolha(texto);
        if (!valor) {
            // One bad amount is that row's error: the sheet and the run go on.
            fmt::erro(dm, 10, QStringLiteral("VALOR TOTAL DOS ITENS REMUNERATÓRIOS (TTPROVORCA)"),
                         QStringLiteral("O VALOR \"%1\" DO CAMPO TTPROVORCA NÃO É UM NÚMERO VÁLIDO.").arg(texto),
                         QStringLiteral("VALOR DO CAMPO: \"%1\"").arg(texto), kSolucaoImportacao);
            return;
        }
        // The file's total takes the amount before the type is looked at. A row of 50 with a type
        // outside kTipos raises CacheVALOR by 50 and no sum by type, so it can show up only in the
        // general comparison.
        dm.CacheVALOR += *valor;
        const QString tipo = fmt::texto(r, "TPFOPAGAME");
        if (kTipos.contains(tipo))
            dm.somasArquivo[tipo] += *valor;
    };
    e.oficio = [](TDM_GerarArquivos &dm) {
        // When 612 cannot be compared with, the total is still written but no difference is
        // reported.
        if (!dm.conferivelCom(QStringLiteral("612"), 10, QStringLiteral("VALOR TOTAL DOS ITENS REMUNERATÓRIOS"))) {
            dm.ESCREVE_OFICIO(1, dm.CacheVALOR, QString());
            return;
        }
        for (const QString &tipo : kTipos) {
            // A type without payroll rows counts as 0, so 200 liquidated for it is still reported,
            // as 0,00 against 200,00.
            const double folha = dm.somasArquivo.value(tipo);
            const double liquidado = dm.totais.value(dcd::totalFolha(tipo));
            if (totaisDiferem(folha, liquidado))
                erroDeTotal(dm, QStringLiteral("SOMA DOS ITENS REMUNERATÓRIOS DO TIPO \"%1\"").arg(tipo),
                            QStringLiteral("SOMA DESTE CAMPO ESTA DIFERENTE DO VALOR DECLARADO NO CAMPO 17 DO REGISTRO 612."),
                            folha, liquidado, solucao(QStringLiteral("= \"%1\"").arg(tipo)));
        }
        // Checked apart from the types because neither test implies the other: "AN" 100 too high
        // and "AC" 100 too low give two type errors while the general totals agree.
        const double liquidado = dm.totais.value(kTotalGeral);
        if (totaisDiferem(dm.CacheVALOR, liquidado))
            erroDeTotal(dm, QStringLiteral("VALOR TOTAL DOS ITENS REMUNERATÓRIOS"),
                        QStringLiteral("A SOMA DESTE CAMPO ESTA DIFERENTE DO VALOR DECLARADO NO CAMPO 17 DO REGISTRO 612."),
                        dm.CacheVALOR, liquidado, solucao(QStringLiteral("<> \"00\"")));
        dm.ESCREVE_OFICIO(1, dm.CacheVALOR, QString());
    };
    return e;
}

} // namespace legacy
