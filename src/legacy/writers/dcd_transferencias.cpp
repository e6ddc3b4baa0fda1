// EF 607: reversals and financial transfers between accounts and entities.
#include "dcd_escritores.h"
#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"
#include "funcoes_shell.h"

namespace legacy {

using namespace fmt;
using engine::RowReader;

// Sets *tipo on both paths, so the pointer must not be null. A cheque above zero takes precedence:
// type 1, and the document is the cheque with the result of CalculaC3 appended. Otherwise it is
// type 2 and the entry number stands alone. Both are zero-filled to 20 places, so entry 123
// becomes seventeen zeros and 123.
QString dcd::documentoBancario(const QString &cheque, const QString &lancamento, QString *tipo)
{
    if (fmt::chequeAcimaDeZero(cheque)) {
        *tipo = QStringLiteral("1");
        return shell::ZeroEsquerda(20, cheque + shell::CalculaC3(cheque));
    }
    *tipo = QStringLiteral("2");
    return shell::ZeroEsquerda(20, lancamento);
}

Escritor dcd::EF_607()
{
    Escritor e = declara("607", "EF.DCD", "ESTORNOS E TRANSFERÊNCIAS FINANCEIRAS", {"PR", "CA", "UG"}, {"-", "-", "E", "-"});
    // Both halves are built from one text so that their columns line up for the UNION. The inner
    // joins drop a transfer when either account is missing from DESCON, and the entity is judged
    // by the origin account alone. UNION ALL keeps equal rows from the two tables, which a plain
    // UNION would merge.
    e.consulta = [](const ValoresExecucao &v) {
        // The day of a transfer, not its instant: one entered during the
        // month's last day belongs to the month.
        const QString parte = QStringLiteral(
            "SELECT %1 AS LANC, CAST(T.DTLAN AS DATE) AS DATA, 'T' AS TIPO, CO.BANCO AS BANCO_ORIG,\n"
            "  CO.AGENCIA AS AGENCIA_ORIG, CO.CONTAC AS CONTA_ORIG, %2 AS CHEQUE, CD.BANCO AS BANCO_DEST,\n"
            "  CD.AGENCIA AS AGENCIA_DEST, CD.CONTAC AS CONTA_DEST, T.VALOR, %3 AS HISTO\n"
            "FROM %4 T\n"
            "INNER JOIN DESCON CO ON CO.CONTA = T.CONTAORIGEM\n"
            "INNER JOIN DESCON CD ON CD.CONTA = T.CONTADESTINO\n"
            "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = CO.EMPRESA\n"
            "WHERE CAST(T.DTLAN AS DATE) BETWEEN %5 AND %6 AND Z.EMPRESA IN (%7) AND (CO.BANCO <> '000')\n");
        // The markers appear once in each half, so the entity list is bound twice in sequence:
        // entities A and B are bound as A, B, A, B. Another half would need another copy of the
        // list.
        const QString marcas = v.marcadoresEntidades();
        return Consulta{
            parte.arg("T.NTRANSF", "T.CHEQN", "T.NOME", "TRANSFERENCIA", v.diaInicialSql(), v.diaFinalSql(), marcas)
                + QStringLiteral("UNION ALL\n")
                + parte.arg("T.TRANSFENTIDADE", "T.CHEQUE", "T.HISTO", "TRANSFENTIDADE", v.diaInicialSql(), v.diaFinalSql(), marcas)
                + QStringLiteral("ORDER BY 2, 1"),
            v.entidadesParaLigar() + v.entidadesParaLigar()};
    };
    // Shared by the document and type fields, so both follow the same cheque test and cannot
    // disagree within a row.
    const auto documento = [](RowReader &r, QString *tipo) {
        return documentoBancario(texto(r, "CHEQUE").trimmed(), texto(r, "LANC"), tipo);
    };
    e.campos = QList<CampoEscritor>{Registro(e.codigo), Municipio()} + QList<CampoEscritor>{
        Data("DtEstornTransf", "DATA"),
        // The number of the transfer within its day.
        campo("NumEstornTransf", [](RowReader &r, TDM_GerarArquivos &dm) {
            // Only the day is passed, so the number follows the order of the rows. The query's
            // ORDER BY 2, 1 keeps the transfers of one day together, in entry order.
            return QString::number(dm.NumeroNoDia(data(r.value(QStringLiteral("DATA")))));
        }),
        T("TipoRegFinan", "TIPO", 1),
        ZT("NumBancoOrig", "BANCO_ORIG", 4, 4),
        DZT("NumAgenciaOrig", "AGENCIA_ORIG", 6, 6),
        campo("NumDocBancarioOrig", [documento](RowReader &r, const ValoresExecucao &) {
            QString tipo;
            return shell::CAMPOTEXTO(documento(r, &tipo), 20);
        }),
        ZT("NumBancoDest", "BANCO_DEST", 4, 4),
        DZT("NumAgenciaDest", "AGENCIA_DEST", 6, 6),
        V("ValOper", "VALOR"),
        T("DescrMotivEstorn", "HISTO", 255),
        campo("TipoDocBancarioOrig", [documento](RowReader &r, const ValoresExecucao &) {
            // Here the returned document is dropped and only the type set through the pointer is
            // kept.
            QString tipo;
            documento(r, &tipo);
            return tipo;
        }),
        campo("DtRefDoc", [](RowReader &, const ValoresExecucao &v) { return v.DataDOC; }),
    };
    e.checar = tamanhosMinimos({{14, "DESCRIÇÃO DO MOTIVO P/ O ESTORNO OU TRANSFERENCIA FINANCEIRA", "HISTO"}});
    return e;
}

} // namespace legacy
