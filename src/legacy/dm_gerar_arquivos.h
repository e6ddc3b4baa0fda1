#pragma once

#include "balancete_despesa.h"
#include "comando_tela.h"
#include "escritor.h"
#include "listas.h"
#include "row_loop.h"
#include "sequencia_no_dia.h"
#include "valores_execucao.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {
class FileSink;
}

namespace legacy {

/// The manager of a managing unit, as the writers' lines name them.
struct GestorLegado {
    QString CPF, NOME, INGRESSO, VINCULO, NOMEACAO;
};

/// The legacy record-file frame of one run: starts a record file when the
/// run's responsible party, submission type and the user's ticks allow it,
/// writes its lines in Windows-1252 with CR LF, records error and
/// cover-letter rows, finishes the file through the numbered states of the
/// generated-file list, and runs each writer declaration the same way.
///
/// It lives on the generation thread and reads on that thread's connection;
/// it reaches the window only through `ComandoTela` notices.
class TDM_GerarArquivos {
public:
    using EnviarComando = std::function<void(const ComandoTela &)>;
    /// Is the file's box ticked: ("GE.BAS", "101").
    using VerificaSeFaz = std::function<bool(const QString &arquivo, const QString &codigo)>;
    /// The generated-file list after each change of state.
    using ListaMudou = std::function<void(const QList<ItemLista> &)>;

    TDM_GerarArquivos(QSqlDatabase db, ValoresExecucao valores);
    ~TDM_GerarArquivos();
    TDM_GerarArquivos(const TDM_GerarArquivos &) = delete;
    TDM_GerarArquivos &operator=(const TDM_GerarArquivos &) = delete;

    void setEnviarComando(EnviarComando fn) { m_comando = std::move(fn); }
    void setVerificaSeFaz(VerificaSeFaz fn) { m_verificaSeFaz = std::move(fn); }
    void setListaMudou(ListaMudou fn) { m_listaMudou = std::move(fn); }
    /// The user's Cancel: looked at between rows and between writers (a
    /// query running when it comes is cancelled by the run's stop).
    void setPedidoParada(engine::PedidoParada fn) { m_cancelar = std::move(fn); }

    /// Runs one writer declaration from start to finish. False when the run
    /// must end now (a blocking problem or the user's Cancel).
    bool executar(const Escritor &escritor);

    // --- the frame, for the writers' hooks ---------------------------------
    bool IniciaArquivo_Novo(const QString &codigo, const QString &arquivo, const QString &r1, const QString &r2,
                            const QString &r3, const QString &e1, const QString &e2, const QString &e3,
                            const QString &e4, const QString &titulo);
    /// Appends a line (CR LF after it). Throws shell::AppError when the file
    /// cannot take it.
    void GravaLinha(const QString &linha);
    void ESCREVE_STATUS();
    void ESCREVE_ERRO(int seq, const QString &campo, const QString &erro, const QString &corrigir,
                      const QString &solucao);
    void ESCREVE_OFICIO(int ordem, double valor, const QString &obs);
    void VerificaTamMin(int seq, const QString &campo, const QString &valor, const QString &solucao);
    /// The manager of the managing unit `codlo` in office on `data` (read
    /// once per run from the managers' table; the first registered when two
    /// are); all empty when none is. There is no look-up without a date: a
    /// unit that changed hands names, for each line, the manager of its
    /// fact's day.
    GestorLegado PegaGestor(const QString &codlo, const QDate &data);
    /// The budget-expense balance of the run's period and entities for the
    /// BD 302 writer. The window shows its wait window with the build's
    /// progress meanwhile, and closes it on every way out (a failed query
    /// included, whose error goes on to the caller); the queries join the
    /// run's SQL.
    QList<LinhaBalanceteDespesa> GeraBalanceteDespesa();
    /// Shows a query the writer runs itself (with its heading lines) where
    /// the run shows its SQL.
    void mostrarSql(const QStringList &linhas);
    /// The next recorded row is a warning.
    void marcarAdvertencia() { m_advertencia = true; }
    /// A blocking problem: the run ends once the current file is finished.
    void pararAposArquivo() { m_parar = true; }

    /// The current file's row dated `data` ("yyyymmdd") numbered within
    /// its day; every file counts afresh.
    int NumeroNoDia(const QString &data) { return m_sequenciaNoDia.proxima(data); }

    QString STATUS_TXT;
    QString LinhaATUAL;
    double CacheVALOR = 0, CacheVALOR1 = 0, CacheVALOR2 = 0;
    int Quant = 0;
    /// The current file's sums by name, for a writer that totals more than
    /// the three CacheVALOR fields hold; every file starts with none.
    QMap<QString, double> somasArquivo;
    /// Totals one writer hands to a later one (BR 301 to TR 401, LQ 612 to
    /// FP 958), by name; every run starts with none.
    QMap<QString, double> totais;
    /// Codes of the writers of this run whose query failed ("301"): their
    /// totals are none to check another file against.
    QSet<QString> falharam;
    /// Whether this file's totals may be checked against those of the
    /// writer `codigo`: when its query failed in this run, an error row at
    /// field `seq` says the check was not made, and the answer is false.
    bool conferivelCom(const QString &codigo, int seq, const QString &campo);

    const ValoresExecucao &valores() const { return m_valores; }
    QSqlDatabase db() const { return m_db; }
    const ListasGeracao &listas() const { return m_listas; }
    ListasGeracao &listas() { return m_listas; }
    QString CodARQ() const { return m_codARQ; }
    QString DescrARQ() const { return m_descrARQ; }
    QString NomeARQ() const { return m_nomeARQ; }
    int ErrosGeral() const { return m_errosGeral; }
    /// Some file was written with lines.
    bool ARQUIVOEXPORTAR() const { return m_exportar; }
    bool parado() const { return m_parar; }
    /// The engine's text when the run's connection was lost (the run then
    /// stopped after the file it cut); empty otherwise.
    const QString &conexaoPerdida() const { return m_conexaoPerdida; }
    bool cancelado() const { return m_cancelar && m_cancelar(); }
    /// Every query of the run with its heading, as the SQL page shows it.
    const QStringList &sqlDaGeracao() const { return m_sql; }
    /// Lines written to the current file.
    int linhasGravadas() const { return m_linhasGravadas; }
    /// Full paths of the files this run put under their final name, in the
    /// order they were finished: only these go into the archive.
    QStringList arquivosGravados() const;
    /// After the writers: a file this run wrote that is no longer in the
    /// folder becomes an error of its own file (not a success) and leaves the
    /// cover letter. Gives the paths found missing.
    QStringList conferirArquivosGravados();

private:
    void comando(const char *tipo, const char *acao, ControleTela controle, const QVariant &valor = {});
    void listaMudou();
    QString caminhoAtual() const;
    void removerLinhaDeInicio();
    void fecharSemArquivo(int status);
    void avisarArquivoAnterior();
    QString chaveArquivo() const;

    QSqlDatabase m_db;
    ValoresExecucao m_valores;
    EnviarComando m_comando;
    VerificaSeFaz m_verificaSeFaz;
    ListaMudou m_listaMudou;
    engine::PedidoParada m_cancelar;
    ListasGeracao m_listas;
    std::unique_ptr<platform::FileSink> m_arquivo;
    QString m_codARQ, m_descrARQ, m_nomeARQ;
    QStringList m_errosTabelas;
    QStringList m_sql;
    int m_errosGeral = 0;
    int m_linhasGravadas = 0;
    bool m_advertencia = false;
    bool m_parar = false;
    QString m_conexaoPerdida;
    bool m_colunasLidas = false;
    /// Reads m_valores.colunas before the run's first query. Throws SqlError.
    void lerColunas();
    bool m_exportar = false;
    struct ArquivoGravado {
        QString codigo, titulo, nome, caminho;
    };
    QList<ArquivoGravado> m_gravados;
    SequenciaNoDia m_sequenciaNoDia;
    struct GestorNoPeriodo {
        GestorLegado gestor;
        QDate inicio, fim; ///< invalid: open
    };
    const QList<GestorNoPeriodo> &gestoresDe(const QString &codlo);
    QHash<QString, QList<GestorNoPeriodo>> m_gestores;
    bool m_gestoresLidos = false;
};

} // namespace legacy
