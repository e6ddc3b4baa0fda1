#pragma once

#include "centavos.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace payroll {

/// A month's payroll liquidations, summed per commitment and liquidation date.
struct LiquidacaoFolha {
    QString catec;
    QString tipo;       ///< payroll type of the commitment ("00" when none)
    QString codigoOrg;  ///< empty when the entity has none
    int empresa = 0;
    QDate datae;        ///< commitment date
    int nempg = 0;      ///< commitment number
    QDate dtliq;
    int ano = 0;
    int mes = 0;
    QString numsub = QStringLiteral("000");
    Centavos vadem = 0;
};

/// One line of the payroll system's FP file.
struct LinhaArquivoFolha {
    QString arq;
    QString mun;
    QString orgao;
    QString unid;
    QString ref;   ///< "mm/yyyy"
    QString tipo;
    QDate data;
    Centavos valor = 0;
};

struct PeriodoFolha {
    QDate inicio;
    QDate fim;
};

/// The month's liquidation dates: the 1st (the 2nd in January, as the office
/// has always compared it: the 1st of January holds the year's opening
/// entries) to the last day of the month.
PeriodoFolha periodoFolha(int ano, int mes);

/// Payroll liquidations of the period: those whose category and payroll type
/// are listed in TCMCE_FOLHA, budgetary, with a positive value, read in a
/// snapshot transaction of its own. Throws shell::SqlError when the database
/// refuses the query or a row, shell::DatabaseError when `db` already has a
/// transaction open.
QList<LiquidacaoFolha> lerLiquidacoesFolha(QSqlDatabase db, const PeriodoFolha &periodo);

/// Reads an FP file line by line as the import reads it (`lerLinhaFolha`,
/// any month), fields 0, 1, 3, 4, 5, 6, 7 and 9. False with `erro` (naming
/// the file, the line and the field) for a line the import would refuse or
/// whose date or amount does not convert; `linhas` is then left empty.
/// `aviso` gets what the import would warn of (fields past the record left
/// out), in its words; empty when nothing.
bool lerArquivoFolha(const QString &caminho, QList<LinhaArquivoFolha> *linhas, QString *erro, QString *aviso = nullptr);

Centavos totalLiquidacoes(const QList<LiquidacaoFolha> &lista);
Centavos totalArquivo(const QList<LinhaArquivoFolha> &lista);

enum class Veredito {
    Nenhum,      ///< either list is empty: no verdict
    Conferem,    ///< "Os Valores Conferem"
    NaoConferem, ///< "Valores não Conferem - ..."
};
Veredito compararTotais(const QList<LiquidacaoFolha> &liquidacoes, const QList<LinhaArquivoFolha> &arquivo);
QString textoVeredito(Veredito v);

/// Where "Copiar Arquivo" puts a file: the export root `caminho` (key CAMINHO
/// of TCMCEPARAM.ini) / the month's two digits / the file's name. Empty, with
/// `erro`, when the root is missing or not absolute or the month is not "01"-"12".
QString destinoCopia(const QString &caminho, const QString &mes, const QString &origem, QString *erro);

} // namespace payroll
