/*
 * Runs one writer at a time and turns its records into a Windows-1252 text file, together with the
 * rows the window shows about it: files, errors and cover letter. executar drives the work:
 * IniciaArquivo_Novo filters and opens, GravaLinha writes the lines, and ESCREVE_STATUS closes the
 * file according to STATUS_TXT, which the checks change on the way. Code, title and file name of
 * the current writer are shared state that error rows, paths and lists are built from, so they
 * must be set before those methods are called. Lines go to a sink that replaces the earlier file
 * only on commit. The window is reached solely through callbacks.
 */
#include "dm_gerar_arquivos.h"

#include "app_errors.h"
#include "arquivo.h"
#include "conexao_perdida.h"
#include "file_sink.h"
#include "objeto_ausente.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace legacy {
namespace {

// The four ledger-balance files go out whenever their filters pass: the
// court checks the other balances against them.
bool sempreGravado(const QString &arquivo)
{
    // Compared with the catalogue's name, so callers pass "BC.BAL" and not the name with the run's
    // prefix in it, which would match nothing here.
    static const QStringList sempre = {"BA.BAL", "BB.BAL", "BC.BAL", "BE.BAL"};
    return sempre.contains(arquivo.toUpper());
}

// Rounds to two decimals and drops trailing zeros: 1536 bytes give 1.5 and 1234567 bytes give
// 1205.63, with the decimal sign of the user's locale and no thousands separator. Fewer than 6
// bytes round to 0.
QString tamanhoEmKb(qint64 bytes)
{
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    const double kb = std::round(double(bytes) / 1024.0 * 100.0) / 100.0;
    return local.toString(kb, 'g', 15) + QStringLiteral(" Kb");
}

} // namespace

// A QSqlDatabase is a handle, so the copy kept here works on the caller's connection; it does not
// open another one.
TDM_GerarArquivos::TDM_GerarArquivos(QSqlDatabase db, ValoresExecucao valores)
    : m_db(std::move(db)), m_valores(std::move(valores))
{
}

TDM_GerarArquivos::~TDM_GerarArquivos() = default;

// Does nothing when no callback is set, so the generator can run without a window and callers need
// not check.
void TDM_GerarArquivos::comando(const char *tipo, const char *acao, ControleTela controle, const QVariant &valor)
{
    if (m_comando)
        m_comando({QLatin1String(tipo), QLatin1String(acao), controle, valor});
}

// Sends the whole list, not the change, so it is called after the rows have been brought to a
// consistent state.
void TDM_GerarArquivos::listaMudou()
{
    if (m_listaMudou)
        m_listaMudou(m_listas.arquivos);
}

// Checks the period first, so a bad date fails before the wait box opens; QDate is invalid when
// the text could not be read as a date.
QList<LinhaBalanceteDespesa> TDM_GerarArquivos::GeraBalanceteDespesa()
{
    const QDate inicio = m_valores.dataInicial();
    const QDate fim = m_valores.dataFinal();
    if (!inicio.isValid() || !fim.isValid())
        throw shell::AppError(QStringLiteral("Período da geração inválido para o Balancete da Despesa: %1 a %2.")
                                  .arg(m_valores.SDtIni, m_valores.SDtFim));

    // Closes the wait box on leaving the method, also when the build throws; a plain call at the
    // end would leave the box open after a failed query.
    struct Aguarde {
        TDM_GerarArquivos &dm;
        ~Aguarde() { dm.comando("AGUARDE", "FECHA", ControleTela::Status); }
    } aguarde{*this};
    comando("AGUARDE", "MOSTRA", ControleTela::Status,
            QStringLiteral("Aguarde...\n Processando o Balancete da Despesa"));
    // Adds no heading of its own, unlike mostrarSql, because the lines handed over by the build
    // already carry theirs.
    const auto mostrar = [this](const QStringList &linhas) {
        m_sql << linhas;
        for (const QString &l : linhas)
            comando("MEMO", "ADD", ControleTela::Memo1, l);
    };
    const auto progresso = [this](int feitas, int total) {
        comando("AGUARDE", "PROGRESSO", ControleTela::Status, QVariantList{feitas, total});
    };
    // Must come before the call below, which passes m_valores.colunas on and so spares the build a
    // second reading of the columns.
    lerColunas();
    return TBalanceteDespesa::GeraQuadro(m_db, inicio, fim, m_valores.entidades, mostrar, progresso, m_valores.colunas);
}

// Follows m_nomeARQ, so the result changes as soon as the next writer starts; whoever needs the
// path later has to store it, as m_gravados does.
QString TDM_GerarArquivos::caminhoAtual() const { return QDir(m_valores.pasta).filePath(m_nomeARQ); }

QString TDM_GerarArquivos::chaveArquivo() const
{
    // The same cut text, such as "101 - GESTORES", goes into the error rows and the filter combo;
    // both must come from here or the filter would not find its rows.
    return (m_codARQ + QStringLiteral(" - ") + m_descrARQ).left(kLarguraTipoErro);
}

// Decides whether the writer applies to this run and opens its file if so; true means a file is
// open. The party is matched by its first two characters and the submission type by its first,
// with "X" accepting whichever types the writer has. For GE_101 the texts are "PR,CA,--" and
// "O,M,E,A", so "CA" with "M" passes. An empty party or type does not pass.
bool TDM_GerarArquivos::IniciaArquivo_Novo(const QString &codigo, const QString &arquivo, const QString &r1,
                                           const QString &r2, const QString &r3, const QString &e1,
                                           const QString &e2, const QString &e3, const QString &e4,
                                           const QString &titulo)
{
    const QString responsaveis = r1 + QLatin1Char(',') + r2 + QLatin1Char(',') + r3;
    const QString envios = e1 + QLatin1Char(',') + e2 + QLatin1Char(',') + e3 + QLatin1Char(',') + e4;
    const QString responsavel = m_valores.responsavel.left(2);
    const QString envio = m_valores.tipoEnvio.left(1);
    const bool passa = !responsavel.isEmpty() && responsaveis.contains(responsavel)
        && (envio == QLatin1String("X") || (!envio.isEmpty() && envios.contains(envio)));

    // Set before the filter's result is used: the status label, and an error raised while opening,
    // need to name this writer.
    m_codARQ = codigo;
    m_descrARQ = titulo;
    comando("LABEL", "ATRIBUIR", ControleTela::Status, codigo + QStringLiteral(" - ") + titulo);
    m_nomeARQ = arquivo.left(2) + m_valores.PREFIXO + arquivo.mid(2);
    if (!passa) {
        // A writer left out by the filter counts as done, otherwise the total bar would stop short
        // of its end.
        comando("BARRA", "INC", ControleTela::ProgTotal);
        return false;
    }
    // For the four ledger files the callback is not even asked; for the others a missing callback
    // means no file.
    const bool fazer = sempreGravado(arquivo) || (m_verificaSeFaz && m_verificaSeFaz(arquivo, codigo));
    if (fazer) {
        STATUS_TXT = QStringLiteral("2");
        ESCREVE_STATUS();
    }
    return fazer;
}

// Needs an open file. The sink's state is tested once, after text and line end, so a failure in
// either one throws and executar drops the file. The line is counted after that test.
void TDM_GerarArquivos::GravaLinha(const QString &linha)
{
    if (!m_arquivo)
        throw shell::AppError(QStringLiteral("Nenhum arquivo aberto para gravar a linha."));
    bool semPerda = true;
    m_arquivo->writeText(linha, &semPerda);
    m_arquivo->write("\r\n", 2);
    if (!m_arquivo->ok())
        throw shell::AppError(QStringLiteral("Não foi possível gravar no arquivo %1: %2")
                                  .arg(QDir::toNativeSeparators(caminhoAtual()), m_arquivo->errorString()));
    // Set before the warning below, so its row and those of the checks that follow show the line
    // they are about.
    LinhaATUAL = linha;
    ++m_linhasGravadas;
    if (!semPerda) {
        // Said, not silently changed: the court would get a "?" in its place.
        marcarAdvertencia();
        ESCREVE_ERRO(0, QStringLiteral("CARACTERE INVÁLIDO"),
                     QStringLiteral("A LINHA TEM CARACTERES QUE O ARQUIVO (WINDOWS-1252) NÃO REPRESENTA; FORAM GRAVADOS COMO \"?\"."),
                     linha, QStringLiteral("Corrija o texto no cadastro de origem e gere o arquivo novamente."));
    }
}

// Removes the "being filled" row of the current file before its final row is added, so the file
// does not appear twice. Finished rows of the same name are kept; finding none is fine.
void TDM_GerarArquivos::removerLinhaDeInicio()
{
    for (qsizetype i = 0; i < m_listas.arquivos.size(); ++i) {
        if (m_listas.arquivos[i].nome == m_nomeARQ && m_listas.arquivos[i].status == int(EstadoArquivo::SendoPreenchido)) {
            m_listas.arquivos.removeAt(i);
            return;
        }
    }
}

// Ends the current file without leaving anything of it in the folder: the sink is cancelled and
// the starting row gives way to one with the final status. Works without an open sink too, for a
// commit tried on none. It does not touch an earlier file of the same name; callers delete it or
// warn about it.
void TDM_GerarArquivos::fecharSemArquivo(int status)
{
    if (m_arquivo)
        m_arquivo->cancel();
    m_arquivo.reset();
    removerLinhaDeInicio();
    ItemLista item;
    item.status = status;
    item.nome = m_nomeARQ;
    item.descricao = (m_codARQ + QLatin1Char('-') + m_descrARQ).left(50);
    item.data = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    item.tamanho = QStringLiteral("0");
    // A failed file's row points at nothing: what lies under its name is an
    // earlier generation's file, not this run's.
    if (status != int(EstadoArquivo::ComErros))
        item.salvoEm = caminhoAtual();
    m_listas.arquivos << item;
    // The cover letter names only files this run wrote.
    m_listas.oficio.removeIf([this](const ItemOficio &o) { return o.arquivo == m_nomeARQ; });
}

void TDM_GerarArquivos::avisarArquivoAnterior()
{
    // An empty path would make QDir look in the program's current directory and report files that
    // have nothing to do with the run.
    if (m_valores.pasta.trimmed().isEmpty())
        return;
    // Looked up without letter case (as name filters match): the folder may
    // have come from another system.
    const QDir pasta(m_valores.pasta);
    for (const QString &f : pasta.entryList(QStringList{m_nomeARQ}, QDir::Files)) {
        // Marked anew in each pass because ESCREVE_ERRO clears the mark; on a case-sensitive file
        // system several spellings of the name can be found.
        marcarAdvertencia();
        ESCREVE_ERRO(0, QStringLiteral("ARQUIVO DE GERAÇÃO ANTERIOR"), engine::avisoArquivoAnterior(f),
                     QDir::toNativeSeparators(pasta.filePath(f)),
                     QStringLiteral("Não envie este arquivo: corrija a causa do erro e gere o arquivo novamente."));
    }
}

QStringList TDM_GerarArquivos::arquivosGravados() const
{
    QStringList out;
    for (const ArquivoGravado &g : m_gravados)
        out << g.caminho;
    return out;
}

// Looks again for the committed files on disk and turns the rows of the missing ones into errors.
// It overwrites the current writer's code, title and name, so it belongs after the last writer,
// not between opening and closing a file. m_gravados is left unchanged, so a second call reports a
// missing file again.
QStringList TDM_GerarArquivos::conferirArquivosGravados()
{
    QStringList ausentes;
    for (const ArquivoGravado &g : m_gravados) {
        if (QFileInfo(g.caminho).isFile())
            continue;
        ausentes << g.caminho;
        for (ItemLista &i : m_listas.arquivos) {
            // Matched by path: failed files were listed without one and are not hit here.
            if (i.salvoEm == g.caminho) {
                i.status = int(EstadoArquivo::ComErros);
                i.linhas = 0;
                i.tamanho = QStringLiteral("0");
            }
        }
        m_listas.oficio.removeIf([&g](const ItemOficio &o) { return o.arquivo == g.nome; });
        m_codARQ = g.codigo;
        m_descrARQ = g.titulo;
        m_nomeARQ = g.nome;
        // The last line written belongs to another file and would mislead in this error row.
        LinhaATUAL.clear();
        m_advertencia = false;
        ESCREVE_ERRO(0, QStringLiteral("ARQUIVO NÃO ENCONTRADO"),
                     QStringLiteral("O ARQUIVO GRAVADO NESTA GERAÇÃO NÃO ESTÁ MAIS NA PASTA DE DESTINO."),
                     QDir::toNativeSeparators(g.caminho),
                     QStringLiteral("Verifique a pasta de destino e gere os arquivos novamente."));
    }
    if (!ausentes.isEmpty())
        listaMudou();
    return ausentes;
}

// STATUS_TXT chooses the step: "2" opens the file, "1" closes it as good, "0" closes it with
// errors, "3" closes it for lack of records. Opening leaves "1" behind, so a file closes as good
// unless a check changes the value before the second call.
void TDM_GerarArquivos::ESCREVE_STATUS()
{
    ItemLista item;
    item.nome = m_nomeARQ;
    item.descricao = (m_codARQ + QLatin1Char('-') + m_descrARQ).left(50);
    item.data = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    item.salvoEm = caminhoAtual();

    if (STATUS_TXT == QLatin1String("2")) {
        item.status = int(EstadoArquivo::SendoPreenchido);
        item.tamanho = QStringLiteral("0");
        m_listas.arquivos << item;
        m_linhasGravadas = 0;
        LinhaATUAL.clear();
        // Written under a temporary name: an earlier file of this name stays
        // until this one is whole.
        m_arquivo = std::make_unique<platform::FileSink>(caminhoAtual());
        m_arquivo->setEncoding(platform::FileSink::Encoding::Windows1252);
        STATUS_TXT = QStringLiteral("1");
        listaMudou();
        // Tested after the row is listed and the sink stored, since executar recognises the failed
        // opening by m_arquivo and replaces that row.
        if (!m_arquivo->ok())
            throw shell::AppError(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                                      .arg(QDir::toNativeSeparators(caminhoAtual()), m_arquivo->errorString()));
        return;
    }

    if (STATUS_TXT == QLatin1String("1") || STATUS_TXT == QLatin1String("0")) {
        const bool comErro = STATUS_TXT == QLatin1String("0");
        // With errors the count is taken as 1, so the file is committed and listed even if no line
        // was written, as for a mandatory file without records. Without errors, zero lines lead to
        // the branch that leaves no file.
        const int linhas = comErro ? 1 : m_linhasGravadas;
        if (linhas == 0) {
            fecharSemArquivo(int(EstadoArquivo::SemInformacao));
            // Deletes an earlier generation's file: this run found nothing to send, and the old
            // one would pass for its result.
            QFile::remove(caminhoAtual());
        } else if (!m_arquivo || !m_arquivo->commit()) {
            // Read before fecharSemArquivo, which destroys the sink and its error text with it.
            const QString motivo = m_arquivo ? m_arquivo->errorString() : QStringLiteral("arquivo não aberto");
            fecharSemArquivo(int(EstadoArquivo::ComErros));
            ESCREVE_ERRO(0, QStringLiteral("GRAVAÇÃO DO ARQUIVO"),
                         QStringLiteral("NÃO FOI POSSÍVEL GRAVAR O ARQUIVO: ") + motivo, QStringLiteral("SEM ARQUIVO"),
                         QStringLiteral("Verifique o espaço e a permissão da pasta de destino e gere novamente."));
            avisarArquivoAnterior();
        } else {
            m_arquivo.reset();
            removerLinhaDeInicio();
            item.status = comErro ? int(EstadoArquivo::ComErros) : int(EstadoArquivo::Gravado);
            item.linhas = linhas;
            const QFileInfo info(caminhoAtual());
            item.tamanho = info.exists() ? tamanhoEmKb(info.size()) : QStringLiteral("1 Kb");
            m_listas.arquivos << item;
            // Recorded after a successful commit, with the names copied, because
            // conferirArquivosGravados needs them when other writers have replaced the current
            // ones.
            m_gravados << ArquivoGravado{m_codARQ, m_descrARQ, m_nomeARQ, caminhoAtual()};
            if (m_linhasGravadas > 0)
                m_exportar = true;
        }
    } else if (STATUS_TXT == QLatin1String("3")) {
        fecharSemArquivo(int(EstadoArquivo::SemInformacao));
        QFile::remove(caminhoAtual());
    }
    listaMudou();
}

// Adds one error row for the current file. It does not change STATUS_TXT, so a check that should
// close the file "with errors" has to set "0" itself. Texts are cut to 60 and 256 characters,
// while the line is kept whole.
void TDM_GerarArquivos::ESCREVE_ERRO(int seq, const QString &campo, const QString &erro, const QString &corrigir,
                                     const QString &solucao)
{
    const bool advertencia = m_advertencia;
    const QString chave = chaveArquivo();
    if (!m_errosTabelas.contains(chave)) {
        m_errosTabelas << chave;
        comando("COMBO", "ADD", ControleTela::ComboXML, chave);
    }
    // Warnings get their row but stay out of the count shown to the user.
    if (!advertencia) {
        ++m_errosGeral;
        comando("LABEL", "ATRIBUIR", ControleTela::LabContaErros,
                QString::number(m_errosGeral)
                    + (m_errosGeral > 1 ? QStringLiteral(" Erros Encontrados.") : QStringLiteral(" Erro Encontrado.")));
    }
    ItemErro row;
    row.seq = seq;
    row.status = advertencia ? QStringLiteral("ADVERTENCIA") : QStringLiteral("ERRO");
    row.tipo = chave;
    row.id = campo.left(60);
    row.erro = erro.left(256);
    row.solucao = solucao.left(256);
    row.corrigir = corrigir.left(256);
    row.linha = LinhaATUAL;
    m_listas.erros << row;
    // The mark holds for one message; left set, the next real error would be listed as a warning
    // and not counted.
    m_advertencia = false;
}

void TDM_GerarArquivos::ESCREVE_OFICIO(int ordem, double valor, const QString &obs)
{
    // The letter names files that exist: one that wrote no line has no row.
    if (m_linhasGravadas == 0)
        return;
    // Type and name come from the prefixed file name; the last three characters are still the
    // extension, "BAS" for GE.BAS.
    ItemOficio row;
    row.codigo = m_codARQ.left(3);
    row.ordem = ordem;
    row.tipo = m_nomeARQ.right(3);
    row.arquivo = m_nomeARQ;
    row.descricao = m_descrARQ.left(80);
    row.linhas = m_linhasGravadas;
    row.valor = valor;
    row.obs = obs.left(80);
    m_listas.oficio << row;
}

// Counts characters after trimming: " ABC " has 3 and is reported with its blanks in quotes,
// "ABCDE" has 5 and passes. An empty value gets the message without the quoted text.
void TDM_GerarArquivos::VerificaTamMin(int seq, const QString &campo, const QString &valor, const QString &solucao)
{
    const QString aparado = valor.trimmed();
    if (aparado.size() >= 5)
        return;
    const QString correcao = aparado.isEmpty()
        ? QStringLiteral("CAMPO COM TAMANHO INVÁLIDO")
        : QStringLiteral("CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"") + valor + QStringLiteral("\" ");
    ESCREVE_ERRO(seq, campo, QStringLiteral("CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."),
                 correcao, solucao);
    // Makes ESCREVE_STATUS close the file as one with errors, although its lines are still
    // written.
    STATUS_TXT = QStringLiteral("0");
}

// Reads the whole table on the first call and groups it by trimmed code, so later lookups cost no
// query. The key order of the SELECT is kept within each group, and PegaGestor relies on it. An
// unknown code gives a shared empty list and adds nothing to the map.
const QList<TDM_GerarArquivos::GestorNoPeriodo> &TDM_GerarArquivos::gestoresDe(const QString &codlo)
{
    if (!m_gestoresLidos) {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT CODLO, CPF, NOME, INGRESSO, VINCULO, NOMEACAO, DT_INICIO, DT_FIM FROM TCMCE_GEST "
                                   "ORDER BY CODLO, PK_TCMCE_GEST")))
            throw shell::SqlError(q.lastError());
        while (q.next())
            m_gestores[q.value(0).toString().trimmed()] << GestorNoPeriodo{
                {q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString(),
                 q.value(5).toString()},
                q.value(6).toDate(),
                q.value(7).toDate()};
        // Set after the reading, so a query that threw is tried again on the next call.
        m_gestoresLidos = true;
    }
    static const QList<GestorNoPeriodo> nenhum;
    const auto it = m_gestores.constFind(codlo.trimmed());
    return it == m_gestores.constEnd() ? nenhum : *it;
}

// Takes the first manager whose period holds the date, both ends included; a missing start or end
// leaves that side open. With a start of 1 March and no end, 1 March matches and 28 February does
// not. Where periods overlap, the lowest key wins; without a match the result is empty.
GestorLegado TDM_GerarArquivos::PegaGestor(const QString &codlo, const QDate &data)
{
    for (const GestorNoPeriodo &g : gestoresDe(codlo))
        if ((!g.inicio.isValid() || g.inicio <= data) && (!g.fim.isValid() || g.fim >= data))
            return g.gestor;
    return {};
}

void TDM_GerarArquivos::mostrarSql(const QStringList &linhas)
{
    const QStringList cabecalho = QStringList{QStringLiteral(" "),
                                              QStringLiteral("-- ############ %1 - %2 (%3) ############")
                                                  .arg(m_codARQ, m_descrARQ, m_nomeARQ.toUpper()),
                                              QStringLiteral(" ")}
        + linhas;
    m_sql << cabecalho;
    for (const QString &l : cabecalho)
        comando("MEMO", "ADD", ControleTela::Memo1, l);
}

void TDM_GerarArquivos::lerColunas()
{
    if (m_colunasLidas)
        return;
    // What the queries may read depends on the version of the accounting
    // product that made the database: read once a run.
    m_valores.colunas = shell::ColunasOpcionais::ler(m_db);
    // Set last: if the reading throws, the next writer that needs the columns tries again.
    m_colunasLidas = true;
}

// Tells a check whether the other record's totals can be used. If that writer failed, it reports
// so, marks the current file as having errors and returns false, and the caller should skip the
// comparison. Just writers that ran earlier can be known as failed.
bool TDM_GerarArquivos::conferivelCom(const QString &codigo, int seq, const QString &campo)
{
    if (!falharam.contains(codigo))
        return true;
    // Its totals are none: a difference would blame this file's data.
    LinhaATUAL.clear();
    ESCREVE_ERRO(seq, campo,
                 QStringLiteral("A SOMA DESTE CAMPO NÃO FOI CONFERIDA COM O REGISTRO %1, QUE NÃO PÔDE SER LIDO NESTA GERAÇÃO.")
                     .arg(codigo),
                 QStringLiteral("CONFERÊNCIA NÃO FEITA"),
                 QStringLiteral("Corrija o erro do registro %1 e gere os arquivos novamente.").arg(codigo));
    STATUS_TXT = QStringLiteral("0");
    return false;
}

// Produces one writer's file from start to close. True means the run may go on with the next
// writer, also after a skipped or failed one; false means it ends, by request or for a lost
// connection.
bool TDM_GerarArquivos::executar(const Escritor &e)
{
    if (m_parar || cancelado())
        return false;
    const auto r = [&](int i) { return e.responsaveis.value(i, QStringLiteral("--")); };
    const auto s = [&](int i) { return e.envios.value(i, QStringLiteral("-")); };
    bool interrompido = false;
    bool iniciado = false;
    try {
        iniciado = IniciaArquivo_Novo(e.codigo, e.arquivo, r(0), r(1), r(2), s(0), s(1), s(2), s(3), e.titulo);
        if (!iniciado)
            return !m_parar && !cancelado();
        // Sums and counters belong to one file and are cleared before e.antes, which may then set
        // its own starting values.
        CacheVALOR = CacheVALOR1 = CacheVALOR2 = 0;
        Quant = 1;
        somasArquivo.clear();
        m_sequenciaNoDia.reiniciar();
        if (e.antes)
            e.antes(*this);
        // The order counts: the line is written first so that errors from the checks carry it, and
        // Quant rises last so that fields, check and sum of one record see the same number,
        // starting at 1.
        const auto porLinha = [&](engine::RowReader &row) {
            QStringList campos;
            campos.reserve(e.campos.size());
            for (const CampoEscritor &c : e.campos)
                campos << c.formatar(row, *this);
            GravaLinha(campos.join(QLatin1Char(',')));
            if (e.checar)
                e.checar(*this, row);
            if (e.acumular)
                e.acumular(*this, row);
            ++Quant;
            comando("BARRA", "INC", ControleTela::ProgParcial);
        };
        engine::FimDoLaco fim;
        // Records come either from a ready list, whose size gives the bar its total, or from a
        // query read forward only, whose size is unknown beforehand, hence the total of 0.
        if (e.registros) {
            const QList<QSqlRecord> registros = e.registros(*this);
            comando("BARRA", "ATRIB_TOTAL", ControleTela::ProgParcial, int(registros.size()));
            comando("BARRA", "ATRIB_PARCIAL", ControleTela::ProgParcial, 0);
            for (const QSqlRecord &r : registros) {
                if (cancelado()) {
                    fim.interrompido = true;
                    break;
                }
                engine::RowReader row(r);
                ++fim.linhas;
                porLinha(row);
            }
        } else {
            // Before e.consulta, which receives m_valores and may choose its columns by what was
            // read.
            lerColunas();
            const Consulta consulta = e.consulta ? e.consulta(m_valores) : Consulta{};
            // The SQL page shows every query of the run under its file.
            mostrarSql({consulta.sql});

            QSqlQuery query(m_db);
            query.setForwardOnly(true);
            if (!query.prepare(consulta.sql))
                throw shell::erroDeLeitura(query.lastError(), consulta.sql);
            for (const QVariant &v : consulta.valores)
                query.addBindValue(v);
            if (!query.exec())
                throw shell::erroDeLeitura(query.lastError(), consulta.sql);

            comando("BARRA", "ATRIB_TOTAL", ControleTela::ProgParcial, 0);
            comando("BARRA", "ATRIB_PARCIAL", ControleTela::ProgParcial, 0);
            fim = engine::percorrerLinhas(query, m_cancelar, 1, porLinha);
            // A read error in mid-result must not pass for the end of the rows, or a cut file
            // would be closed as whole.
            if (!fim.erro.isEmpty())
                throw shell::AppError(fim.erro);
        }
        interrompido = fim.interrompido;
        if (!interrompido) {
            // The cover-letter row is written before the file is committed; if the commit fails,
            // fecharSemArquivo takes it out again.
            if (fim.linhas > 0) {
                if (e.oficio)
                    e.oficio(*this);
                else
                    ESCREVE_OFICIO(1, 0, QString());
            } else if (e.vazio) {
                e.vazio(*this);
            } else if (e.obrigatorio && e.obrigatorio(m_valores)) {
                ESCREVE_ERRO(0, QStringLiteral("ARQUIVO OBRIGATÓRIO"),
                             QStringLiteral("ARQUIVO OBRIGATÓRIO E NÃO ESTA PRESENTE NESTA GERAÇÃO."),
                             QStringLiteral("SEM REGISTRO"), e.solucaoObrigatorio);
                STATUS_TXT = QStringLiteral("0");
            } else {
                STATUS_TXT = QStringLiteral("3");
            }
        }
    } catch (const std::exception &ex) {
        // Without its connection the run can do no more: it ends here and
        // says why once; the file that was cut is no fault of its data.
        if (!cancelado() && platform::conexaoPerdida(QString::fromUtf8(ex.what()))) {
            m_conexaoPerdida = QString::fromUtf8(ex.what());
            m_parar = true;
        }
        // A query cancelled at the user's request is the run's end, not the
        // file's error.
        if (!cancelado() && m_conexaoPerdida.isEmpty()) {
            // One writer's failure is that file's error: its half-written
            // file is dropped and the run goes on with the next writer.
            falharam.insert(e.codigo);
            // When opening itself failed, iniciado is still false but the sink exists, and its
            // starting row has to be replaced too.
            const bool comArquivo = iniciado || m_arquivo;
            if (comArquivo)
                fecharSemArquivo(int(EstadoArquivo::ComErros));
            // The writer may have marked a warning just before it threw; the failure must count as
            // an error.
            m_advertencia = false;
            ESCREVE_ERRO(0, QStringLiteral("ERRO NA GERAÇÃO"), QString::fromUtf8(ex.what()).left(256),
                         QStringLiteral("ARQUIVO NÃO GRAVADO"),
                         QStringLiteral("Corrija a causa indicada e gere o arquivo novamente."));
            if (comArquivo)
                avisarArquivoAnterior();
            // This path returns before the increment at the end of the method, so the writer is
            // counted here.
            comando("BARRA", "INC", ControleTela::ProgTotal);
            listaMudou();
            return !m_parar && !cancelado();
        }
        interrompido = true;
    }
    if (interrompido) {
        // Half a file is no file: nothing of it reaches the folder.
        if (m_arquivo)
            m_arquivo->cancel(QStringLiteral("geração cancelada"));
        m_arquivo.reset();
        removerLinhaDeInicio();
        listaMudou();
        return false;
    }
    comando("BARRA", "INC", ControleTela::ProgTotal);
    // Closes by the STATUS_TXT left by the steps above: still "1" if nothing objected.
    ESCREVE_STATUS();
    return !m_parar && !cancelado();
}

} // namespace legacy
