#pragma once

#include "linha.h"
#include "record_type.h"
#include "row_loop.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class ChavesDasLinhas;
class RowReader;

/// Progress notice: group, code and number (e.g. "GE101"), title, status letter.
using FuncProgress = std::function<void(const QString &grupo, const QString &codigo, const QString &descricao,
                                        const QString &status)>;
/// Finding: group, code and number, column (1-based, 0 for a whole line),
/// message, line data.
using FuncError = std::function<void(const QString &grupo, const QString &codigo, int coluna, const QString &descricao,
                                     const QString &dadosLinha)>;

/// Text of the warning for a file of an earlier run left in the folder.
QString avisoArquivoAnterior(const QString &fileName);

/// The record file of one SIM record type for one month: runs the record's
/// query, builds and validates the lines, rejects duplicate keys, compares
/// with the rows already sent and writes the file.
class TArquivo {
public:
    TArquivo(const RecordType &type, const RunParams &params);

    const RecordType &type() const { return *m_type; }
    QString TipoDoc() const { return m_type->numero; }
    QString MuniCod() const { return m_params.muniCod; }
    QString ExercOrc() const { return m_params.exercOrc; }
    QString Sufixo() const { return m_type->codigo; }
    QString Prefixo() const { return m_type->grupo; }
    QString Titulo() const { return m_type->titulo; }
    const RunParams &params() const { return m_params; }

    void setFuncProgress(FuncProgress fn) { m_funcProgress = std::move(fn); }
    void setFuncError(FuncError fn) { m_funcError = std::move(fn); }
    void setTipobalancete(const QString &tipo) { m_params.tipoBalancete = tipo; }
    /// A record asked to stop keeps no lines and writes no file.
    void setPedidoParada(PedidoParada fn) { m_pedidoParada = std::move(fn); }

    /// The query of this record for the run; empty when it has none.
    QString GerarSQL() const;
    /// Builds and checks the lines on `db` (the generation thread's connection).
    void Gerar(QSqlDatabase db);
    /// Writes the record file into the folder; nothing when there are no
    /// lines. A failure is a finding and gives false; the folder's earlier
    /// file of that name is then left as it was. When no file is written and
    /// the folder holds one of an earlier run, a warning names it.
    bool Exportar(const QString &path);
    /// Whether the last Exportar put a file under the final name.
    bool gravou() const { return m_gravou; }
    /// Whether a stop request ended the record before its end.
    bool interrompido() const { return m_interrompido; }
    /// Whether the record's query failed: its lines, if any, are not the
    /// month's, and nothing may be compared with them.
    bool leituraFalhou() const { return m_leituraFalhou; }
    /// The engine's text when the connection was lost during the record
    /// (the record then has no lines and no finding); empty otherwise.
    const QString &conexaoPerdida() const { return m_conexaoPerdida; }
    /// File name, e.g. GE202301.BAS.
    QString GetFileName() const;
    /// Sum of a decimal column over the lines (0 for any other column).
    double SomarColuna(const QString &coluna) const;

    const std::vector<TLinha> &Linhas() const { return m_linhas; }
    int QuantErros() const { return m_quantErros; }
    int QuantAdvert() const { return m_quantAdvert; }
    /// Last status sent: "I", "0", "E", "A" or "S" (empty before Gerar).
    QString status() const { return m_status; }

    // Column functions: one column of the current row as a field text.
    QString SQLString(RowReader &row, const QString &column, int width = 0, QChar fill = QLatin1Char(' ')) const;
    QString SQLStringLimpo(RowReader &row, const QString &column, const QString &allowed, int width = 0,
                           QChar fill = QLatin1Char(' ')) const;
    QString SQLNumber(RowReader &row, const QString &column, int width = 0) const;
    QString SQLNumberDireita(RowReader &row, const QString &column, int width = 0) const;
    QString SQLDouble(RowReader &row, const QString &column, int decimals) const;
    QString SQLDateTime(RowReader &row, const QString &column, int width) const;
    QString SQLHours(RowReader &row, const QString &column) const;
    QString SQLCheque(RowReader &row, const QString &column, const QString &typeColumn, int width = 0) const;
    QString GetRefDoc() const;
    QString GetMes() const;
    QString GetAno() const;
    QString GetExercOrc() const;
    QString GetNumRow(int width) const;
    QString GetCountInSame(RowReader &row, const QString &column, int width);

private:
    void progress(const QString &status);
    void finding(int coluna, const QString &descricao, const QString &dadosLinha, bool error = true);
    /// Each field's columns in the query's row (-1: none), found once per query.
    struct ColunasDoCampo {
        int coluna = -1;
        int extra = -1; ///< the type column of a cheque
    };
    std::vector<ColunasDoCampo> colunasDosCampos(const QSqlRecord &nomes) const;
    /// Sets the fields whose value is the run's, the same on every row.
    void fixarValoresDaExecucao(ValoresLinha &linha) const;
    /// Sets every other field from the row.
    void Append(RowReader &row, ValoresLinha &linha, const std::vector<ColunasDoCampo> &colunas);
    /// GetCountInSame of a value already read, into `v`.
    void contarIguais(QStringView valor, int width, QString &v);
    /// Reports the findings the line's export gave, with the line's data.
    void ValidarLinha(const QList<std::pair<int, QString>> &achados, const TLinha &linha);
    /// Reports the lines repeated within the record.
    void ValidarPadroes(const ChavesDasLinhas &chaves);
    /// Keys (upper case) of the rows already sent, or why they could not be
    /// read. A missing table is no failure: nothing has been sent yet.
    struct Enviados {
        QSet<QByteArray> chaves;
        QString falha;
    };
    void ValidarDadosJaEnviados(Enviados enviados, const ChavesDasLinhas &chaves);
    /// Whether the engine's text tells of a connection gone; it is then
    /// kept as the cause and the record keeps no lines.
    bool perdeuConexao(const QString &textoDoBanco);
    Enviados BuscarDadosEnviados(QSqlDatabase db) const;
    /// Exported positions of the fields whose key compares a line with the
    /// rows sent before (a monthly record's includes the reference month).
    QList<int> camposDaChaveEnviada() const;
    bool pararAgora() const { return m_pedidoParada && m_pedidoParada(); }
    /// The warning about an earlier file of this record's name, when the
    /// folder holds one.
    void avisarArquivoAnterior(const QString &path);
    QString codigoNumero() const { return m_type->codigo + m_type->numero; }
    /// The run's value of a base field (TipoDoc, MuniCod, ExercOrc).
    QString valorDaExecucao(const QString &campoBase) const;

    const RecordType *m_type;
    RunParams m_params;
    bool m_leituraFalhou = false;
    FuncProgress m_funcProgress;
    FuncError m_funcError;
    PedidoParada m_pedidoParada;
    std::vector<TLinha> m_linhas;
    int m_quantErros = 0;
    int m_quantAdvert = 0;
    int m_recNo = 0;
    QString m_sameValue;
    int m_countSame = 0;
    QString m_guarda; ///< a row's value that is no text, as text, while its field is made
    QString m_status;
    bool m_gravou = false;
    bool m_interrompido = false;
    QString m_conexaoPerdida;
};

} // namespace engine
