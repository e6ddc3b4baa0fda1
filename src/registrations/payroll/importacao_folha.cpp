/*
 * Loads a month's payroll files from a folder into their tables, one file per table and one
 * transaction per file, so a failure undoes the current file while those already committed stay.
 * The run first compares the municipality code of each file with the database's own and refuses
 * the whole folder on a mismatch. Each file then passes through a line reader, the record check
 * and a buffer that writes rows in bundles or singly. Results gather in a ResumoFolha, from which
 * the closing texts are built; a lost connection is recorded there and not announced here.
 */
#include "importacao_folha.h"

#include "app_errors.h"
#include "campos_linha.h"
#include "conexao_perdida.h"
#include "linha_folha.h"
#include "error_translation.h"
#include "larguras_colunas.h"
#include "leitor_linhas.h"
#include "transaction_scope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace payroll {

namespace {

const QString kQuebra = QStringLiteral("\r\n");
/// Lines between two progress notices and stop checks.
constexpr int kLinhasPorAviso = 1000;

/// A line the file should not have.
struct LinhaRecusada {
    // Thrown from the reading loop and caught at the end of importarArquivo, so that leaving the
    // try block drops the transaction before the user is told.
    int linha;
    QString porque;
};

/// Input message of one statement: Firebird refuses one beyond 64 KB.
constexpr int kBytesPorBloco = 60000;
// Upper bound for tables with narrow columns, where the byte limit alone would allow more rows in
// one statement.
constexpr int kMaxLinhasPorBloco = 200;

/// Declared length in characters of each text column of `tabela`; empty when
/// any of `colunas` is not a text column or the widths cannot be read (rows
/// then go one by one).
QList<int> tamanhosColunas(const QSqlDatabase &db, const QString &tabela, const QStringList &colunas)
{
    // A failure to read the widths only costs speed: the empty list sends the import down the
    // row-by-row path, so the error is not reported.
    QHash<QString, int> larguras;
    try {
        larguras = shell::largurasColunasTexto(db, tabela);
    } catch (const shell::SqlError &) {
        return {};
    }
    QList<int> out;
    for (const QString &c : colunas) {
        // The map is searched with upper-case names, whatever the case used in the layout.
        const auto it = larguras.constFind(c.toUpper());
        if (it == larguras.constEnd())
            return {};
        out << it.value();
    }
    return out;
}

/// One statement that inserts `linhas` rows: a prepared INSERT costs about
/// as much to execute as to fill, so rows travel in bundles.
QString sqlBloco(const QString &tabela, const QStringList &colunas, const QList<int> &tamanhos, int linhas)
{
    // For one row and two data columns the parameters are K0, D0, V0_0, V0_1. They are declared
    // row by row in this order, and descarregar binds them by position in the same order, so the
    // two must change together.
    QStringList parametros;
    QStringList insercoes;
    const QString lista = colunas.join(QStringLiteral(", "));
    for (int r = 0; r < linhas; ++r) {
        QStringList valores;
        parametros << QStringLiteral("K%1 INTEGER = ?").arg(r) << QStringLiteral("D%1 INTEGER = ?").arg(r);
        valores << QStringLiteral(":K%1").arg(r) << QStringLiteral(":D%1").arg(r);
        for (int c = 0; c < tamanhos.size(); ++c) {
            // Each text parameter is declared with its column's own width, since a block's
            // parameters need an explicit type.
            parametros << QStringLiteral("V%1_%2 VARCHAR(%3) = ?").arg(r).arg(c).arg(tamanhos[c]);
            valores << QStringLiteral(":V%1_%2").arg(r).arg(c);
        }
        insercoes << QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);").arg(tabela, lista, valores.join(QStringLiteral(", ")));
    }
    return QStringLiteral("EXECUTE BLOCK (%1) AS BEGIN %2 END").arg(parametros.join(QStringLiteral(", ")),
                                                                     insercoes.join(QLatin1Char(' ')));
}

/// The court's codes of the municipality the year database belongs to
/// (TABEMPRESA.CODMUNTCE of its entities); empty when none is registered.
QSet<int> codigosDoMunicipio(const QSqlDatabase &db)
{
    // Entities with a null, zero or negative code are left out. When that leaves the set empty,
    // the municipality checks are skipped altogether.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT DISTINCT CODMUNTCE FROM TABEMPRESA WHERE CODMUNTCE > 0")))
        throw shell::SqlError(q.lastError());
    QSet<int> codigos;
    while (q.next())
        codigos.insert(q.value(0).toInt());
    // A failed fetch ends the loop like the last row does; unnoticed, it would give a smaller set
    // and refuse files that belong here.
    if (q.lastError().isValid())
        throw shell::SqlError(q.lastError());
    return codigos;
}

/// "187", or "187 ou 188" when the entities hold more than one code.
QString textoCodigos(const QSet<int> &codigos)
{
    QList<int> lista(codigos.cbegin(), codigos.cend());
    // A QSet has no fixed order; sorting keeps the message the same from run to run.
    std::sort(lista.begin(), lista.end());
    QStringList textos;
    for (int c : lista)
        textos << QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0'));
    return textos.join(QStringLiteral(" ou "));
}

/// Whether the municipality code of a line's field 1 ("057", 57) is one of
/// `codigos`.
bool doMunicipio(const QString &campo, const QSet<int> &codigos)
{
    bool ok = false;
    // Compared as numbers, so "057" and "57" are the same code. Text that is not a number belongs
    // to no municipality.
    const int codigo = campo.trimmed().toInt(&ok);
    return ok && codigos.contains(codigo);
}

/// Field 1 of the first line of the file that has one; empty when the file
/// has no line or cannot be read (the import says why).
QString municipioDoArquivo(const QString &caminho)
{
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the first line that is not blank is looked at here, enough to refuse a wrong folder
    // early; importarArquivo checks the code of each line again.
    engine::LeitorLinhas leitor(&file);
    QString linha;
    while (leitor.proxima(&linha)) {
        if (linha.trimmed().isEmpty())
            continue;
        QStringList campos;
        QString erro;
        // A line that cannot be split gives no code, and the file passes this early check; the
        // import proper then refuses it with the line number and reason.
        if (!separarCampos(linha, &campos, &erro) || campos.size() < 2)
            return {};
        return valorTexto(campos[1]);
    }
    return {};
}

} // namespace

QString textoFim(const ResumoFolha &resumo)
{
    QStringList linhas{QStringLiteral("Fim da Importação do(s) Arquivo(s)!")};
    QStringList faltas;
    // Lists each file that was tried and not imported, whatever the cause. Files left untried
    // after a stop have no result and so are not named.
    for (const ResultadoArquivo &r : resumo.arquivos)
        if (r.situacao != SituacaoArquivo::Importado)
            faltas << QStringLiteral("    ") + QFileInfo(r.arquivo).fileName() + QStringLiteral(": ") + r.motivo;
    if (!faltas.isEmpty()) {
        linhas << QString() << QStringLiteral("Arquivos não importados:");
        linhas << faltas;
    }
    return linhas.join(kQuebra);
}

QString textoImportacaoCortada(const ResumoFolha &resumo, const QString &ano, const QString &mes)
{
    const QList<TabelaFolha> &tabelas = tabelasFolha();
    QStringList gravadas;
    QStringList mantidas;
    QStringList incertas; // cut while committing
    QString cortado;
    // Walks the tables and not the results, so that tables the run never reached are reported too,
    // as "não lido".
    for (int i = 0; i < tabelas.size(); ++i) {
        const TabelaFolha &t = tabelas[i];
        const auto r = std::find_if(resumo.arquivos.cbegin(), resumo.arquivos.cend(),
                                    [i](const ResultadoArquivo &a) { return a.indice == i; });
        const QString arquivo = t.nomeArquivo(ano, mes);
        if (r == resumo.arquivos.cend()) {
            mantidas << QStringLiteral("    %1 (%2): não lido").arg(t.tabela, arquivo);
        } else if (r->situacao == SituacaoArquivo::Importado) {
            // Tested in this order because an uncertain commit also has the situation
            // ConexaoPerdida: reached later, it would be listed among the tables that kept their
            // data.
            gravadas << QStringLiteral("    %1 (%2): %3 registros").arg(t.tabela, arquivo).arg(r->registros);
        } else if (r->confirmacaoIncerta) {
            cortado = QFileInfo(r->arquivo).fileName();
            incertas << QStringLiteral("    %1 (%2): %3").arg(t.tabela, arquivo, r->motivo);
        } else {
            if (r->situacao == SituacaoArquivo::ConexaoPerdida)
                cortado = QFileInfo(r->arquivo).fileName();
            mantidas << QStringLiteral("    %1 (%2): %3").arg(t.tabela, arquivo, r->motivo);
        }
    }
    QStringList linhas;
    // With no file marked as cut, for instance when the run ended on a plain failure, the heading
    // leaves the file name out.
    linhas << (cortado.isEmpty() ? QStringLiteral("A importação da folha de %1/%2 parou.").arg(mes, ano)
                                 : QStringLiteral("A importação da folha de %1/%2 parou no arquivo %3.").arg(mes, ano, cortado));
    linhas << QStringLiteral("Tabelas com o mês substituído pelos arquivos: %1").arg(gravadas.size());
    linhas << gravadas;
    if (!incertas.isEmpty())
        linhas << QStringLiteral("Tabela que pode ou não ter o mês substituído:") << incertas;
    linhas << QStringLiteral("Tabelas que ficaram como estavam: %1").arg(mantidas.size());
    linhas << mantidas;
    linhas << QStringLiteral("Importe o mês de novo quando a conexão voltar.");
    return linhas.join(kQuebra);
}

// The year is cut to four characters, while the month is taken as given. Joined they form the
// DTREFEDOCU key, as in "2024" and "03" giving "202403", so the caller must pass two digits.
ImportadorFolha::ImportadorFolha(QSqlDatabase db, const QString &ano, const QString &mes, bool substituir)
    : m_db(std::move(db)), m_ano(ano.trimmed().left(4)), m_mes(mes), m_substituir(substituir)
{
}

QString ImportadorFolha::localizar(const QString &pasta, const QString &nome)
{
    // The files come from other systems, often in upper case, sometimes not.
    // A folder typed without its closing separator still holds the files.
    const QFileInfo procurado(QDir(pasta).filePath(nome));
    const QDir dir = procurado.dir();
    if (!dir.exists())
        return {};
    // An exact name wins over one that differs in case, which matters on file systems where both
    // can exist.
    if (procurado.isFile())
        return procurado.filePath();
    const QString alvo = procurado.fileName();
    // Hidden and system files are listed as well, as QDir would otherwise leave them out and the
    // file would be reported missing. Of several names differing only in case, the first listed is
    // taken.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (info.fileName().compare(alvo, Qt::CaseInsensitive) == 0)
            return info.filePath();
    return {};
}

ResumoFolha ImportadorFolha::importar(const QString &pasta)
{
    ResumoFolha resumo;
    const QList<TabelaFolha> &tabelas = tabelasFolha();
    // Another municipality's files would replace this one's month: the whole
    // folder is refused before anything is deleted or written.
    try {
        // Read anew on each run and kept in the object, because importarArquivo uses it for its
        // check of each line.
        m_municipio = codigosDoMunicipio(m_db);
    } catch (const shell::SqlError &e) {
        const shell::ErrorOutcome traduzido = shell::translateException(e);
        const QString texto = QStringLiteral("Não foi possível ler o código do município desta base de dados (TABEMPRESA); "
                                             "nenhum arquivo foi importado.");
        avisar({QStringLiteral("Atenção"),
                traduzido.messages.isEmpty() ? texto : texto + kQuebra + traduzido.messages.first().text,
                shell::MessageIcon::Warning});
        resumo.interrompida = true;
        return resumo;
    }
    if (!m_municipio.isEmpty()) {
        // All files are checked before the first is imported. Each file commits by itself, so a
        // mismatch found in the fifth during the import would come after four months of data had
        // been replaced.
        for (const TabelaFolha &t : tabelas) {
            const QString caminho = localizar(pasta, t.nomeArquivo(m_ano, m_mes));
            const QString municipio = caminho.isEmpty() ? QString() : municipioDoArquivo(caminho);
            // A missing, empty or unreadable file gives no code and does not block the others; the
            // loop below reports it.
            if (municipio.isEmpty() || doMunicipio(municipio, m_municipio))
                continue;
            avisar({QStringLiteral("Atenção"),
                    QStringLiteral("O arquivo %1 é do município %2 (campo 1 das linhas), e esta base de dados é do "
                                   "município %3.")
                            .arg(QDir::toNativeSeparators(caminho), municipio, textoCodigos(m_municipio))
                        + kQuebra + QStringLiteral("Nenhum arquivo foi importado e nenhum dado foi excluído: confira a pasta "
                                                   "dos arquivos da folha."),
                    shell::MessageIcon::Warning});
            resumo.interrompida = true;
            return resumo;
        }
    }
    for (int i = 0; i < tabelas.size(); ++i) {
        // Between files nothing is open, so a stop here keeps the files already committed and
        // simply does not start the next.
        if (cancelado()) {
            resumo.cancelada = true;
            break;
        }
        const QString nome = tabelas[i].nomeArquivo(m_ano, m_mes);
        const QString caminho = localizar(pasta, nome);
        ResultadoArquivo r;
        if (caminho.isEmpty()) {
            r.indice = i;
            r.situacao = SituacaoArquivo::NaoEncontrado;
            r.arquivo = QDir(pasta).filePath(nome);
            r.motivo = QStringLiteral("arquivo não encontrado");
        } else {
            r = importarArquivo(i, caminho);
        }
        // Called for a missing file as well, so each table moves the progress by the same span.
        if (m_progresso)
            m_progresso((i + 1) * kPassosPorArquivo);
        resumo.arquivos << r;
        if (m_concluido)
            m_concluido(r);
        // Only a failure or a lost connection ends the run. A file that is missing, empty or
        // already imported is recorded and the next one is tried.
        if (r.situacao == SituacaoArquivo::Falha) {
            resumo.interrompida = true;
            break;
        }
        if (r.situacao == SituacaoArquivo::ConexaoPerdida) {
            // Nothing more can be written on this connection: said once, by
            // whoever restores it.
            resumo.conexaoPerdida = r.textoDoBanco;
            resumo.interrompida = true;
            break;
        }
    }
    return resumo;
}

ResultadoArquivo ImportadorFolha::importarArquivo(int indice, const QString &caminho)
{
    const TabelaFolha &t = tabelasFolha().at(indice);
    const QString referencia = m_ano + m_mes;
    const QString nome = QFileInfo(caminho).fileName();
    ResultadoArquivo r;
    r.indice = indice;
    r.arquivo = caminho;
    // Failure is the starting value: an early return that sets nothing else makes importar stop
    // after this file.
    r.situacao = SituacaoArquivo::Falha;

    const QString cabecalho = QStringLiteral("Erro ao importar arquivo. ") + t.tabela + kQuebra;
    const QString mantido = QStringLiteral("Nenhuma linha do arquivo foi gravada; os dados já existentes de %1/%2 foram mantidos.")
                                .arg(m_mes, m_ano);
    const auto falhaDoBanco = [&](const shell::SqlError &erro, int linha) {
        if (platform::conexaoPerdida(erro.message())) {
            // The user is not told here; the server's text travels in textoDoBanco and importar
            // copies it to the summary. The wording depends on confirmacaoIncerta, which must be
            // set before this is called.
            r.situacao = SituacaoArquivo::ConexaoPerdida;
            r.textoDoBanco = erro.message();
            r.motivo = r.confirmacaoIncerta
                ? QStringLiteral("a conexão com a base de dados foi perdida ao confirmar a gravação; não se sabe se os "
                                 "dados de %1/%2 foram substituídos pelo arquivo")
                      .arg(m_mes, m_ano)
                : QStringLiteral("a conexão com a base de dados foi perdida durante a gravação; nenhuma linha do "
                                 "arquivo foi gravada e os dados já existentes foram mantidos");
            return r;
        }
        const QString onde = linha > 0 ? QStringLiteral(", linha %1").arg(linha) : QString();
        r.motivo = QStringLiteral("erro do banco de dados") + onde;
        const QString texto = cabecalho + QStringLiteral("Arquivo %1%2: erro do banco de dados.").arg(nome, onde) + kQuebra + mantido;
        const shell::ErrorOutcome traduzido = shell::translateException(erro);
        // An error that translates to no message still gets a warning of its own, so that it does
        // not pass in silence.
        if (traduzido.messages.isEmpty())
            avisar({QStringLiteral("Atenção"), texto, shell::MessageIcon::Warning});
        // Taken by value because the text and icon are changed: each message is put under the file
        // and line at fault, and a mere notice is raised to a warning since the file was not
        // imported.
        for (shell::UserMessage m : traduzido.messages) {
            m.text = texto + kQuebra + m.text;
            if (m.icon == shell::MessageIcon::Information)
                m.icon = shell::MessageIcon::Warning;
            avisar(m);
        }
        return r;
    };

    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly)) {
        r.motivo = QStringLiteral("não foi possível ler o arquivo: %1").arg(file.errorString());
        avisar({QStringLiteral("Atenção"), cabecalho + QStringLiteral("Arquivo %1: %2.").arg(nome, r.motivo),
                shell::MessageIcon::Warning});
        return r;
    }
    // At least 1, because the progress below divides by it.
    const qint64 tamanho = qMax<qint64>(1, file.size());

    try {
        // The month's old rows and every line of the file are one
        // transaction: a refused line leaves the month as it was.
        shell::TransactionScope transacao(m_db);

        // The test for old rows, their removal and the new rows share one transaction, so this
        // table's month is not replaced in part.
        QSqlQuery existe(m_db);
        if (!existe.prepare(QStringLiteral("SELECT FIRST 1 1 FROM ") + t.tabela + QStringLiteral(" WHERE DTREFEDOCU = ?")))
            return falhaDoBanco(shell::SqlError(existe.lastError()), 0);
        existe.addBindValue(referencia);
        if (!existe.exec())
            return falhaDoBanco(shell::SqlError(existe.lastError()), 0);
        const bool jaExiste = existe.next();
        // The query stops at its first row, so its cursor is closed before the same table is
        // changed.
        existe.finish();
        if (jaExiste && !m_substituir) {
            r.situacao = SituacaoArquivo::JaImportado;
            r.motivo = QStringLiteral("o período %1/%2 já foi importado (marque \"Excluir dados ja Importados do Periodo "
                                      "Selecionado?\" para substituí-lo)")
                           .arg(m_mes, m_ano);
            return r;
        }
        // From here on the old rows are gone inside the transaction. Each return before the commit
        // brings them back, as the scope ends without one.
        if (jaExiste) {
            QSqlQuery apagar(m_db);
            if (!apagar.prepare(QStringLiteral("DELETE FROM ") + t.tabela + QStringLiteral(" WHERE DTREFEDOCU = ?")))
                return falhaDoBanco(shell::SqlError(apagar.lastError()), 0);
            apagar.addBindValue(referencia);
            if (!apagar.exec())
                return falhaDoBanco(shell::SqlError(apagar.lastError()), 0);
        }

        // The key and DB come first, so data column c is parameter c + 2; gravarUma and the block
        // both count on it.
        QStringList colunas{t.chave, QStringLiteral("DB")};
        for (const ColunaFolha &c : t.colunas)
            colunas << c.nome;
        // Prepared even when bundles are used: it writes the last, shorter bundle and replays a
        // refused one.
        QSqlQuery inserir(m_db);
        if (!inserir.prepare(QStringLiteral("INSERT INTO ") + t.tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", "))
                             + QStringLiteral(") VALUES (") + QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "))
                             + QLatin1Char(')')))
            return falhaDoBanco(shell::SqlError(inserir.lastError()), 0);

        // Rows are bundled; a refused bundle is replayed row by row (the
        // failed statement left nothing behind) to name the line at fault.
        QStringList colunasDados;
        for (const ColunaFolha &c : t.colunas)
            colunasDados << c.nome;
        const QList<int> tamanhos = tamanhosColunas(m_db, t.tabela, colunasDados);
        int porBloco = 1;
        if (!tamanhos.isEmpty()) {
            // Example: columns of 10 and 40 characters give 16 + 42 + 162 = 220 bytes a row; 60000
            // / 220 is 272, cut to 200. With 2000 characters in one column a row takes 8018 bytes
            // and 7 rows fit.
            int bytes = 16;
            for (int tamanho : tamanhos)
                bytes += tamanho * 4 + 2; // UTF-8 connection: four bytes a character at most
            // The lower bound of 1 covers a row wider than the whole limit, which then goes
            // through the plain INSERT.
            porBloco = qBound(1, kBytesPorBloco / bytes, kMaxLinhasPorBloco);
        }
        QSqlQuery bloco(m_db);
        // A block the server will not prepare is no error: the import goes on one row at a time.
        if (porBloco > 1 && !bloco.prepare(sqlBloco(t.tabela, colunas, tamanhos, porBloco)))
            porBloco = 1;
        QList<QStringList> pendentes;
        QList<int> linhasPendentes;
        // Rows accepted so far. The keys follow from it, so it moves only after a statement
        // succeeded.
        int gravadas = 0;
        const auto gravarUma = [&](const QStringList &valores, int chave) {
            // Keys run -1, -2, -3 in file order and start over with each file.
            inserir.bindValue(0, -chave);
            inserir.bindValue(1, -1);
            for (int c = 0; c < valores.size(); ++c)
                inserir.bindValue(c + 2, valores[c]);
            return inserir.exec();
        };
        // Returns the line refused by the database, 0 when all went in.
        const auto descarregar = [&]() -> int {
            // The block has a fixed number of parameters, so only a full bundle can use it. With a
            // bundle size of 5, 12 rows go as two blocks and two single inserts.
            if (pendentes.size() == porBloco && porBloco > 1) {
                int p = 0;
                for (int r = 0; r < pendentes.size(); ++r) {
                    // Same keys as the single inserts would give: with 200 rows written, the first
                    // of the next bundle gets -201.
                    bloco.bindValue(p++, -(gravadas + r + 1));
                    bloco.bindValue(p++, -1);
                    for (const QString &v : std::as_const(pendentes[r]))
                        bloco.bindValue(p++, v);
                }
                // On refusal nothing is cleared or counted, so the loop below starts again from
                // the same rows and keys. If each then goes in singly, the import simply
                // continues.
                if (bloco.exec()) {
                    gravadas += int(pendentes.size());
                    pendentes.clear();
                    linhasPendentes.clear();
                    return 0;
                }
            }
            for (int r = 0; r < pendentes.size(); ++r) {
                // The rows before this one did go in, and the lists are not cleared. The caller
                // must therefore give up the file, reading the cause from `inserir`, which holds
                // the last error.
                if (!gravarUma(pendentes[r], gravadas + 1))
                    return linhasPendentes[r];
                ++gravadas;
            }
            pendentes.clear();
            linhasPendentes.clear();
            return 0;
        };

        engine::LeitorLinhas leitor(&file);
        QString linha;
        QString erro;
        QString aviso;
        AvisosLinhas avisos;
        int n = 0;
        while (leitor.proxima(&linha)) {
            const int numero = leitor.numero();
            // Counted by line number, before blank lines are skipped.
            if (numero % kLinhasPorAviso == 0) {
                // The file's share is scaled to one step less than its span; the last step is
                // given by importar once the file is finished, commit included.
                if (m_progresso)
                    m_progresso(indice * kPassosPorArquivo + int(leitor.posicao() * (kPassosPorArquivo - 1) / tamanho));
                if (cancelado()) {
                    // The situation is still Falha, so importar stops as well, and the open
                    // transaction is dropped with the rows written so far.
                    r.motivo = QStringLiteral("importação cancelada");
                    return r;
                }
            }
            if (linha.trimmed().isEmpty())
                continue;
            QStringList valores;
            if (!lerLinhaFolha(t, linha, referencia, &valores, &erro, &aviso))
                throw LinhaRecusada{numero, erro};
            // Repeated for each line because the early check saw only the first: a file that mixes
            // municipalities is refused at the first line that differs.
            if (!m_municipio.isEmpty() && valores.size() > 1 && !doMunicipio(valores[1], m_municipio))
                throw LinhaRecusada{numero, QStringLiteral("campo 1 (CDTCMCE): município %1, e esta base de dados é do "
                                                           "município %2")
                                                .arg(valores[1], textoCodigos(m_municipio))};
            avisos.anotar(numero, aviso);
            pendentes << valores;
            // Kept in step with pendentes: blank lines make the row count and the line number
            // drift apart, and the message must name the line.
            linhasPendentes << numero;
            ++n;
            // With a bundle size of 1 each line is written as soon as it is read.
            if (pendentes.size() == porBloco) {
                if (const int recusada = descarregar())
                    return falhaDoBanco(shell::SqlError(inserir.lastError()), recusada);
            }
        }
        // Writes what did not fill a bundle; without it the last rows would be missing from a
        // month reported as imported.
        if (const int recusada = descarregar())
            return falhaDoBanco(shell::SqlError(inserir.lastError()), recusada);
        // A read error looks like the end of the file to the loop. Asked before the commit, it
        // keeps a file read halfway from replacing the month.
        if (!leitor.erro().isEmpty()) {
            r.motivo = QStringLiteral("não foi possível ler o arquivo: %1").arg(leitor.erro());
            avisar({QStringLiteral("Atenção"), cabecalho + QStringLiteral("Arquivo %1: %2.").arg(nome, r.motivo) + kQuebra + mantido,
                    shell::MessageIcon::Warning});
            return r;
        }
        // Counts lines that are not blank. The old rows may already be deleted at this point, and
        // returning without a commit is what keeps them.
        if (n == 0) {
            // An empty file says nothing about the month: what is there stays.
            r.situacao = SituacaoArquivo::Vazio;
            r.motivo = QStringLiteral("arquivo vazio; nada foi importado e os dados existentes foram mantidos");
            return r;
        }
        inserir.finish();
        bloco.finish();
        try {
            // The single point where the file's changes become permanent; every return above it
            // leaves the month as it was.
            transacao.commit();
        } catch (const shell::AppError &e) {
            // A commit whose answer is lost may have been done by the server.
            r.confirmacaoIncerta = platform::conexaoPerdida(e.message());
            // Passed on to the handlers below, which build the result; the flag just set makes
            // them say that the outcome is unknown and not that the data were kept.
            throw;
        }
        r.situacao = SituacaoArquivo::Importado;
        r.registros = gravadas;
        // Imported as the record reads it; what was left out is said once.
        r.aviso = avisos.texto(nome);
        // Warnings do not alter the result: the file counts as imported and the run goes on.
        if (!r.aviso.isEmpty())
            avisar({QStringLiteral("Atenção"), t.tabela + QStringLiteral(" importada com avisos.") + kQuebra + r.aviso,
                    shell::MessageIcon::Warning});
        return r;
    } catch (const LinhaRecusada &e) {
        // No call to falhaDoBanco: the line was refused by the checks here and not by the
        // database, so there is no server text to translate.
        r.motivo = QStringLiteral("linha %1: %2").arg(e.linha).arg(e.porque);
        avisar({QStringLiteral("Atenção"),
                cabecalho + QStringLiteral("Arquivo %1, linha %2, %3.").arg(nome).arg(e.linha).arg(e.porque) + kQuebra + mantido,
                shell::MessageIcon::Warning});
        return r;
    } catch (const shell::SqlError &e) {
        return falhaDoBanco(e, 0);
    } catch (const shell::AppError &e) {
        // A lost connection can also arrive as a general error, for instance from the commit.
        // Wrapping it as SqlError sends it the same way as the others, so importar stops and
        // records the text.
        if (platform::conexaoPerdida(e.message()))
            return falhaDoBanco(shell::SqlError(e.message(), QString()), 0);
        // Any other general error keeps the situation Falha, and its own text serves as both
        // reason and warning.
        r.motivo = e.message();
        avisar({QStringLiteral("Atenção"), cabecalho + e.message(), shell::MessageIcon::Warning});
        return r;
    }
}

} // namespace payroll
