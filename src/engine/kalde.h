#pragma once

#include "arquivo.h"
#include "year_database.h"

#include <QMap>
#include <optional>
#include <QThread>
#include <memory>
#include <vector>

namespace engine {

/// One generation run: the run's values, one record file per record type of
/// the registry, the group flags and the output folder. Its thread generates
/// the chosen groups, checks the sums across records and writes the files;
/// afterwards the same object answers for the run's queries.
///
/// Notices reach the receivers through queued signals, in the order sent:
/// inicio, then progresso/erro per record, the cross-record findings, and fim
/// last.
class TKALDE : public QThread {
    Q_OBJECT
public:
    /// Throws shell::AppError for values a run cannot use (an empty or
    /// malformed entity list, a date that is not "dd.mm.yyyy").
    TKALDE(const QString &muniCod, const QString &exercOrc, const QString &entidades, const QString &dataIni,
           const QString &dataFim, QObject *parent = nullptr);
    ~TKALDE() override;

    /// The year database the run opens its own connection to.
    void setDatabase(const shell::YearDatabase &db) { m_database = db; }
    void setGerar(const QString &grupo, bool on) { m_gerar[grupo.toUpper()] = on; }
    bool gerar(const QString &grupo) const { return m_gerar.value(grupo.toUpper(), false); }
    void setPath(const QString &path) { m_path = path; }
    QString path() const { return m_path; }
    const RunParams &params() const { return m_params; }
    /// The engine's text when the run stopped on a lost connection (said in
    /// its findings); empty otherwise.
    const QString &conexaoPerdida() const { return m_causaPerda; }

    /// The record file of a registry position; null until generated.
    TArquivo *arquivo(int index) const { return m_arquivos.at(index).get(); }
    /// The record file of a class name ("TBASGE101"); null when none.
    TArquivo *arquivo(const QString &className) const;

    /// Runs on the calling thread (the thread's run() calls them in order).
    /// Creates or adapts the history tables the run reads (a fresh database
    /// has none), each change committed on its own on `db`. A disk without
    /// the room they take, or a write the database file did not take, ends
    /// the run there, said once.
    void PrepararHistorico(QSqlDatabase db);
    void Gerar(QSqlDatabase db);
    void Validar();
    /// Writes the files of the generated record types; stops before the
    /// next file once a stop was requested.
    void Exportar(const QString &path);

    /// Lets go of a run that may still be going, without waiting for it: it
    /// is asked to stop, sends no further notice and deletes itself once its
    /// thread has ended (at the latest when the application ends, which
    /// then waits for it).
    static void abandonar(std::unique_ptr<TKALDE> run);

    /// Query of one record type for this run (group "BAS", block "GE101",
    /// exact case); empty when none matches.
    QString GetBlocoSQL(const QString &grupo, const QString &bloco) const;
    /// Writes the queries of a group's record types into <path>/<grupo>.xml.
    /// False with the reason in `error` when the file cannot be written.
    bool SaveXMLGrupo(const QString &grupo, const QString &path, QString *error = nullptr) const;

signals:
    void inicio();
    void progresso(const QString &grupo, const QString &codigo, const QString &descricao, const QString &status);
    void erro(const QString &grupo, const QString &codigo, int coluna, const QString &descricao, const QString &dadosLinha);
    void fim();

protected:
    void run() override;

private:
    /// Runs `leituras` inside the run's one snapshot of the database.
    void lerDeUmEstado(QSqlDatabase db, const std::function<void()> &leituras);
    /// Neither asked to stop nor cut off from the database.
    bool continuar() const;
    /// Whether the engine's text tells of a connection gone; the first such
    /// text ends the run and is said once.
    bool perdeuConexao(const QString &textoDoBanco);
    /// Rows of records generated and never written stop saying success.
    void marcarNaoGravados();

    /// The run ends: the database's disk is full (`mensagem` says where).
    void pararPorDiscoCheio(const QString &mensagem);

    QString m_causaPerda;
    bool m_discoCheio = false;
    RunParams m_params;
    shell::YearDatabase m_database;
    QMap<QString, bool> m_gerar;
    QString m_path;
    QStringList gruposMarcados() const;
    std::vector<std::unique_ptr<TArquivo>> m_arquivos;
};

/// Sum of a column of a record type generated in the run; nullopt when the
/// record type was not generated.
using SomaDeColuna = std::function<std::optional<double>(const QString &className, const QString &coluna)>;
/// Whether a record type generated in the run could not read its rows.
using LeituraFalhou = std::function<bool(const QString &className)>;
/// Findings of the three sums checked across records (values rounded to
/// cents before they are compared). A check one of whose records could not
/// be read is not made, and says so.
QStringList checagensCruzadas(const SomaDeColuna &soma, bool gerarDCD, bool gerarBAL,
                              const LeituraFalhou &falhou = {});

/// Text of the query-set file: the group's queries, Base64 in 76-character lines.
QByteArray querySetXml(const QString &grupo, const QList<QPair<QString, QString>> &queries);

} // namespace engine
