/*
 * Turns a run's period and entities into the texts, dates and bound values that queries use.
 * mudarMes has to fix the period first: the day accessors only read back the quoted SDtIni and
 * SDtFim it stores, converting them on each call. The entity methods walk entidades in list order,
 * so placeholders and bound values agree in number and position.
 */
#include "valores_execucao.h"

#include "funcoes_tce.h"
#include "sql_pieces.h"

#include <QStringList>

namespace legacy {

QString ValoresExecucao::FILTRO_EMPRESAS() const
{
    // An empty list gives empty text here, without the NULL that marcadoresEntidades falls back
    // on.
    QStringList out;
    for (int e : entidades)
        out << QString::number(e);
    return out.join(QLatin1Char(','));
}

QString ValoresExecucao::marcadoresEntidades() const
{
    QStringList out;
    for (qsizetype i = 0; i < entidades.size(); ++i)
        out << QStringLiteral("?");
    // "IN ()" is a syntax error: an empty list matches nothing instead.
    return out.isEmpty() ? QStringLiteral("NULL") : out.join(QStringLiteral(", "));
}

QVariantList ValoresExecucao::entidadesParaLigar() const
{
    QVariantList out;
    for (int e : entidades)
        out << e;
    return out;
}

namespace {

// The period's texts are 'dd.mm.yyyy' with their quotes.
QDate dataDoTexto(QString texto)
{
    return QDate::fromString(texto.remove(QLatin1Char('\'')).trimmed(), QStringLiteral("dd.MM.yyyy"));
}

} // namespace

QDate ValoresExecucao::dataInicial() const { return dataDoTexto(SDtIni); }
QDate ValoresExecucao::dataFinal() const { return dataDoTexto(SDtFim); }
QString ValoresExecucao::diaInicialSql() const { return engine::sql::literalDoDia(QString(SDtIni).remove(QLatin1Char('\'')).trimmed()); }
QString ValoresExecucao::diaFinalSql() const { return engine::sql::literalDoDia(QString(SDtFim).remove(QLatin1Char('\'')).trimmed()); }

bool ValoresExecucao::mudarMes(const QString &mesTexto)
{
    const QString mm = mesTexto.trimmed().left(2);
    bool okMes = false, okAno = false;
    const int mes = mm.toInt(&okMes);
    const int ano = exercicio.toInt(&okAno);
    // The checks come before the first assignment, so a rejected month or exercise leaves the
    // previous period whole.
    if (!okMes || mm.size() != 2 || mes < 0 || mes > 12 || !okAno || exercicio.size() != 4)
        return false;
    // Month "00" has no days of its own and borrows January: in 2023 it gives VarMes "01", PREFIXO
    // "202301" and the period 01.01.2023 to 31.01.2023.
    VarMes = mm == QLatin1String("00") ? QStringLiteral("01") : mm;
    const int ultimo = shell::Retorna_ultimo_dia_mes(quint16(VarMes.toInt()), quint16(ano));
    SDtIni = QStringLiteral("'01.%1.%2'").arg(VarMes, exercicio);
    SDtFim = QStringLiteral("'%1.%2.%3'").arg(ultimo, 2, 10, QLatin1Char('0')).arg(VarMes, exercicio);
    PREFIXO = exercicio + VarMes;
    DataREF = exercicio + QStringLiteral("01");
    DataINC = exercicio + QStringLiteral("0101");
    DataDOC = exercicio + VarMes;
    return true;
}

} // namespace legacy
