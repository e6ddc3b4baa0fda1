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
enum class FimGeracao { ComErros, ComSucesso, NadaExportado, Cancelada, FalhaConexao };

/// Name of a file's check box: "ch" + code letters + group + number, lower
/// case ("GE.BAS", "101" gives "chgebas101").
QString nomeCaixaArquivo(const QString &arquivo, const QString &codigo);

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

    /// After the end: the run's lists, its SQL, how it ended and the files
    /// to archive (those finished in states 0 and 1 that exist, in list order).
    const ListasGeracao &listas() const { return m_listas; }
    const QStringList &sql() const { return m_sql; }
    FimGeracao resultado() const { return m_resultado; }
    int erros() const { return m_erros; }
    QStringList arquivosParaZipar() const;
    /// The message that ends the run for the user.
    QString mensagemFinal() const;

signals:
    void comando(const legacy::ComandoTela &comando);
    void listaArquivos(const QList<legacy::ItemLista> &itens);
    void terminou();

protected:
    void run() override;

private:
    shell::YearDatabase m_base;
    ValoresExecucao m_valores;
    QList<Escritor> m_escritores;
    QSet<QString> m_caixas;
    ListasGeracao m_listas;
    QStringList m_sql;
    QString m_falha;
    FimGeracao m_resultado = FimGeracao::NadaExportado;
    int m_erros = 0;
};

} // namespace legacy
