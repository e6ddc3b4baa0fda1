// The program itself with a run going, for the termination tests: started as
// a process in a test database's folder, it says "EXECUTANDO" on its output
// once the run works on the database, and is then ended by the test.
//   argument 3 "consulta": a run's thread that keeps its own connection busy
//                          with long queries, registered as the runs are;
//   argument 3 "geracao":  the generation window's own run, with every group,
//                          into the folder of argument 4;
//   argument 3 "comparacao": the payroll comparison's read of a month that
//                          takes long, its window opened from the menu.
#include "compara_folha_window.h"
#include "data_modules.h"
#include "execucoes.h"
#include "gerar_arquivos_window.h"
#include "kalde_application.h"
#include "main_window.h"
#include "programa.h"
#include "resultado_models.h"
#include "time_zone.h"
#include "year_database.h"
#include "../registrations/payroll/leitura_longa.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>

namespace {

void avisarQueExecuta()
{
    std::fputs("EXECUTANDO\n", stdout);
    std::fflush(stdout);
}

/// Holds its own connection and keeps it busy until asked to stop.
class ConsultaLonga : public QThread {
public:
    explicit ConsultaLonga(const shell::YearDatabase &base) : m_base(base) {}

protected:
    void run() override
    {
        const QString nome = QStringLiteral("consulta_longa");
        {
            QSqlDatabase db = shell::openYearConnection(nome, m_base);
            bool avisado = false;
            while (db.isOpen() && !isInterruptionRequested()) {
                QSqlQuery q(db);
                q.setForwardOnly(true);
                if (!avisado) {
                    QMetaObject::invokeMethod(qApp, avisarQueExecuta, Qt::QueuedConnection);
                    avisado = true;
                }
                q.exec(QStringLiteral("SELECT COUNT(*) FROM RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C"));
                q.next();
            }
        }
        shell::closeYearConnection(nome);
    }

private:
    shell::YearDatabase m_base;
};

} // namespace

int main(int argc, char **argv)
{
    platform::fixLocalTimeZone();
    KaldeApplication app(argc, argv);
    const QString modo = app.arguments().value(3);
    const QString pasta = app.arguments().value(4);
    // Like a run whose window has gone, the thread is nobody's to wait for:
    // only the program's end can make sure it has finished.
    const int status = executarPrograma(app, [&](TFrmPrincipalKALDE &w) {
        if (modo == QLatin1String("consulta")) {
            auto *consulta = new ConsultaLonga(shell::dm()->database());
            shell::registrarExecucao(consulta, shell::TipoExecucao::Geracao);
            consulta->start();
            return;
        }
        if (modo == QLatin1String("comparacao")) {
            if (!leitura_longa::tornar(shell::dm()->conexao(), 2000))
                return;
            // From the main loop, as a user opens it; the window is modal:
            // its read is started once it is up.
            QAction *abrir = w.findChild<QAction *>(QStringLiteral("CompararArquivoExternodaFolhadePagamento1"));
            QTimer::singleShot(0, qApp, [abrir] {
                QTimer::singleShot(0, qApp, [] {
                    for (QWidget *janela : QApplication::topLevelWidgets())
                        if (auto *compara = qobject_cast<TfrmComparaFolha *>(janela)) {
                            compara->mes()->setCurrentIndex(0);
                            compara->pesquisar();
                            if (compara->leitura())
                                avisarQueExecuta();
                        }
                });
                abrir->trigger();
            });
            return;
        }
        w.action(QStringLiteral("actGerarNovo"))->trigger();
        auto *janela = qobject_cast<TFrmGerarArquivos *>(w.mdiArea()->activeSubWindow()->widget());
        janela->findChild<QComboBox *>(QStringLiteral("cbbMesSIM"))->setCurrentIndex(1);
        janela->findChild<QComboBox *>(QStringLiteral("cbbComboResponsavel"))->setCurrentIndex(0);
        janela->findChild<QLineEdit *>(QStringLiteral("edtCodMunicipio"))->setText(QStringLiteral("057"));
        janela->findChild<QLineEdit *>(QStringLiteral("edtCaminhoPasta"))->setText(pasta);
        for (QCheckBox *grupo : janela->findChildren<QCheckBox *>())
            grupo->setChecked(true);
        QObject::connect(janela->progresso(), &QAbstractItemModel::rowsInserted, qApp, avisarQueExecuta,
                         Qt::SingleShotConnection);
        janela->gerar();
    });
    return status;
}
