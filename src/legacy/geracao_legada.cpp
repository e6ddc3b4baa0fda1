/*
 * Runs one generation of record files on its own thread and keeps the outcome for the window to
 * read. The thread opens its own connection, hands every writer to a single frame object in list
 * order, then copies that frame's lists, SQL and error count into members and settles one final
 * result. When the writers ran to the end, a closing step builds the label, the archive name, the
 * archive and the saved lists. Progress leaves through signals, while results are plain members,
 * complete once the closing signal is emitted. The final message is put together from the result
 * and whatever the closing step failed to do.
 */
#include "geracao_legada.h"

#include "app_errors.h"
#include "conexao_perdida.h"
#include "dm_gerar_arquivos.h"
#include "execucoes.h"
#include "funcoes_tce.h"
#include "listas_locais.h"
#include "transaction_scope.h"
#include "zipar.h"

#include <QSqlQuery>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

namespace legacy {

QString nomeCaixaArquivo(const QString &arquivo, const QString &codigo)
{
    // Drops the dot at index 2: "GE.BAS" with "101" gives "ge" + "bas" + "101", so the key is
    // "chgebas101". Keys in the ticked set must be lower case too, because the look-up is an exact
    // match.
    return (QStringLiteral("ch") + arquivo.left(2) + arquivo.mid(3, 3) + codigo).toLower();
}

GeracaoLegada::GeracaoLegada(const shell::YearDatabase &base, ValoresExecucao valores, QList<Escritor> escritores,
                             QSet<QString> caixasMarcadas, QObject *parent)
    : QThread(parent), m_base(base), m_valores(std::move(valores)), m_escritores(std::move(escritores)),
      m_caixas(std::move(caixasMarcadas))
{
    // Signals emitted from the run's thread reach objects of another thread through the event
    // queue, which can only copy argument types registered with Qt.
    qRegisterMetaType<legacy::ComandoTela>();
    qRegisterMetaType<QList<legacy::ItemLista>>();
}

GeracaoLegada::~GeracaoLegada()
{
    shell::pararExecucao(this);
    // Blocks until run() has returned. The run uses this object's members, and Qt aborts the
    // program when a QThread is destroyed while still running.
    wait();
}

void GeracaoLegada::run()
{
    // The object's address makes the connection name unique among live runs, so two of them never
    // share a connection.
    const QString conexao = QStringLiteral("legado_geracao_%1").arg(quintptr(this));
    {
        // Connections belong to one thread: the run opens its own.
        QSqlDatabase db = shell::openYearConnection(conexao, m_base);
        if (!db.isOpen()) {
            m_falha = db.lastError().databaseText();
            m_resultado = FimGeracao::FalhaConexao;
        } else {
            // Every file and closing list of the run from one state of the
            // database, whatever other desks save meanwhile.
            try {
                // Held until gerar returns, so the queries of fechar fall inside it as well as
                // those of the writers.
                const shell::TransactionScope estado(db);
                gerar(db);
            } catch (const shell::AppError &e) {
                m_falha = e.message();
                // An error thrown out of gerar replaces any result already set there; only its
                // text tells a lost connection from another failure.
                m_resultado = platform::conexaoPerdida(e.message()) ? FimGeracao::ConexaoPerdida : FimGeracao::FalhaConexao;
            }
        }
    }
    // The block above has ended, so db and everything made from it are gone: Qt requires that no
    // copy of a connection is in use when it is removed.
    shell::closeYearConnection(conexao);
    emit terminou();
}

void GeracaoLegada::gerar(QSqlDatabase db)
{
    TDM_GerarArquivos dm(db, m_valores);
    dm.setEnviarComando([this](const ComandoTela &c) { emit comando(c); });
    dm.setListaMudou([this](const QList<ItemLista> &itens) { emit listaArquivos(itens); });
    dm.setVerificaSeFaz([this](const QString &arquivo, const QString &codigo) {
        // Called on the run's thread; the set is filled in the constructor and only read here.
        return m_caixas.contains(nomeCaixaArquivo(arquivo, codigo));
    });
    dm.setPedidoParada([this] { return isInterruptionRequested(); });
    bool continuar = true;
    for (const Escritor &e : m_escritores) {
        if (!(continuar = dm.executar(e)))
            break;
    }
    // Must come before the copies below, since it turns missing files into errors and takes them
    // off the cover letter.
    m_ausentes = dm.conferirArquivosGravados();
    m_gravados = dm.arquivosGravados();
    // A file started and never finished is not listed.
    QList<ItemLista> &arquivos = dm.listas().arquivos;
    arquivos.removeIf([](const ItemLista &i) { return i.status == int(EstadoArquivo::SendoPreenchido); });
    m_listas = dm.listas();
    m_sql = dm.sqlDaGeracao();
    m_erros = dm.ErrosGeral();
    // Tested first because a lost connection also stops the run and would otherwise be reported as
    // cancelled. Cancelada covers a blocking problem as well as the user's Cancel, and errors
    // outrank success.
    if (!dm.conexaoPerdida().isEmpty()) {
        m_falha = dm.conexaoPerdida();
        m_resultado = FimGeracao::ConexaoPerdida;
    } else if (!continuar)
        m_resultado = FimGeracao::Cancelada;
    else if (dm.ErrosGeral() > 0)
        m_resultado = FimGeracao::ComErros;
    else if (dm.ARQUIVOEXPORTAR())
        m_resultado = FimGeracao::ComSucesso;
    else
        m_resultado = FimGeracao::NadaExportado;
    if (continuar) {
        fechar(db);
    } else if (!m_fechamento.pastaListas.isEmpty()) {
        // A stopped run still leaves its own lists, not the last run's.
        m_listas.entidades = m_fechamento.entidades;
        QString erro;
        if (!gravarListas(m_fechamento.pastaListas, m_listas, &erro))
            m_falhaFechamento = erro;
    }
}

void GeracaoLegada::fechar(QSqlDatabase db)
{
    // Each step adds its failure text to falhas and the next one still runs, so a failed label
    // query does not prevent the archive.
    const FechamentoGeracao &f = m_fechamento;
    m_listas.entidades = f.entidades;
    QStringList falhas;
    const auto consultar = [&](const QString &sql, const QVariantList &valores) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        bool ok = q.prepare(sql);
        for (const QVariant &v : valores)
            q.addBindValue(v);
        // Gives the first row only. No row and a failed query both return an empty list, but only
        // the failure leaves a message. After a failed prepare, exec is not attempted.
        if (!ok || !q.exec() || !q.next()) {
            if (q.lastError().isValid())
                falhas << q.lastError().databaseText();
            return QVariantList();
        }
        QVariantList out;
        for (int i = 0; i < q.record().count(); ++i)
            out << q.value(i);
        return out;
    };

    if (!f.listaEtiquetas.trimmed().isEmpty()) {
        const QVariantList cli = consultar(QStringLiteral("SELECT CID, CLNT1, PRE FROM CADCLI"), {});
        // The month's whole name: a fixed cut would leave "Fevereir".
        const QString mes = f.mesTexto.trimmed().mid(5).trimmed() + QLatin1Char('/') + m_valores.exercicio
            + QStringLiteral("      ");
        // With no client row, value() on the empty list yields empty text, so the label keeps just
        // its fixed wording.
        ItemEtiqueta e;
        e.lista = f.listaEtiquetas.trimmed();
        e.municipio = QStringLiteral("Município de ") + cli.value(0).toString();
        e.entidade = cli.value(1).toString();
        // With the month text "02 - Fevereiro" and year 2024, mid(5) leaves "Fevereiro" and the
        // line reads "Fevereiro/2024", seven spaces, then "Disco ORIGINAL 1/1".
        e.disco = mes + QStringLiteral(" Disco ORIGINAL 1/1");
        e.backup = mes + QStringLiteral(" Disco BACKUP 1/1");
        e.prefeito = QStringLiteral("Ass.: ") + cli.value(2).toString();
        m_listas.etiqueta = {e};
    }

    const QString r = f.responsavelTexto.trimmed();
    QString orgao, unidade;
    // For other responsible parties both codes stay empty and go to nomeArquivoZip that way.
    if (r.startsWith(QLatin1String("UG -")) || r.startsWith(QLatin1String("CA -"))) {
        const QString sql = QStringLiteral("SELECT DISTINCT T.ORGAO, T.UNIDADE FROM TABUNIDADE T "
                                           "INNER JOIN DESDIS D ON T.PK_TABUNIDADE = D.FK_TABUNIDADE "
                                           "WHERE (D.EXTRA = 'N') AND (D.EMPRESA IN (%1))")
                                .arg(m_valores.marcadoresEntidades());
        // The SQL page shows this query with the writers' ones.
        const QStringList linhas = {QStringLiteral(" "), QStringLiteral("-- ############ Nome do Arquivo Compactado ############"),
                                    QStringLiteral(" "), sql};
        m_sql << linhas;
        for (const QString &l : linhas)
            emit comando({QStringLiteral("MEMO"), QStringLiteral("ADD"), ControleTela::Memo1, l});
        // The values must match, in number and order, the placeholders that marcadoresEntidades
        // put in the IN list.
        const QVariantList u = consultar(sql, m_valores.entidadesParaLigar());
        orgao = u.value(0).toString();
        unidade = u.value(1).toString();
    }
    m_nomeArquivo = nomeArquivoZip(m_valores.CodMunicipio, m_valores.exercicio, m_valores.VarMes, r, orgao, unidade);

    // A run that exported nothing skips the archive without a message, though its name is already
    // set.
    if (f.zipar && (m_resultado == FimGeracao::ComErros || m_resultado == FimGeracao::ComSucesso)) {
        const QString zip = m_nomeArquivo + QStringLiteral(".zip");
        const QString motivo = motivoSemArquivoCompactado();
        QString erro;
        if (!motivo.isEmpty()) {
            // An archive that lacks a file of this run is not sent in its
            // place; nor is an earlier run's archive of the same name.
            QFile::remove(QDir(m_valores.pasta).filePath(zip));
            falhas << QStringLiteral("O arquivo compactado %1 não foi gerado: %2")
                          .arg(QDir::toNativeSeparators(QDir(m_valores.pasta).filePath(zip)), motivo);
        } else if (!Zipar(m_valores.pasta, zip, arquivosParaZipar(), &erro)) {
            falhas << erro;
        } else {
            m_zipou = true;
        }
    }
    // Saved after the label was added, so the lists on disk include it.
    if (!f.pastaListas.isEmpty()) {
        QString erro;
        if (!gravarListas(f.pastaListas, m_listas, &erro))
            falhas << erro;
    }
    // Stays empty when nothing failed, which mensagemFinal relies on. Failures here do not change
    // m_resultado.
    m_falhaFechamento = falhas.join(QLatin1Char('\n'));
}

QStringList GeracaoLegada::arquivosParaZipar() const
{
    // Only what this run wrote: a file of the same name left by an earlier
    // run is never sent for one this run could not write.
    const QSet<QString> gravados(m_gravados.cbegin(), m_gravados.cend());
    QStringList out;
    // Keeps the order of the generated-file list. A file with errors is archived too, provided it
    // is still on disk at this moment.
    for (const ItemLista &i : m_listas.arquivos)
        if ((i.status == int(EstadoArquivo::ComErros) || i.status == int(EstadoArquivo::Gravado))
            && gravados.contains(i.salvoEm) && QFileInfo(i.salvoEm).isFile())
            out << i.salvoEm;
    return out;
}

QString GeracaoLegada::motivoSemArquivoCompactado() const
{
    // One missing file is enough to hold back the archive. A vanished folder is told apart first,
    // since naming each file would then say less. An empty answer means the archive may be made.
    if (!m_ausentes.isEmpty()) {
        if (!QDir(m_valores.pasta).exists())
            return QStringLiteral("a pasta de destino %1 não existe mais.").arg(QDir::toNativeSeparators(m_valores.pasta));
        QStringList nomes;
        for (const QString &a : m_ausentes)
            nomes << QFileInfo(a).fileName();
        return QStringLiteral("arquivos gravados nesta geração não estão mais na pasta de destino (%1).")
            .arg(nomes.join(QStringLiteral(", ")));
    }
    if (arquivosParaZipar().isEmpty())
        return QStringLiteral("nenhum arquivo foi gravado nesta geração.");
    return {};
}

QString GeracaoLegada::mensagemFinal() const
{
    if (!m_falhaFechamento.isEmpty())
        return mensagemPrincipal() + QLatin1Char('\n') + m_falhaFechamento;
    return mensagemPrincipal();
}

QString GeracaoLegada::mensagemPrincipal() const
{
    switch (m_resultado) {
    case FimGeracao::ComErros:
        return QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!");
    case FimGeracao::ComSucesso:
        return QStringLiteral("Arquivos Gerados Com Sucesso!");
    case FimGeracao::Cancelada:
        return QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos.");
    case FimGeracao::FalhaConexao:
        return QStringLiteral("Não foi possível abrir a base de dados: ") + m_falha;
    case FimGeracao::ConexaoPerdida:
        return shell::mensagemConexaoPerdida(m_base.path, m_falha)
            + QStringLiteral(" A geração foi interrompida: os arquivos já concluídos foram mantidos; gere os demais "
                             "novamente quando a conexão voltar.");
    case FimGeracao::NadaExportado:
        // Leaves the switch for the closing return, which also serves as the answer for a value
        // without a case.
        break;
    }
    return QStringLiteral("Nenhum Arquivo para Ser Exportado....!");
}

} // namespace legacy
