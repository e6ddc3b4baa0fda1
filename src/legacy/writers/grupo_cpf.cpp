// Writers of the payroll group: the payroll tables of the month, as the
// payroll import filled them, copied back out in the court's line form.
#include "grupos.h"

#include "catalogo_escritores.h"
#include "cpf_escritores.h"
#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"
#include "funcoes_shell.h"

namespace legacy {

using engine::RowReader;

namespace {

/// One column of a payroll table and how the line writes it: a text field
/// of that width (> 0), the text as stored (Cru) or between quotes (Aspas).
struct Coluna {
    const char *nome;
    int largura;
};
constexpr int Cru = 0;
constexpr int Aspas = -1;

// Turns a column table into the line's fields, in the same order. Each name is passed twice, as
// field name and as source column, and listaColunas relies on the two being equal.
QList<CampoEscritor> camposDe(const QList<Coluna> &colunas)
{
    QList<CampoEscritor> out;
    for (const Coluna &c : colunas) {
        // A positive width is tested first, then Aspas; any other value, Cru included, falls to
        // the last branch. So {"TPDOCUMENT", 3} becomes a text field of 3 and {"DTVERORCA", Cru}
        // is written as stored.
        if (c.largura > 0)
            out << fmt::T(c.nome, c.nome, c.largura);
        else if (c.largura == Aspas)
            out << fmt::AspasGuardado(c.nome, c.nome);
        else
            out << fmt::ComoGuardado(c.nome, c.nome);
    }
    return out;
}

/// The columns of the line, in its order, for the query's select list.
QString listaColunas(const QList<CampoEscritor> &campos, const QString &apelido)
{
    QStringList out;
    // The field name doubles as the column name, with the alias put straight in front: "S." gives
    // S.TPDOCUMENT, S.CDTCMCE and so on, an empty alias the bare names.
    for (const CampoEscritor &c : campos)
        out << apelido + c.nome;
    return out.join(QStringLiteral(", "));
}

/// The month's rows of one table in the order they were imported. The
/// municipality and the month are bound: they come from the user's choices.
std::function<Consulta(const ValoresExecucao &)> doMes(const QString &tabela, const QList<CampoEscritor> &campos,
                                                      std::function<QString(const ValoresExecucao &)> filtro = {})
{
    // The select list is built here, once, and the lambda keeps its own copy. A writer must
    // therefore set its fields before calling doMes, and fields added afterwards would be missing
    // from the query.
    const QString colunas = listaColunas(campos, QString());
    return [tabela, colunas, filtro](const ValoresExecucao &v) {
        // The filter text lands right after the second condition, so it has to begin with its own
        // AND. It cannot carry a ? of its own, because only the municipality and the month are
        // bound, in that order. The table name also forms the sort key: SIM951 is ordered by
        // PK_SIM951.
        return Consulta{QStringLiteral("SELECT %1\nFROM %2\n"
                                       "WHERE CDTCMCE = CAST(? AS VARCHAR(20)) AND DTREFEDOCU = CAST(? AS VARCHAR(20))%3\n"
                                       "ORDER BY PK_%2")
                            .arg(colunas, tabela, filtro ? filtro(v) : QString()),
                        {v.CodMunicipio, v.PREFIXO}};
    };
}

QString texto(RowReader &r, const char *coluna) { return fmt::texto(r, coluna); }

// The nine opening fields shared by records 951, 952, 953, 956 and 957. The columns each writer
// appends start at field 10, so adding or removing one here shifts the field numbers used in their
// checks as well as the layout of all five lines.
const QList<Coluna> kServidor = {
    {"TPDOCUMENT", 3}, {"CDTCMCE", 3}, {"DTVERORCA", Cru}, {"CDORGAO", 2}, {"CDUNIDADE", 2},
    {"CDCPFAGENT", 11}, {"FRMINGRESS", 1}, {"TIPOVINCUL", 1}, {"NUEXPENOME", Aspas},
};

Escritor AP_951()
{
    Escritor e = legacy::doCatalogo("AP_951");
    e.campos = camposDe(kServidor + QList<Coluna>{
        {"TPEXPENOME", 1}, {"DTEXPENOME", Cru}, {"TIPOAMPARO", 1}, {"NUMEAMPARO", 10}, {"DATAAMPARO", Cru},
        {"DTPBAMPARO", Cru}, {"DTPOSSE", Cru}, {"MATRMUNICI", Aspas}, {"SITUAFUNCI", 1}, {"REGIMEJURI", 1},
        {"REGIMEPREV", 1}, {"CODCBO", 6}, {"CDCARGAGEN", 2}, {"CARHORSEMA", Cru}, {"TPPISPASEP", Cru},
        {"CDPISPASEP", 11}, {"NUIDENTAGE", 13}, {"SGORGEXAGE", 10}, {"TITELEIAGE", 15}, {"STCIVILAGE", 1},
        {"GRINSTRAGE", 1}, {"SEXOAGENTE", 1}, {"NOMEAGENTE", 40}, {"NOMEMAE", 40}, {"NOMEPAI", 40},
        {"ENDEREAGEN", Aspas}, {"FONEAGENTE", 11}, {"DTNASCAGEN", Cru}, {"NUDEPENDEN", Cru}, {"DTREFEDOCU", Cru},
        {"NOMECARG", 100},
    });
    e.consulta = doMes(QStringLiteral("SIM951"), e.campos);
    // The numbers are field positions in the line, counted from 1. Nine shared fields come first,
    // then TPEXPENOME is 10 and DATAAMPARO 14, and NOMEAGENTE comes out at 32. They are written by
    // hand, so a column inserted before one of them means renumbering it.
    e.checar = fmt::tamanhosMinimos({
        {14, "DATA DO AMPARO LEGAL DO EXPEDIENTE", "DATAAMPARO"},
        {32, "NOME DO AGENTE PÚBLICO", "NOMEAGENTE"},
        {33, "NOME DA MÃE DO AGENTE PÚBLICO", "NOMEMAE"},
        {35, "ENDEREÇO DO AGENTE PÚBLICO", "ENDEREAGEN"},
    });
    return e;
}

// Only the dismissals of the run's entities: the unit of the row names its
// entity through the unit's court code. That is a condition, not a join: the
// row's organ and unit may be those of units of several powers, and a court
// code may be shared by several entities, and joined each dismissal was
// written once per match.
Escritor DS_952()
{
    Escritor e = legacy::doCatalogo("DS_952");
    e.campos = camposDe(kServidor + QList<Coluna>{
        {"NUEXPEDESL", 10}, {"TPDESLIGA", 1}, {"TPEXPEDESL", 1}, {"DTEXPEDESL", Cru}, {"DTPBEXDESL", Cru},
        {"CDCPFPENSI", 11}, {"NOMEPENSIO", 40}, {"ENDEREPENS", 255}, {"FONEPENSIO", 11}, {"DTREFEDOCU", Cru},
    });
    // The query reads the table under the alias S, so the select list is built with that prefix.
    // This writer assembles its own query because doMes binds just two values and has no room for
    // the entity list.
    const QString colunas = listaColunas(e.campos, QStringLiteral("S."));
    e.consulta = [colunas](const ValoresExecucao &v) {
        // The bound values follow the order of the markers in the text: municipality, month, then
        // the entities for the IN list inside EXISTS. Moving a condition means moving its values
        // too.
        return Consulta{QStringLiteral("SELECT %1\nFROM SIM952 S\n"
                                       "WHERE S.CDTCMCE = CAST(? AS VARCHAR(20)) AND S.DTREFEDOCU = CAST(? AS VARCHAR(20))\n"
                                       "  AND EXISTS (SELECT 1 FROM TABUNIDADE U\n"
                                       "              INNER JOIN TABEMPRESA T ON T.CODAUDESP = U.CODTCE\n"
                                       "              WHERE U.ORGAO = S.CDORGAO AND U.UNIDADE = S.CDUNIDADE\n"
                                       "                AND T.EMPRESA IN (%2))\n"
                                       "ORDER BY S.PK_SIM952")
                            .arg(colunas, v.marcadoresEntidades()),
                        QVariantList{v.CodMunicipio, v.PREFIXO} + v.entidadesParaLigar()};
    };
    // The pensioner's name and address are checked just for rows whose dismissal type is "O" once
    // trimmed; other rows return before the checks, so blank pensioner fields raise nothing there.
    // Fields 16 and 17 are the seventh and eighth columns after the nine shared ones.
    e.checar = [](TDM_GerarArquivos &dm, RowReader &r) {
        if (texto(r, "TPDESLIGA").trimmed() != QLatin1String("O"))
            return;
        dm.VerificaTamMin(16, QStringLiteral("NOME DO PENSIONISTA"), texto(r, "NOMEPENSIO"), QString());
        dm.VerificaTamMin(17, QStringLiteral("ENDEREÇO COMPLETO DO PENSIONISTA"), texto(r, "ENDEREPENS"), QString());
    };
    return e;
}

Escritor RA_953()
{
    Escritor e = legacy::doCatalogo("RA_953");
    // DTREFEDOCU closes this line as it does those of the other writers built on kServidor, except
    // 951, where NOMECARG follows it. It is also the column doMes filters the month by.
    e.campos = camposDe(kServidor + QList<Coluna>{
        {"NUEXPEDESL", 10}, {"NUEXPEREIN", 10}, {"TPREINGRES", 1}, {"TPEXPEREIN", 1}, {"DTEXPEREIN", Cru},
        {"DTPBEXREIN", Cru}, {"TIPOAMPARO", 1}, {"NUMEAMPARO", 10}, {"DATAAMPARO", Cru}, {"DTPBAMPARO", Cru},
        {"DTREFEDOCU", Cru},
    });
    e.consulta = doMes(QStringLiteral("SIM953"), e.campos);
    return e;
}

// The whole line of records 954 and 955, which differ in table and checks but not in layout. The
// field numbers in both checks count from this list: DEITEMREMU is 5, DTPBAMPARO 9 and DTPBDECRET
// 12.
const QList<Coluna> kItem = {
    {"TPDOCUMENT", 3}, {"CDTCMCE", 3}, {"CDITEMREMU", Cru}, {"TPITEMREMU", 1}, {"DEITEMREMU", 150},
    {"TIPOAMPARO", 1}, {"NUMEAMPARO", 10}, {"DATAAMPARO", Cru}, {"DTPBAMPARO", Cru}, {"NUDECRETO", 10},
    {"DTDECRETO", Cru}, {"DTPBDECRET", Cru}, {"CLASSIITEM", 1}, {"DTREFEDOCU", Cru},
};

// The chamber reports only its own pay items, whose codes begin with 2.
QString itensDoResponsavel(const ValoresExecucao &v)
{
    // The fragment opens with a line break and AND because doMes glues it to the end of its WHERE.
    // For "CA" an item coded 2010 stays and one coded 1010 drops out; for other responsibles the
    // empty string leaves the month's rows unfiltered. Records 956, 957 and 959 also carry
    // CDITEMREMU but do not pass through this filter.
    return v.responsavel == QLatin1String("CA") ? QStringLiteral("\n  AND SUBSTRING(CDITEMREMU FROM 1 FOR 1) = '2'")
                                                : QString();
}

Escritor IR_954()
{
    Escritor e = legacy::doCatalogo("IR_954");
    e.campos = camposDe(kItem);
    e.consulta = doMes(QStringLiteral("SIM954"), e.campos, itensDoResponsavel);
    e.checar = [](TDM_GerarArquivos &dm, RowReader &r) {
        const QString item = QStringLiteral("Cód do Item: ") + texto(r, "CDITEMREMU");
        const QString solucao =
            QStringLiteral("Verifique os dados de Importação da Folha de Pagamento Referente a este Item Remuneratório.");
        // Emptiness is judged on what OnlyDigit returns, while the error receives the text as
        // stored. The two tests are independent, so one row can raise both errors, each naming the
        // item's code.
        if (shell::OnlyDigit(texto(r, "DTPBAMPARO")).isEmpty())
            fmt::erro(dm, 9, item, QStringLiteral("Data de Amparo Vazia."), texto(r, "DTPBAMPARO"), solucao);
        if (shell::OnlyDigit(texto(r, "DTPBDECRET")).isEmpty())
            fmt::erro(dm, 12, item, QStringLiteral("Data de Publicação do Decreto Vazia."), texto(r, "DTPBDECRET"), solucao);
    };
    return e;
}

Escritor ER_955()
{
    Escritor e = legacy::doCatalogo("ER_955");
    e.campos = camposDe(kItem);
    e.consulta = doMes(QStringLiteral("SIM955"), e.campos, itensDoResponsavel);
    // Field 5 is DEITEMREMU's place in kItem; this writer checks the description and not the two
    // dates that 954 checks.
    e.checar = fmt::tamanhosMinimos({{5, "DESCRIÇÃO DO ITEM REMUNERATÓRIO EXTINTO", "DEITEMREMU"}});
    return e;
}

Escritor CR_956()
{
    Escritor e = legacy::doCatalogo("CR_956");
    e.campos = camposDe(kServidor + QList<Coluna>{
        {"CDITEMREMU", Cru}, {"NUEXPECONS", 10}, {"TPEXPECONS", 1}, {"DTEXPECONS", Cru}, {"DTPBEXCONS", Cru},
        {"DTREFEDOCU", Cru},
    });
    e.consulta = doMes(QStringLiteral("SIM956"), e.campos);
    // Two independent tests, so a row may raise both errors, each identified by the agent's CPF.
    // Nine shared fields plus CDITEMREMU put NUEXPECONS at 11 and DTPBEXCONS at 14.
    e.checar = [](TDM_GerarArquivos &dm, RowReader &r) {
        const QString agente = QStringLiteral("CPF do Agente Publ.: ") + texto(r, "CDCPFAGENT");
        const QString solucao =
            QStringLiteral("Verifique os dados de Importação da Folha de Pagamento Referente a este Agente.");
        if (shell::OnlyDigit(texto(r, "NUEXPECONS")).isEmpty())
            fmt::erro(dm, 11, agente, QStringLiteral("Numero do Expediente da Concessão não foi Informado."),
                 texto(r, "NUEXPECONS"), solucao);
        if (shell::OnlyDigit(texto(r, "DTPBEXCONS")).isEmpty())
            fmt::erro(dm, 14, agente, QStringLiteral("Data da Publicação do Expediente Vazia."), texto(r, "DTPBEXCONS"),
                 solucao);
    };
    return e;
}

Escritor SR_957()
{
    Escritor e = legacy::doCatalogo("SR_957");
    e.campos = camposDe(kServidor + QList<Coluna>{
        {"CDITEMREMU", Cru}, {"NUEXPESUSP", 10}, {"TPEXPESUSP", 1}, {"DTEXPESUSP", Cru}, {"DTPBEXSUSP", Cru},
        {"DTREFEDOCU", Cru},
    });
    e.consulta = doMes(QStringLiteral("SIM957"), e.campos);
    return e;
}

Escritor AF_959()
{
    Escritor e = legacy::doCatalogo("AF_959");
    // This list is spelled out because kServidor does not fit: three payroll columns stand between
    // the unit and the agent's CPF, and NUEXPENOME is a text field of 10 here instead of quoted
    // text.
    e.campos = camposDe({
        {"TPDOCUMENT", 3}, {"CDTCMCE", 3}, {"DTVERORCA", Cru}, {"CDORGAO", 2}, {"CDUNIDADE", 2},
        {"DTCOMPFPAG", Cru}, {"TPFOPAGAME", 2}, {"DTEMISFPAG", Cru}, {"CDCPFAGENT", 11}, {"FRMINGRESS", 1},
        {"TIPOVINCUL", 1}, {"NUEXPENOME", 10}, {"CDITEMREMU", Cru}, {"VLITEMREMU", Cru}, {"CLASSIITEM", 1},
        {"DTREFEDOCU", Cru}, {"CARGA_HORARIA", Cru},
    });
    e.consulta = doMes(QStringLiteral("SIM959"), e.campos);
    // Answers true whatever the run's choices, so the record is marked mandatory for every
    // responsible and month; solucaoObrigatorio supplies the advice text that goes with it.
    e.obrigatorio = [](const ValoresExecucao &) { return true; };
    e.solucaoObrigatorio = cpf::kSolucaoImportacao;
    return e;
}

} // namespace

QList<CampoEscritor> cpf::camposFolha()
{
    // The first eight columns, up to DTEMISFPAG, repeat those of AF_959 with the same widths, so a
    // change to that common part has to be made in both lists.
    return camposDe({
        {"TPDOCUMENT", 3}, {"CDTCMCE", 3}, {"DTVERORCA", Cru}, {"CDORGAO", 2}, {"CDUNIDADE", 2},
        {"DTCOMPFPAG", Cru}, {"TPFOPAGAME", 2}, {"DTEMISFPAG", Cru}, {"DTREFEDOCU", Cru}, {"TTPROVORCA", Cru},
        {"TTDEDUCOES", Cru}, {"TTPROVEXTR", Cru}, {"VAL_BCALC_RPPS", Cru}, {"VAL_CONSIG_RPPS", Cru},
        {"VAL_PATRON_RPPS", Cru}, {"PER_BENEF_RPPS", Cru}, {"PER_PATRON_RPPS", Cru}, {"VAL_TETO_REMUN", Cru},
    });
}

std::function<Consulta(const ValoresExecucao &)> cpf::consultaDoMes(const QString &tabela,
                                                                   const QList<CampoEscritor> &campos)
{
    // Gives code outside the unnamed namespace access to doMes, without a filter. The same rule
    // holds: the fields must be complete when this is called, and the table needs a PK_ column
    // bearing its name.
    return doMes(tabela, campos);
}

// Writers of payroll.
QList<Escritor> escritoresCPF()
{
    // Listed by record number, 951 to 959; a writer left out of this list is not returned to the
    // caller.
    return {AP_951(), DS_952(), RA_953(), IR_954(), ER_955(), CR_956(), SR_957(), cpf::FP_958(), AF_959()};
}

} // namespace legacy
