#pragma once

#include "comando_tela.h"
#include "escritor.h"
#include "listas.h"
#include "valores_execucao.h"
#include "year_database.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QThread>

namespace legacy {

/// How a legacy run ended.
enum class FimGeracao { ComErros, ComSucesso, NadaExportado, Cancelada, FalhaConexao, ConexaoPerdida };

/// Name of a file's check box: "ch" + code letters + group + number, lower
/// case ("GE.BAS", "101" gives "chgebas101").
QString nomeCaixaArquivo(const QString &arquivo, const QString &codigo);

/// What the run does after its writers: the entity and disk-label lists,
/// the archive and the saved lists.
struct FechamentoGeracao {
    QList<ItemEntidade> entidades;
    QString listaEtiquetas;   ///< " | GEBAS101 | CBBAS106": the ticked files
    QString mesTexto;         ///< "01 - Janeiro"
    QString responsavelTexto; ///< "PR - Prefeitura"
    bool zipar = false;
    QString pastaListas;      ///< where the five lists are saved; empty: nowhere
};

/// One run of the legacy generator on a thread of its own, with its own
/// connection to the year database: the writers in their order over one
/// frame. Cancel (requestInterruption) is looked at between rows and between
/// writers. Notices reach the receivers queued, in order; `terminou` is last.
class GeracaoLegada : public QThread {
    Q_OBJECT
public:
    GeracaoLegada(const shell::YearDatabase &base, ValoresExecucao valores, QList<Escritor> escritores,
                  QSet<QString> caixasMarcadas, QObject *parent = nullptr);
    ~GeracaoLegada() override;

    void setFechamento(FechamentoGeracao f) { m_fechamento = std::move(f); }

    /// After the end: the run's lists, its SQL, how it ended and the files
    /// to archive (those this run wrote, finished in states 0 and 1, that
    /// still exist, in list order).
    const ListasGeracao &listas() const { return m_listas; }
    const QStringList &sql() const { return m_sql; }
    FimGeracao resultado() const { return m_resultado; }
    int erros() const { return m_erros; }
    QStringList arquivosParaZipar() const;
    /// The message that ends the run for the user.
    QString mensagemFinal() const;
    /// The archive's name without ".zip" (set once the writers ran).
    QString nomeArquivo() const { return m_nomeArquivo; }
    /// Whether the archive was written.
    bool zipou() const { return m_zipou; }

signals:
    void comando(const legacy::ComandoTela &comando);
    void listaArquivos(const QList<legacy::ItemLista> &itens);
    void terminou();

protected:
    void run() override;

private:
    /// The writers, then the closing lists, on the run's connection.
    void gerar(QSqlDatabase db);
    void fechar(QSqlDatabase db);
    QString mensagemPrincipal() const;
    /// Why the archive cannot be made; empty when it can.
    QString motivoSemArquivoCompactado() const;

    shell::YearDatabase m_base;
    FechamentoGeracao m_fechamento;
    QString m_nomeArquivo;
    QString m_falhaFechamento;
    bool m_zipou = false;
    ValoresExecucao m_valores;
    QList<Escritor> m_escritores;
    QSet<QString> m_caixas;
    ListasGeracao m_listas;
    QStringList m_gravados; ///< files this run put under their final name
    QStringList m_ausentes; ///< of those, the ones gone from the folder by the end
    QStringList m_sql;
    QString m_falha;
    FimGeracao m_resultado = FimGeracao::NadaExportado;
    int m_erros = 0;
};

} // namespace legacy
