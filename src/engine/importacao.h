#pragma once

#include "record_type.h"
#include "user_message.h"

#include <QByteArray>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

namespace engine {

/// What an import did, file by file.
struct ResumoImportacao {
    QStringList importados;  ///< files whose month was replaced (committed)
    QStringList ignorados;   ///< files left alone: not a SIM file of the exercise, no history table, or empty
    QStringList falhas;      ///< files refused or rolled back: their month kept as it was
    QMap<QString, QString> motivos; ///< why each ignored or failed file was not imported
    int linhasGravadas = 0;  ///< rows inserted by the committed files
    bool interrompida = false; ///< stopped at a file whose delete or select failed
    bool cancelada = false;    ///< stopped on request (the window closed)
    QStringList mesesEmUso;    ///< refused: another desk is importing these months; nothing written
    QString conexaoPerdida;    ///< the engine's text when the connection was lost; the import stopped there
    QString cortado;           ///< the file under way when the connection was lost (its month kept, unless cortadoNaConfirmacao)
    bool cortadoNaConfirmacao = false; ///< lost while committing `cortado`: whether its month was replaced is not known
    QStringList naoIniciados;  ///< files to import that were not started when the import stopped
    QString discoCheio;        ///< what the user is told when the database's disk was full; the import stopped there
};

/// The text shown when an import ends: files and rows imported, files not
/// imported and skipped with the reason of each. Lines joined by CR LF.
QString textoResumo(const ResumoImportacao &resumo);

/// What became of an import the lost connection cut: the file cut (its
/// month kept, or not known when the cut came as it was committed), the
/// files imported whole and those not started. Lines joined by CR LF.
QString textoImportacaoCortada(const ResumoImportacao &resumo);

/// Loads SIM record files generated before (one folder, no subfolders) into
/// the history tables: each file replaces the rows of its month in the table
/// of its record type, all or nothing. No widgets: the caller shows the
/// messages it gets.
class ImportadorArquivos {
public:
    /// Receives the messages to show, in order.
    using Aviso = std::function<void(const shell::UserMessage &)>;
    /// Bytes read of the files to import, their total, and the file being read.
    using Progresso = std::function<void(qint64 feito, qint64 total, const QString &arquivo)>;
    /// Asked between lines: true stops the import (the file being read is rolled back).
    using Cancelar = std::function<bool()>;

    /// `exercicio`: the four-digit year of the client record; files of other
    /// years are left alone.
    ImportadorArquivos(QSqlDatabase db, const QString &exercicio);

    void setProgresso(Progresso progresso) { m_progresso = std::move(progresso); }
    void setCancelar(Cancelar cancelar) { m_cancelar = std::move(cancelar); }

    /// Imports every file of the folder, in name order.
    ResumoImportacao importar(const QString &pasta, const Aviso &aviso);

    /// Whether `pasta` names an existing folder; when not, the import shows
    /// only "O diretório não existe!".
    static bool pastaExiste(const QString &pasta);
    /// Record number of every two-letter code a SIM file name can start with.
    static const QMap<QString, QString> &tabelaCodigos();
    /// Fields of a file line: split at every ",", double quotes removed.
    static QStringList campos(const QString &linha);

private:
    enum class Resultado { Importado, Vazio, Falha, Interromper, Cancelado, ConexaoPerdida, DiscoCheio };
    struct Arquivo;
    Resultado importarArquivo(const Arquivo &arquivo, const Aviso &aviso, qint64 feitoAntes, qint64 total,
                              int &linhas, QString &motivo);
    bool cancelado() const { return m_cancelar && m_cancelar(); }

    QSqlDatabase m_db;
    QString m_exercicio;
    Progresso m_progresso;
    Cancelar m_cancelar;
    /// The last file's commit met a lost connection: whether the server
    /// committed it is not known.
    bool m_confirmacaoIncerta = false;
};

} // namespace engine
