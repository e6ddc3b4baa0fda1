#pragma once

#include "colunas_opcionais.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace legacy {

/// One budget classification of the budget-expense balance of a month.
struct LinhaBalanceteDespesa {
    QString ORGAO;
    int UNIDADE = 0;
    int EMPRESA = 0;
    QString FUNCAO, SUBFUNCAO, PROGRAMA;
    QString PROJTIP;  ///< first character of the project/activity
    QString PROJATIV; ///< its characters 2 to 4
    QString ACAO, CATEC;
    QString REFERENCIA; ///< "yyyymm"
    QString TIPO = QStringLiteral("C");
    QString GrupoFonte, EspecFonte;
    double VLRORCAMENTO = 0;
    double VLRSUPLEMENTADO_MES = 0, VLRSUPLEMENTADO = 0;
    double VLRANULACAODOTAC_MES = 0, VLRANULACAODOTAC = 0;
    double VLRSUBTRAIDO_MES = 0, VLRSUBTRAIDO = 0;
    double VLRACRESCIMO_MES = 0, VLRACRESCIMO = 0;
    double VLRSALDODOTAC = 0;
    double VLREMPENHO_MES = 0, VLREMPENHO = 0;
    double VLRANULACAOEMP_MES = 0, VLRANULACAOEMP = 0;
    double VLREMPPAGAR = 0;
    double VLRLIQ_MES = 0, VLRLIQ = 0;
    double VLRESTORNOLIQ_MES = 0, VLRESTORNOLIQ = 0;
    double VLRPAGO_MES = 0, VLRPAGO = 0;
    double VLRESTORNOPAG_MES = 0, VLRESTORNOPAG = 0;
};

/// Builds the budget-expense balance that the BD 302 writer reads: one row
/// per classification of the entities' budget items, with the dotation, its
/// changes and the commitments, liquidations and payments of the month and
/// up to its end. Every value is bound; a classification column left empty
/// (NULL) matches the movements whose column is empty too. The sums come
/// from one grouped query per kind of movement over the whole period, so the
/// build grows with the year's movements, not with their product by the
/// number of classifications.
class TBalanceteDespesa {
public:
    /// A query of the build with the values of its "?" markers, in order.
    struct Consulta {
        QString sql;
        QVariantList valores;
    };

    /// Shows a query (with its heading lines) where the run shows its SQL.
    using MostrarSql = std::function<void(const QStringList &linhas)>;
    /// Rows done and rows in all, as the sums of the classifications are read.
    using Progresso = std::function<void(int feitas, int total)>;

    /// The build's queries for the period, in the order it runs them: the
    /// classifications with their dotation, then the sums of the dotation's
    /// changes, of the commitments, of the liquidations and of the payments.
    static QList<Consulta> Consultas(const QDate &inicio, const QDate &fim, const QList<int> &entidades,
                                     const shell::ColunasOpcionais &colunas);

    /// The table for the period, ordered by ORGAO, UNIDADE, EMPRESA,
    /// FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, CATEC. Throws
    /// shell::SqlError when a query fails.
    /// `colunas`: the optional columns of `db`, when the caller has read them
    /// already; read from `db` otherwise.
    static QList<LinhaBalanceteDespesa> GeraQuadro(QSqlDatabase db, const QDate &inicio, const QDate &fim,
                                                   const QList<int> &entidades, const MostrarSql &mostrar = {},
                                                   const Progresso &progresso = {},
                                                   const std::optional<shell::ColunasOpcionais> &colunas = std::nullopt);
};

} // namespace legacy
