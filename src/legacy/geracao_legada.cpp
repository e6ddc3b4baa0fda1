#include "geracao_legada.h"

#include "dm_gerar_arquivos.h"

#include <QFileInfo>
#include <QSqlError>

namespace legacy {

QString nomeCaixaArquivo(const QString &arquivo, const QString &codigo)
{
    return (QStringLiteral("ch") + arquivo.left(2) + arquivo.mid(3, 3) + codigo).toLower();
}

GeracaoLegada::GeracaoLegada(const shell::YearDatabase &base, ValoresExecucao valores, QList<Escritor> escritores,
                             QSet<QString> caixasMarcadas, QObject *parent)
    : QThread(parent), m_base(base), m_valores(std::move(valores)), m_escritores(std::move(escritores)),
      m_caixas(std::move(caixasMarcadas))
{
    qRegisterMetaType<legacy::ComandoTela>();
    qRegisterMetaType<QList<legacy::ItemLista>>();
}

GeracaoLegada::~GeracaoLegada()
{
    requestInterruption();
    wait();
}

void GeracaoLegada::run()
{
    const QString conexao = QStringLiteral("legado_geracao_%1").arg(quintptr(this));
    {
        // Connections belong to one thread: the run opens its own.
        QSqlDatabase db = shell::openYearConnection(conexao, m_base);
        if (!db.isOpen()) {
            m_falha = db.lastError().databaseText();
            m_resultado = FimGeracao::FalhaConexao;
        } else {
            TDM_GerarArquivos dm(db, m_valores);
            dm.setEnviarComando([this](const ComandoTela &c) { emit comando(c); });
            dm.setListaMudou([this](const QList<ItemLista> &itens) { emit listaArquivos(itens); });
            dm.setVerificaSeFaz([this](const QString &arquivo, const QString &codigo) {
                return m_caixas.contains(nomeCaixaArquivo(arquivo, codigo));
            });
            dm.setPedidoParada([this] { return isInterruptionRequested(); });
            bool continuar = true;
            for (const Escritor &e : m_escritores) {
                if (!(continuar = dm.executar(e)))
                    break;
            }
            // A file started and never finished is not listed.
            QList<ItemLista> &arquivos = dm.listas().arquivos;
            arquivos.removeIf([](const ItemLista &i) { return i.status == int(EstadoArquivo::SendoPreenchido); });
            m_listas = dm.listas();
            m_sql = dm.sqlDaGeracao();
            m_erros = dm.ErrosGeral();
            if (!continuar)
                m_resultado = FimGeracao::Cancelada;
            else if (dm.ErrosGeral() > 0)
                m_resultado = FimGeracao::ComErros;
            else if (dm.ARQUIVOEXPORTAR())
                m_resultado = FimGeracao::ComSucesso;
            else
                m_resultado = FimGeracao::NadaExportado;
        }
    }
    shell::closeYearConnection(conexao);
    emit terminou();
}

QStringList GeracaoLegada::arquivosParaZipar() const
{
    QStringList out;
    for (const ItemLista &i : m_listas.arquivos)
        if ((i.status == int(EstadoArquivo::ComErros) || i.status == int(EstadoArquivo::Gravado))
            && QFileInfo(i.salvoEm).isFile())
            out << i.salvoEm;
    return out;
}

QString GeracaoLegada::mensagemFinal() const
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
    case FimGeracao::NadaExportado:
        break;
    }
    return QStringLiteral("Nenhum Arquivo para Ser Exportado....!");
}

} // namespace legacy
