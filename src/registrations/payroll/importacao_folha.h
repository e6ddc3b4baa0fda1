#pragma once

#include "tabelas_folha.h"
#include "user_message.h"

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace payroll {

/// What became of one of the nine files.
enum class SituacaoArquivo {
    Importado,     ///< committed: the row shows its count
    NaoEncontrado, ///< no such file in the folder
    JaImportado,   ///< the month is already in the table and replacing was not asked
    Vazio,         ///< the file has no line: the month is kept
    Falha,         ///< a line or the database refused: nothing of the file was kept
    ConexaoPerdida, ///< the connection was lost under it: nothing of the file was kept (unless confirmacaoIncerta)
};

struct ResultadoArquivo {
    int indice = -1;       ///< position among the nine
    SituacaoArquivo situacao = SituacaoArquivo::NaoEncontrado;
    int registros = 0;     ///< rows committed
    QString arquivo;       ///< path looked for or read
    QString motivo;        ///< why it was not imported; empty when it was
    QString aviso;         ///< lines imported with fields past their record left out; empty when none
    QString textoDoBanco;  ///< the engine's text when the connection was lost
    /// Lost while committing: whether the server replaced the month is not known.
    bool confirmacaoIncerta = false;
};

struct ResumoFolha {
    QList<ResultadoArquivo> arquivos; ///< the files handled, in order
    bool interrompida = false; ///< a file failed: the following ones were not read
    bool cancelada = false;    ///< stopped on request
    QString conexaoPerdida;    ///< the engine's text when the connection was lost; the run stopped there
};

/// The end message of a run that was not interrupted: "Fim da Importação do(s)
/// Arquivo(s)!" followed by the files not imported and why.
QString textoFim(const ResumoFolha &resumo);

/// What became of a run the lost connection cut: the tables whose month was
/// replaced and those that kept their rows (the file cut, the files not
/// read and any other left out), with the year and month. Lines joined by
/// CR LF.
QString textoImportacaoCortada(const ResumoFolha &resumo, const QString &ano, const QString &mes);

/// Imports a month's payroll files (AP, DS ... AF + year + month + ".CPF")
/// of one folder into SIM951 to SIM959. A folder holding a file of another
/// municipality (field 1 against TABEMPRESA.CODMUNTCE) is refused whole
/// before anything is written. Each file is one transaction: the
/// month's old rows (when replacing) and every line of the file are written
/// together or not at all. No widgets: the caller shows what it is told.
class ImportadorFolha {
public:
    using Aviso = std::function<void(const shell::UserMessage &)>;
    using Concluido = std::function<void(const ResultadoArquivo &)>;
    /// Steps done out of passosTotal(): whole files and lines within them.
    using Progresso = std::function<void(int feito)>;
    using Cancelar = std::function<bool()>;

    static constexpr int kPassosPorArquivo = 100;
    static int passosTotal() { return int(tabelasFolha().size()) * kPassosPorArquivo; }

    /// `ano` "2023", `mes` "01" to "12"; `substituir`: the check box "Excluir
    /// dados ja Importados do Periodo Selecionado?".
    ImportadorFolha(QSqlDatabase db, const QString &ano, const QString &mes, bool substituir);

    void setAviso(Aviso f) { m_aviso = std::move(f); }
    void setConcluido(Concluido f) { m_concluido = std::move(f); }
    void setProgresso(Progresso f) { m_progresso = std::move(f); }
    void setCancelar(Cancelar f) { m_cancelar = std::move(f); }

    /// `pasta` is the folder as typed, with or without its closing separator.
    ResumoFolha importar(const QString &pasta);

    /// Path of the file `nome` in the folder `pasta` (with or without its
    /// closing separator), the name found without regard to letter case;
    /// empty when there is none.
    static QString localizar(const QString &pasta, const QString &nome);

private:
    ResultadoArquivo importarArquivo(int indice, const QString &caminho);
    void avisar(const shell::UserMessage &m) const
    {
        if (m_aviso)
            m_aviso(m);
    }
    bool cancelado() const { return m_cancelar && m_cancelar(); }

    QSqlDatabase m_db;
    QString m_ano;
    QString m_mes;
    bool m_substituir;
    QSet<int> m_municipio; ///< the year database's codes; empty: none registered, none checked
    Aviso m_aviso;
    Concluido m_concluido;
    Progresso m_progresso;
    Cancelar m_cancelar;
};

} // namespace payroll
