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
    QStringList ignorados;   ///< files left alone: name, group, code, year or month not of a SIM file of the exercise, or no history table
    QStringList falhas;      ///< files whose writing failed (rolled back)
    int linhasGravadas = 0;  ///< rows inserted by the committed files
    bool interrompida = false; ///< stopped at a file whose delete or select failed
};

/// Loads SIM record files generated before (one folder, no subfolders) into
/// the history tables: each file replaces the rows of its month in the table
/// of its record type. No widgets: the window shows the messages it gets.
class ImportadorArquivos {
public:
    /// Receives the messages to show, in order.
    using Aviso = std::function<void(const shell::UserMessage &)>;

    /// `exercicio`: the four-digit year of the client record; files of other
    /// years are left alone.
    ImportadorArquivos(QSqlDatabase db, const QString &exercicio);

    /// Imports every file of the folder, in name order.
    ResumoImportacao importar(const QString &pasta, const Aviso &aviso);

    /// Record number of every two-letter code a SIM file name can start with.
    static const QMap<QString, QString> &tabelaCodigos();
    /// Text of a record file: UTF-8 when its bytes are valid UTF-8 (a
    /// byte-order mark skipped), otherwise Windows ANSI; a UTF-16 byte-order
    /// mark decides for itself.
    static QString decodificar(const QByteArray &bytes);
    /// Fields of a file line: split at every ",", double quotes removed.
    static QStringList campos(const QString &linha);

private:
    enum class Resultado { Importado, Falha, Interromper };
    Resultado importarArquivo(const QString &caminho, const QString &arquivo, const RecordType &type,
                              const QString &mes, const Aviso &aviso, int &linhas);

    QSqlDatabase m_db;
    QString m_exercicio;
};

} // namespace engine
