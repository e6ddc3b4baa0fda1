/*
 * Describes the payroll layouts as data, with no reading or writing of files or tables.
 * tabelasFolha() passes blank-separated column names to tabela(), which asks tipoDe() to type each
 * name, so a column has the same type in whatever layout it appears. Order carries meaning: the
 * columns follow the fields of the line, and the exercise field is set by a table's index in the
 * list. The finished list is built once and shared by reference.
 */
#include "tabelas_folha.h"

namespace payroll {

namespace {

// The first match wins, with exact names tested before the "DT" prefix. DTREFEDOCU also begins
// with "DT" and would become Numero if its own test did not come first. "DTPOSSE" reaches the
// prefix test and is Numero; "NOMEMAE" matches nothing and is Texto.
TipoCampo tipoDe(const QString &coluna)
{
    static const QStringList valores{"TTPROVORCA", "TTDEDUCOES", "TTPROVEXTR", "VAL_BCALC_RPPS", "VAL_CONSIG_RPPS",
                                     "VAL_PATRON_RPPS", "PER_BENEF_RPPS", "PER_PATRON_RPPS", "VAL_TETO_REMUN",
                                     "VLITEMREMU"};
    static const QStringList numeros{"DATAAMPARO", "CARHORSEMA", "NUDEPENDEN", "CDITEMREMU", "CARGA_HORARIA"};
    if (coluna == QLatin1String("DTREFEDOCU"))
        return TipoCampo::Referencia;
    if (coluna == QLatin1String("ENDEREAGEN"))
        return TipoCampo::Bruto;
    if (valores.contains(coluna))
        return TipoCampo::Valor;
    // Dates ("yyyymmdd"), the exercise ("yyyy00") and the competence ("yyyymm")
    // are numbers the legacy writers print as stored.
    if (coluna.startsWith(QLatin1String("DT")) || numeros.contains(coluna))
        return TipoCampo::Numero;
    return TipoCampo::Texto;
}

// The number gives two names: "951" makes "SIM951" and "PK_SIM951". Only the caption is read as
// UTF-8, because it has accents; the other arguments are plain ASCII.
TabelaFolha tabela(const char *prefixo, const char *numero, const char *legenda, const char *colunas)
{
    TabelaFolha t;
    t.prefixo = QString::fromLatin1(prefixo);
    t.tabela = QStringLiteral("SIM") + QString::fromLatin1(numero);
    t.chave = QStringLiteral("PK_") + t.tabela;
    t.legenda = QString::fromUtf8(legenda);
    for (const QString &nome : QString::fromLatin1(colunas).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        t.colunas << ColunaFolha{nome, tipoDe(nome)};
    return t;
}

} // namespace

QString TabelaFolha::nomeArquivo(const QString &ano, const QString &mes) const
{
    // The parts are joined without padding, so the month must come with two digits: "1" would give
    // "FP20231.CPF".
    return prefixo + ano + mes + QStringLiteral(".CPF");
}

const QList<TabelaFolha> &tabelasFolha()
{
    // The lambda runs at the first call only, and C++ makes that first run thread-safe.
    static const QList<TabelaFolha> tabelas = [] {
        // The blank at the end keeps NUEXPENOME apart from the first name a layout appends;
        // without it the two would become one column.
        const char *cabecalhoAgente = "TPDOCUMENT CDTCMCE DTVERORCA CDORGAO CDUNIDADE CDCPFAGENT FRMINGRESS TIPOVINCUL NUEXPENOME ";
        const char *itens = "TPDOCUMENT CDTCMCE CDITEMREMU TPITEMREMU DEITEMREMU TIPOAMPARO NUMEAMPARO DATAAMPARO DTPBAMPARO "
                            "NUDECRETO DTDECRETO DTPBDECRET CLASSIITEM DTREFEDOCU";
        QList<TabelaFolha> t;
        // The joined QByteArray is a temporary that lives until the end of this statement, long
        // enough for tabela() to copy the names.
        t << tabela("AP", "951", "Agentes Públicos Municipais  (951)",
                    (QByteArray(cabecalhoAgente)
                     + "TPEXPENOME DTEXPENOME TIPOAMPARO NUMEAMPARO DATAAMPARO DTPBAMPARO DTPOSSE MATRMUNICI SITUAFUNCI "
                       "REGIMEJURI REGIMEPREV CODCBO CDCARGAGEN CARHORSEMA TPPISPASEP CDPISPASEP NUIDENTAGE SGORGEXAGE "
                       "TITELEIAGE STCIVILAGE GRINSTRAGE SEXOAGENTE NOMEAGENTE NOMEMAE NOMEPAI ENDEREAGEN FONEAGENTE "
                       "DTNASCAGEN NUDEPENDEN DTREFEDOCU NOMECARG")
                        .constData());
        t << tabela("DS", "952", "Desligamento de Agentes Públicos (952)",
                    (QByteArray(cabecalhoAgente)
                     + "NUEXPEDESL TPDESLIGA TPEXPEDESL DTEXPEDESL DTPBEXDESL CDCPFPENSI NOMEPENSIO ENDEREPENS FONEPENSIO "
                       "DTREFEDOCU")
                        .constData());
        t << tabela("RA", "953", "Reingressos de Agentes Públicos (953)",
                    (QByteArray(cabecalhoAgente)
                     + "NUEXPEDESL NUEXPEREIN TPREINGRES TPEXPEREIN DTEXPEREIN DTPBEXREIN TIPOAMPARO NUMEAMPARO DATAAMPARO "
                       "DTPBAMPARO DTREFEDOCU")
                        .constData());
        t << tabela("IR", "954", "Itens Remuneratórios (954)", itens);
        t << tabela("ER", "955", "Extinção de Itens Remuneratórios (955)", itens);
        t << tabela("CR", "956", "Concessão de Itens Remuneratórios a Agentes Públicos (956)",
                    (QByteArray(cabecalhoAgente) + "CDITEMREMU NUEXPECONS TPEXPECONS DTEXPECONS DTPBEXCONS DTREFEDOCU")
                        .constData());
        t << tabela("SR", "957", "Suspensão de Itens Remuneratórios de Agentes Públicos (957)",
                    (QByteArray(cabecalhoAgente) + "CDITEMREMU NUEXPESUSP TPEXPESUSP DTEXPESUSP DTPBEXSUSP DTREFEDOCU")
                        .constData());
        t << tabela("FP", "958", "Folhas de Pagamento (958)",
                    "TPDOCUMENT CDTCMCE DTVERORCA CDORGAO CDUNIDADE DTCOMPFPAG TPFOPAGAME DTEMISFPAG DTREFEDOCU "
                    "TTPROVORCA TTDEDUCOES TTPROVEXTR VAL_BCALC_RPPS VAL_CONSIG_RPPS VAL_PATRON_RPPS PER_BENEF_RPPS "
                    "PER_PATRON_RPPS VAL_TETO_REMUN");
        t << tabela("AF", "959", "Agentes Públicos da Folha (959)",
                    "TPDOCUMENT CDTCMCE DTVERORCA CDORGAO CDUNIDADE DTCOMPFPAG TPFOPAGAME DTEMISFPAG CDCPFAGENT "
                    "FRMINGRESS TIPOVINCUL NUEXPENOME CDITEMREMU VLITEMREMU CLASSIITEM DTREFEDOCU CARGA_HORARIA");
        // The court's layout of items and their extinction has the exercise as
        // its third field; the payroll system's own files leave it out.
        t[3].campoExercicio = 2;
        // Indices 3 and 4 are IR and ER, so a layout inserted before them would shift both. The
        // value counts from 0, so 2 is the third field; with it a line has 15 fields for the
        // table's 14 columns.
        t[4].campoExercicio = 2;
        return t;
    }();
    return tabelas;
}

} // namespace payroll
