#pragma once

// A month whose payroll liquidations take long to read, for the tests that
// stop the comparison's read while its query runs.

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace leitura_longa {

/// Gives every payroll liquidation `vezes` more instalments of a cent and
/// lists every payroll category `vezes` times over (the read's joins multiply
/// the two): with a thousand, millions of joined rows and a read of many
/// seconds.
inline bool tornar(QSqlDatabase db, int vezes = 1000)
{
    QSqlQuery q(db);
    // DISTINCT sorts the liquidations before the loop adds to their table.
    return q.exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER; DECLARE N INTEGER = 0; DECLARE PKEMP INTEGER; "
        "DECLARE DATAE DATE; DECLARE CATEC VARCHAR(12); DECLARE TIPO_FOLHA VARCHAR(2); BEGIN "
        "FOR SELECT DISTINCT V.PKEMP, V.DATAE, V.TCMCE_TIPOFOLHA FROM VIEWLIQ_BASE V "
        "JOIN DESPES D ON D.PKEMP = V.PKEMP JOIN TCMCE_FOLHA F ON F.CATEC = D.CATEC WHERE V.VADEM > 0 "
        "INTO :PKEMP, :DATAE, :TIPO_FOLHA DO BEGIN I = 0; WHILE (I < %1) DO BEGIN "
        "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
        "VALUES (9000000 + :N, :PKEMP, 100000 + :I, :DATAE, 0.01, :TIPO_FOLHA); I = I + 1; N = N + 1; END END "
        "FOR SELECT DISTINCT CATEC, TIPO_FOLHA FROM TCMCE_FOLHA INTO :CATEC, :TIPO_FOLHA DO BEGIN "
        "I = 0; WHILE (I < %1) DO BEGIN INSERT INTO TCMCE_FOLHA (CATEC, TIPO, TIPO_FOLHA) "
        "VALUES (:CATEC, ASCII_CHAR(97 + :I / 75) || ASCII_CHAR(48 + MOD(:I, 75)), :TIPO_FOLHA); "
        "I = I + 1; END END END")
                      .arg(vezes));
}

/// The month as it was.
inline bool desfazer(QSqlDatabase db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("DELETE FROM VIEWLIQ_BASE WHERE PK_VIEWLIQ >= 9000000"))
        && q.exec(QStringLiteral("DELETE FROM TCMCE_FOLHA WHERE CHAR_LENGTH(TIPO) = 2 AND TIPO >= 'a'"));
}

/// Waits, at most `limiteMs`, until the read's query runs on the database
/// (seen from `monitor`, another connection).
inline bool emCurso(QSqlDatabase monitor, int limiteMs)
{
    const QDeadlineTimer prazo(limiteMs);
    for (;;) {
        {
            QSqlQuery q(monitor);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 "
                                      "AND MON$SQL_TEXT LIKE 'SELECT D.CATEC, Z.CODIGO_ORG%'"))
                && q.next() && q.value(0).toInt() > 0)
                return true;
        }
        if (prazo.hasExpired())
            return false;
        QTest::qWait(20);
    }
}

} // namespace leitura_longa
