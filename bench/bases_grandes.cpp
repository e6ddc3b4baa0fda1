/*
 * Builds temporary year databases big enough to time one record type. Each fill function only
 * returns SQL text; the constructor creates the database, saves that text as a script and lets an
 * isql-fb child process run it, so this process never attaches. The scripts use rows the new
 * database must already hold, such as a TABUNIDADE row and DESDIS budget items, and they create
 * tables and insert fixed keys, so each suits one run on a fresh database.
 */
#include "bases_grandes.h"

#include "historico.h"
#include "registry.h"

#include <QFile>
#include <QProcess>
#include <cstdio>

namespace bench {

// The database lives inside dir, so it is deleted with this object unless the caller turns
// auto-removal off.
BaseGrande::BaseGrande(const QString &fill)
{
    QProcess create;
    create.start(QStringLiteral(KALDE_CREATE_DB), {dir.path(), "2023"});
    create.waitForFinished(120000);
    database = dir.path() + "/ARQ2023/VORN2023.FDB";
    QFile script(dir.path() + "/fill.sql");
    script.open(QIODevice::WriteOnly);
    script.write(fill.toUtf8());
    // Closing flushes the buffered text, so isql-fb reads the whole script.
    script.close();
    QProcess isql;
    // The UTF8 character set matches toUtf8() above; the NE 601 texts hold accented letters.
    isql.start("isql-fb", {"-q", "-ch", "UTF8", "-user", "QTRVORN8", "-i", script.fileName(), database});
    isql.waitForFinished(600000);
    // A failed fill is only reported: the object still exists and database still holds the path.
    if (isql.exitCode() != 0)
        std::fprintf(stderr, "%s\n", isql.readAllStandardError().constData());
}

QString preencherCB106()
{
    // SET TERM makes ^ the terminator, so the semicolons inside a block don't end it early. The
    // single arg() fills both %1 markers, giving both loops the same count. For I = 32 the account
    // is 'B32-X', opened 2023-01-02 with 1000.32 and BALCO '312101'.
    const QString fill = QStringLiteral(
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, DTLAN, SALDOINICIAL, BALCO, RECUR, PODERCC, ORGAOCC, "
        "UNIDADECC, COD_RELACIONAMENTO_TCE, DB) SELECT 'B' || :I || '-X', 1, '001', '1234-5', "
        "DATEADD(MOD(:I, 31) DAY TO DATE '2023-01-01'), 1000 + MOD(:I, 977) / 100.0, "
        "IIF(MOD(:I, 2) = 0, '312101', '311101'), 'Recurso proprio', PODER, ORGAO, UNIDADE, 1, -1 "
        "FROM TABUNIDADE ROWS 1; I = I + 1; END END^\n"
        "SET TERM ; ^\n"
        "CREATE TABLE KALDE_BAS_CB106 (MES_REF VARCHAR(6), TIPODOC VARCHAR(3), MUNICOD VARCHAR(3), "
        "EXERCORC VARCHAR(6), CODORG VARCHAR(2), CODUNIDORC VARCHAR(4), NUMBANCO VARCHAR(4), "
        "NUMAGENCIA VARCHAR(6), NUMCONTA VARCHAR(10), DTREFDOC VARCHAR(6), DTABERTCONTA VARCHAR(8), "
        "SALDOABERT VARCHAR(13), TIPOCONTA VARCHAR(1), FUNCGOV VARCHAR(2), DESCOBJVINC VARCHAR(255));\n"
        "COMMIT;\n"
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO KALDE_BAS_CB106 VALUES ('12', '106', '057', '202300', '01', '01', '0001', "
        "'012345', LPAD(:I, 10, '7'), '202212', '20221201', '1.00', '1', '', ''); I = I + 1; END END^\n"
        "SET TERM ; ^\n"
        "COMMIT;\n").arg(kLinhasCB106);
    return fill;
}

QString preencherNE601()
{
    // Works and creditors go in before the commitments that refer to them. The SELECT inserts one
    // commitment per DESDIS row matched, so the total holds only if each FICHA from 1 to 30 occurs
    // once. For I = 100: creditor 700100, FICHA 11, 2023-04-11, value 200.03, with contract,
    // process and works. The history notes start at '90000000', clear of NEMPG's 700000 range. The
    // table's SQL fills %2 last, so its text is not searched for markers, and TDCDNE601 must be
    // registered because its pointer is dereferenced directly.
    const QString fill = QStringLiteral(
        "INSERT INTO CADOBRA (SEQUENCIAL, DB, DATAINI) VALUES (12, -1, DATE '2023-02-01');\n"
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
        "INSERT INTO DESFOR (PK_DESFOR, CODIF, FK_DESFOR_TIPO, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF) VALUES "
        "(700000 + :I, 700000 + :I, 1 + MOD(:I, 2), IIF(MOD(:I, 2) = 0, '12.345.' || LPAD(MOD(:I, 1000), 3, '0') || '/0001-' "
        "|| LPAD(MOD(:I, 97), 2, '0'), '123.456.' || LPAD(MOD(:I, 1000), 3, '0') || '-' || LPAD(MOD(:I, 97), 2, '0')), "
        "'Fornecedor ' || :I || ' Comercio e Servicos Ltda', 'Rua Projetada ' || :I || ', ' || MOD(:I, 900) || "
        "' - Centro', '(88)3547-' || LPAD(MOD(:I, 10000), 4, '0'), '63578-000', 'Sao Joaquim do Acude Velho', 'CE'); "
        "I = I + 1; END END^\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO DESPES (PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FK_CONTRATOS, FK_CADLICITACAO, FICHA, CODIF, "
        "CODOBRA, DB, DATAE, NEMPG, TPEM, PRODU, VADEM, SATUA, LICIT, CATEC, TCMCE_TIPOFOLHA, SUBEM) "
        "SELECT 700000 + :I, 700000 + :I, D.PK_DESDIS, 700000 + MOD(:I, 2000), IIF(MOD(:I, 10) = 0, 400001, NULL), "
        "IIF(MOD(:I, 10) = 0, 400002, NULL), D.FICHA, 700000 + MOD(:I, 2000), IIF(MOD(:I, 50) = 0, 12, NULL), -1, "
        "DATEADD(MOD(:I, 365) DAY TO DATE '2023-01-01'), 700000 + :I, IIF(MOD(:I, 3) = 0, 'ES', 'OR'), "
        "'Valor que se empenha para atender as despesas da unidade com o fornecimento nº ' || :I || "
        "', conforme requisição e autorização do ordenador de despesas, referente ao exercício de 2023.', "
        "100 + MOD(:I, 9000) + MOD(:I, 97) / 100.0, 50000 - MOD(:I, 40000), IIF(MOD(:I, 4) = 0, 'DISPENSA', "
        "'L' || LPAD(MOD(:I, 50), 4, '0') || '/2023'), D.CATEC, '00', 0 "
        "FROM DESDIS D WHERE D.FICHA = 1 + MOD(:I, 30); I = I + 1; END END^\n"
        "SET TERM ; ^\n"
        "%2;\n"
        "COMMIT;\n"
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO KALDE_DCD_NE601 (MES_REF, TIPODOC, MUNICOD, EXERCORC, CODORG, CODUNIDORC, DTEMISSNOTAEMP, "
        "NUMNOTAEMP, DTREFDOC) VALUES ('01', '601', '057', '202300', '03', '01', '20221215', "
        "'9' || LPAD(:I, 7, '0'), '202301'); I = I + 1; END END^\n"
        "SET TERM ; ^\n"
        "COMMIT;\n")
                             .arg(kLinhasNE601)
                             .arg(engine::ExportarSQLTabela(*engine::recordTypeByClass("TDCDNE601")));
    return fill;
}

} // namespace bench
