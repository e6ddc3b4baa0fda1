#pragma once

#include "importacao.h"
#include "user_message.h"
#include "year_database.h"

#include <QThread>

namespace engine {

/// One import of a folder on a thread of its own, with its own connection to
/// the year database, so the window stays responsive. Notices reach the
/// receivers through queued signals, in the order sent: progresso and aviso
/// while files are read, fim last; the summary is read after fim.
///
/// A stop request (requestInterruption) is honoured between lines: the file
/// being read is rolled back and no other is started.
class ImportacaoThread : public QThread {
    Q_OBJECT
public:
    ImportacaoThread(const shell::YearDatabase &database, const QString &exercicio, const QString &pasta,
                     QObject *parent = nullptr);
    /// Asks the import to stop and waits for it.
    ~ImportacaoThread() override;

    /// What the import did; complete once fim has been sent.
    const ResumoImportacao &resumo() const { return m_resumo; }

signals:
    /// Bytes read of the files to import, their total, and the file being read.
    void progresso(qint64 feito, qint64 total, const QString &arquivo);
    void aviso(const shell::UserMessage &mensagem);
    void fim();

protected:
    void run() override;

private:
    shell::YearDatabase m_database;
    QString m_exercicio;
    QString m_pasta;
    ResumoImportacao m_resumo;
};

} // namespace engine
