#pragma once

#include "importacao_folha.h"
#include "user_message.h"
#include "year_database.h"

#include <QThread>

namespace payroll {

/// A payroll import on a thread of its own, with its own connection to the
/// year database. Notices reach the receivers through queued signals, in the
/// order sent; fim comes last, and the summary is complete once it has.
class ImportacaoFolhaThread : public QThread {
    Q_OBJECT
public:
    ImportacaoFolhaThread(const shell::YearDatabase &database, const QString &ano, const QString &mes,
                          bool substituir, const QString &pasta, QObject *parent = nullptr);
    /// Asks the import to stop and waits for it.
    ~ImportacaoFolhaThread() override;

    const ResumoFolha &resumo() const { return m_resumo; }

signals:
    void progresso(int feito);
    void arquivoConcluido(const payroll::ResultadoArquivo &resultado);
    void aviso(const shell::UserMessage &mensagem);
    void fim();

protected:
    void run() override;

private:
    shell::YearDatabase m_database;
    QString m_ano;
    QString m_mes;
    bool m_substituir;
    QString m_pasta;
    ResumoFolha m_resumo;
};

} // namespace payroll
