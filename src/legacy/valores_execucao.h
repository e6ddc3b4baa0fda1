#pragma once

#include "colunas_opcionais.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

namespace legacy {

/// The values of one legacy run that the writers read. Texts pasted into
/// queries are formatted here from typed data; entity codes and the
/// municipality code are digits only (checked before a run starts).
struct ValoresExecucao {
    QString exercicio;        ///< "2023"
    QString VarMes;           ///< "01".."12" (the budget reference uses "01")
    QString SDtIni, SDtFim;   ///< "'01.01.2023'", "'31.01.2023'"
    QString PREFIXO;          ///< year + month, "202301"
    QString DataREF, DataINC, DataDOC;
    QString Lote;
    QString CodOrgaoTCE, CodUnidaTCE;
    QString CodMunicipio;     ///< three digits
    QList<int> entidades;     ///< entity codes of the run
    QString VarTipoBal;       ///< "C", "P" or "G"
    QString VarWHERE;         ///< period condition of the PAT writers
    QString responsavel;      ///< "PR", "CA" or "UG"
    QString tipoEnvio = QStringLiteral("X"); ///< first letter of the submission type
    QString pasta;            ///< output folder (no trailing separator needed)
    /// The optional columns the year database has (read by the run's data
    /// module before its first query).
    shell::ColunasOpcionais colunas;

    /// "1,2,5": the entity codes joined by ",".
    QString FILTRO_EMPRESAS() const;
    /// "?, ?, ?": one bound parameter per entity, for an IN list; the values
    /// are entidadesParaLigar().
    QString marcadoresEntidades() const;
    QVariantList entidadesParaLigar() const;

    /// The period's first and last day read back from SDtIni and SDtFim;
    /// invalid when they hold no date.
    QDate dataInicial() const;
    QDate dataFinal() const;
    /// The first and last day as the date literals a query compares dates
    /// with (SDtIni and SDtFim pasted as text are converted again for every
    /// row they meet).
    QString diaInicialSql() const;
    QString diaFinalSql() const;

    /// Fixes the period from the month combo's text ("01 - Janeiro", "00 -
    /// Gerar Orçamento"): VarMes, SDtIni, SDtFim, PREFIXO and the DataXXX
    /// values. False when the text starts with no month "00".."12" or the
    /// exercise is not a year.
    bool mudarMes(const QString &mesTexto);
};

} // namespace legacy
