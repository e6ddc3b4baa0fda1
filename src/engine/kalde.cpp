/*
 * Generates record files from the year database on a worker thread, and builds the text or XML of
 * their queries on request. run() opens its own connection, prepares the history tables, then
 * inside one transaction builds the files, cross-checks their sums and writes them to the folder.
 * The built files sit in m_arquivos, one slot per entry of registro() at the same index, and the
 * later stages read them from there. Between stages continuar() tells whether a stop request, a
 * lost connection or a full disk has ended the run.
 */
#include "kalde.h"

#include "app_errors.h"
#include "conexao_perdida.h"
#include "design_mode.h"
#include "disco_da_base.h"
#include "execucoes.h"
#include "file_sink.h"
#include "funcoes.h"
#include "historico.h"
#include "registry.h"
#include "thread_release.h"
#include "transaction_scope.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlError>

namespace engine {
namespace {

// Entity numbers pasted into the queries: digits only, and at least one.
QString normalisedEntityList(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        throw shell::AppError(QStringLiteral("Nenhuma entidade foi selecionada para a geração dos arquivos."));
    // One to nine digits a number, blanks allowed around the commas; an empty item, as in "1,,2",
    // is refused.
    static const QRegularExpression list(QStringLiteral("^\\d{1,9}(\\s*,\\s*\\d{1,9})*$"));
    if (!list.match(trimmed).hasMatch())
        throw shell::AppError(QStringLiteral("Lista de entidades inválida: ") + trimmed);
    QStringList numbers = trimmed.split(QLatin1Char(','));
    // Rewriting each number drops blanks and leading zeros: "007 ,12" becomes "7, 12". Order and
    // duplicates stay as given.
    for (QString &n : numbers)
        n = QString::number(n.trimmed().toLongLong());
    return numbers.join(QStringLiteral(", "));
}

// Refuses text that is not a real calendar day, such as 31.02.2024, and hands back the text
// itself, not a reformatted date.
QString checkedDate(const QString &text)
{
    if (!QDate::fromString(text, QStringLiteral("dd.MM.yyyy")).isValid())
        throw shell::AppError(QStringLiteral("Data inválida para a geração: ") + text);
    return text;
}

// Accepts four digits followed by "00", as in "202400"; a bare "2024" throws.
QString checkedExercise(const QString &text)
{
    static const QRegularExpression exercise(QStringLiteral("^\\d{4}00$"));
    if (!exercise.match(text).hasMatch())
        throw shell::AppError(QStringLiteral("Exercício inválido para a geração: ") + text);
    return text;
}

// Arredonda changes its argument in place, so the rounding is done on this by-value copy.
double arredondado(double value)
{
    Arredonda(value, 2);
    return value;
}

// Mask "0.00" with the locale's decimal separator.
QString valor(double value)
{
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Base64 of the UTF-8 text in lines of 76 characters, with CR LF between lines and none after the
// last. 60 bytes give 80 characters: one line of 76 and one of 4. Empty text gives empty output.
QByteArray base64Lines(const QString &text)
{
    const QByteArray encoded = text.toUtf8().toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < encoded.size(); i += 76) {
        if (i)
            out += "\r\n";
        out += encoded.mid(i, 76);
    }
    return out;
}

} // namespace

// Each check throws shell::AppError on bad input, so a caller that gets an object has parameters
// fit to be pasted into the queries; muniCod is taken as it comes.
TKALDE::TKALDE(const QString &muniCod, const QString &exercOrc, const QString &entidades, const QString &dataIni,
               const QString &dataFim, QObject *parent)
    : QThread(parent)
{
    m_params.muniCod = muniCod;
    m_params.exercOrc = checkedExercise(exercOrc);
    m_params.entidades = normalisedEntityList(entidades);
    m_params.dataIni = checkedDate(dataIni);
    m_params.dataFim = checkedDate(dataFim);
    m_arquivos.resize(registro().size());
}

TKALDE::~TKALDE()
{
    shell::pararExecucao(this);
    wait();
}

// Null for an unknown class name and also for a known type with no file built. The object still
// owns the file returned.
TArquivo *TKALDE::arquivo(const QString &className) const
{
    const QList<RecordType> &types = registro();
    for (int i = 0; i < types.size(); ++i)
        if (types[i].className() == className)
            return m_arquivos[i].get();
    return nullptr;
}

void TKALDE::run()
{
    emit inicio();
    // Both flags make continuar() false, so a value left by an earlier start would stop this run
    // at once.
    m_causaPerda.clear();
    m_discoCheio = false;
    // The object's address in the name keeps two runs alive at the same time from sharing a
    // connection.
    const QString connection = QStringLiteral("kalde_geracao_%1").arg(quintptr(this));
    {
        // Connections belong to one thread: the run opens its own.
        QSqlDatabase db = shell::openYearConnection(connection, m_database);
        if (!db.isOpen()) {
            emit erro(QString(), QString(), 0,
                      QStringLiteral("Erro - Não foi possível abrir a base de dados: ") + db.lastError().databaseText(),
                      QString());
        } else {
            // Tables are created or adjusted here, before the reading transaction opens.
            if (continuar())
                PrepararHistorico(db);
            if (continuar())
                lerDeUmEstado(db, [&] {
                    // What the queries may read depends on the version of
                    // the accounting product that made the database.
                    m_params.colunas = shell::ColunasOpcionais::ler(db);
                    Gerar(db);
                    if (continuar())
                        Validar();
                    // The export also happens inside the reading transaction, which ends when
                    // these calls return.
                    if (continuar())
                        Exportar(m_path);
                });
            marcarNaoGravados();
        }
    }
    // The block above has ended and its handle is gone; Qt wants no QSqlDatabase left on a
    // connection when it is removed.
    shell::closeYearConnection(connection);
    emit fim();
}

void TKALDE::lerDeUmEstado(QSqlDatabase db, const std::function<void()> &leituras)
{
    // Every record and file of the month from one state of the database,
    // whatever other desks save meanwhile.
    try {
        const shell::TransactionScope estado(db);
        leituras();
    } catch (const shell::AppError &e) {
        // A lost connection gets its own message from perdeuConexao(), so the general one is sent
        // for other failures.
        if (!perdeuConexao(e.message()))
            emit erro(QString(), QString(), 0, QStringLiteral("Erro - Não foi possível iniciar a leitura da base: ") + e.message(),
                      QString());
    }
}

bool TKALDE::continuar() const { return !isInterruptionRequested() && m_causaPerda.isEmpty() && !m_discoCheio; }

void TKALDE::pararPorDiscoCheio(const QString &mensagem)
{
    m_discoCheio = true;
    emit erro(QString(), QString(), 0, QStringLiteral("Erro - ") + mensagem, QString());
}

// Tells whether an error text means a lost connection and, the first time, records it and reports
// it. Later calls still return true but stay silent, so callers can use this to classify an error
// without repeating the message.
bool TKALDE::perdeuConexao(const QString &textoDoBanco)
{
    if (!platform::conexaoPerdida(textoDoBanco))
        return false;
    if (m_causaPerda.isEmpty()) {
        m_causaPerda = textoDoBanco;
        emit erro(QString(), QString(), 0,
                  QStringLiteral("Erro - ") + shell::mensagemConexaoPerdida(m_database.path, textoDoBanco)
                      + QStringLiteral(" A geração foi interrompida e nenhum arquivo dela foi gravado; gere os arquivos "
                                       "novamente quando a conexão voltar."),
                  QString());
    }
    return true;
}

void TKALDE::marcarNaoGravados()
{
    // A row says success only for a file written whole: a record whose lines
    // never reached the folder (the run stopped first) says it was not
    // generated. A write that failed has said so already.
    for (const std::unique_ptr<TArquivo> &a : m_arquivos)
        if (a && !a->gravou() && !a->Linhas().empty() && a->status() != QLatin1String("E"))
            emit progresso(a->Prefixo(), a->Sufixo() + a->TipoDoc(), a->Titulo(), QStringLiteral("A"));
}

QStringList TKALDE::gruposMarcados() const
{
    QStringList out;
    for (auto it = m_gerar.cbegin(); it != m_gerar.cend(); ++it)
        if (it.value())
            out << it.key();
    return out;
}

void TKALDE::PrepararHistorico(QSqlDatabase db)
{
    const QList<const RecordType *> tipos = tabelasLidasNaGeracao(m_params, gruposMarcados());
    const QString naoGerado = QStringLiteral("A geração foi interrompida e nenhum arquivo dela foi gravado.");
    const QString falta = faltaDeEspacoParaTabelas(db, tipos, naoGerado);
    // Space is checked for the whole list before the first table is touched; a non-empty answer is
    // the message to show, and the run stops there.
    if (!falta.isEmpty())
        return pararPorDiscoCheio(falta);
    for (const RecordType *type : tipos) {
        if (!continuar())
            return;
        QString error;
        // After a lost connection this goes round once more and leaves through continuar(). Any
        // other failure but a disk that refuses writes is a warning, and the next table is tried.
        if (VerificarTabela(db, *type, &error) || perdeuConexao(error))
            continue;
        // Nothing more is written on an attachment whose write failed.
        if (shell::gravacaoNaBaseFalhou(error))
            return pararPorDiscoCheio(shell::mensagemDiscoCheio(db.databaseName(), naoGerado));
        emit erro(type->grupo, type->bloco(), 0,
                  QStringLiteral("Aviso - Não foi possível criar ou ajustar a tabela %1: %2").arg(type->tabelaHistorico(), error),
                  QString());
    }
}

void TKALDE::abandonar(std::unique_ptr<TKALDE> run)
{
    if (!run)
        return;
    // Its notices go nowhere now: the window that listened is closing.
    run->disconnect();
    // Letting the pointer go out of scope would delete the object here and block the caller in the
    // destructor until the thread ended. The hand-over comes after disconnect(), which would also
    // cut connections made by it.
    shell::releaseWhenFinished(run.release());
}

void TKALDE::Gerar(QSqlDatabase db)
{
    try {
        const QList<RecordType> &types = registro();
        for (int i = 0; i < types.size(); ++i) {
            // Once the run must stop, the remaining rounds just pass through here and their slots
            // are left as they were.
            if (!gerar(types[i].grupo) || !continuar())
                continue;
            auto arquivo = std::make_unique<TArquivo>(types[i], m_params);
            arquivo->setFuncProgress([this](const QString &g, const QString &c, const QString &d, const QString &s) {
                emit progresso(g, c, d, s);
            });
            arquivo->setFuncError([this](const QString &g, const QString &c, int col, const QString &d, const QString &l) {
                emit erro(g, c, col, d, l);
            });
            arquivo->setTipobalancete(QStringLiteral("C"));
            arquivo->setPedidoParada([this] { return isInterruptionRequested(); });
            // Stored before it is filled, so that if Gerar stops halfway marcarNaoGravados() still
            // finds its lines and can mark them as not generated.
            m_arquivos[i] = std::move(arquivo);
            m_arquivos[i]->Gerar(db);
            // The first connection lost ends the run, said once.
            perdeuConexao(m_arquivos[i]->conexaoPerdida());
        }
    } catch (const std::exception &e) {
        // The try surrounds the loop, so an exception in one record type also ends the generation
        // of those after it.
        mostrarExcecao(QString::fromUtf8(e.what()));
    }
}

// Compares sums that must agree between record types and returns one message per pair that differs
// or could not be compared; an empty list means nothing to report. The sums come through `soma`,
// so the rules need no database or files of their own. `falhou` may be empty, and then no record
// counts as unreadable.
QStringList checagensCruzadas(const SomaDeColuna &soma, bool gerarDCD, bool gerarBAL, const LeituraFalhou &falhou)
{
    QStringList found;
    const auto s = [&](const char *className, const char *coluna) { return soma(QLatin1String(className), QLatin1String(coluna)); };
    // `lado` and `outro` name the sums as the messages show them.
    const auto cruzar = [&](const QString &lado, const QString &outro, std::initializer_list<const char *> classes,
                            std::optional<double> x, std::optional<double> y) {
        // No sum means that the record was not generated, which is no error: the pair is skipped
        // without a message.
        if (!x || !y)
            return;
        // The first unreadable record settles the pair with a single message. mid(4) cuts the "T"
        // and the group from the class name: "TDCDNF602" is shown as "NF602".
        for (const char *c : classes) {
            if (falhou && falhou(QLatin1String(c))) {
                // A record that could not be read has no sums to blame.
                found << QStringLiteral("Erro - A soma de %1 não foi comparada com a soma de %2: o registro %3 não pôde "
                                        "ser lido.")
                             .arg(lado, outro, QLatin1String(c).mid(4));
                return;
            }
        }
        // Sums of cents in binary carry tails, such as 0.30000000000000004 against 0.3. With both
        // sides rounded to two places the exact comparison is sound, and a difference of one cent
        // is still reported.
        const double a = arredondado(*x), b = arredondado(*y);
        if (a != b)
            found << QStringLiteral("Erro - Soma de %1(%2) difere da soma de %3(%4)").arg(lado, valor(a), outro, valor(b));
    };
    // One missing term leaves the difference without a value, so cruzar skips the pair instead of
    // taking the term as zero.
    const auto diferenca = [](std::optional<double> a, std::optional<double> b) -> std::optional<double> {
        if (!a || !b)
            return std::nullopt;
        return *a - *b;
    };

    if (gerarDCD)
        cruzar(QStringLiteral("NF602:ValBruto"), QStringLiteral("IF603:ValTotItem"), {"TDCDNF602", "TDCDIF603"},
               s("TDCDNF602", "ValBruto"), s("TDCDIF603", "ValTotItem"));
    // The two checks left set a BAL record against a DCD one, so they need both groups.
    if (!gerarDCD || !gerarBAL)
        return found;
    // With 1000.00 in ValLiqNoMes and 50.00 in ValEstornLiqNoMes, LQ612 must add up to 950.00.
    cruzar(QStringLiteral("BD302:\"ValLiqNoMes-ValEstornLiqNoMes\""), QStringLiteral("LQ612:ValLiq"), {"TBALBD302", "TDCDLQ612"},
           diferenca(s("TBALBD302", "ValLiqNoMes"), s("TBALBD302", "ValEstornLiqNoMes")), s("TDCDLQ612", "ValLiq"));
    cruzar(QStringLiteral("BD302:\"ValPagoNoMes-ValEstornPagNoMes\""), QStringLiteral("NP604:ValNotaPag"),
           {"TBALBD302", "TDCDNP604"},
           diferenca(s("TBALBD302", "ValPagoNoMes"), s("TBALBD302", "ValEstornPagNoMes")), s("TDCDNP604", "ValNotaPag"));
    return found;
}

void TKALDE::Validar()
{
    // Only record types generated in this run take part.
    const SomaDeColuna soma = [this](const QString &className, const QString &coluna) -> std::optional<double> {
        // An empty slot becomes "no value" rather than 0, which would be reported as a difference.
        const TArquivo *a = arquivo(className);
        return a ? std::optional<double>(a->SomarColuna(coluna)) : std::nullopt;
    };
    const LeituraFalhou falhou = [this](const QString &className) {
        const TArquivo *a = arquivo(className);
        return a && a->leituraFalhou();
    };
    // Differences are reported and nothing more: run() goes on to Exportar whether or not any were
    // found.
    for (const QString &message :
         checagensCruzadas(soma, gerar(QStringLiteral("DCD")), gerar(QStringLiteral("BAL")), falhou))
        emit erro(QString(), QString(), 0, message, QString());
}

void TKALDE::Exportar(const QString &path)
{
    // Without a folder nothing can be written: say so rather than end quietly.
    if (path.trimmed().isEmpty()) {
        emit erro(QString(), QString(), 0, QStringLiteral("Erro - A pasta de destino dos arquivos não foi informada."),
                  QString());
        return;
    }
    // mkpath creates missing parent folders too and succeeds when the folder is already there.
    if (!QDir().mkpath(path)) {
        emit erro(QString(), QString(), 0, QStringLiteral("Erro - Não foi possível criar a pasta ") + path, QString());
        return;
    }
    try {
        const QList<RecordType> &types = registro();
        // A stop request is seen between files, so the file being written is finished or fails by
        // itself, and those written before it stay in the folder.
        for (int i = 0; i < types.size() && !isInterruptionRequested(); ++i)
            if (gerar(types[i].grupo) && m_arquivos[i])
                m_arquivos[i]->Exportar(path);
    } catch (const std::exception &e) {
        mostrarExcecao(QString::fromUtf8(e.what()));
    }
}

QString TKALDE::GetBlocoSQL(const QString &grupo, const QString &bloco) const
{
    // Group "DCD" and block "NF602" make the class name "TDCDNF602"; an unknown pair gives an
    // empty text.
    const RecordType *type = recordTypeByClass(QLatin1Char('T') + grupo + bloco);
    if (!type)
        return {};
    // A temporary file object builds the text, so the lines held in m_arquivos are not disturbed.
    TArquivo temporary(*type, m_params);
    temporary.setTipobalancete(QStringLiteral("C"));
    return temporary.GerarSQL();
}

// Captions and sources go in as base64, whose alphabet has no XML markup characters, so SQL
// containing "<" or "&" needs no escaping.
QByteArray querySetXml(const QString &grupo, const QList<QPair<QString, QString>> &queries)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ibe_sql_queries><queryset><caption>";
    xml += base64Lines(grupo) + "</caption>";
    for (const auto &[caption, source] : queries)
        xml += "<query><caption>" + base64Lines(caption) + "</caption><source>" + base64Lines(source) + "</source></query>";
    xml += "</queryset></ibe_sql_queries>\r\n";
    return xml;
}

// Writes the queries of one group to <group>.xml in `path`, which must already exist as far as
// this method goes: unlike Exportar, it creates no folder. `error` may be null.
bool TKALDE::SaveXMLGrupo(const QString &grupo, const QString &path, QString *error) const
{
    static const QRegularExpression trailingSpace(QStringLiteral("[\\s]+$"));
    QList<QPair<QString, QString>> queries;
    const QString prefix = QLatin1Char('T') + grupo;
    for (const RecordType &type : registro()) {
        // A group is recognised by its class name prefix; one that matches no type still gives a
        // file, with a caption and no queries.
        if (!type.className().startsWith(prefix))
            continue;
        // A query of its own, so the run's lines stay for the line view.
        TArquivo temporary(type, m_params);
        temporary.setTipobalancete(QStringLiteral("G"));
        QString sql = temporary.GerarSQL();
        if (sql.isEmpty())
            continue;
        sql.remove(trailingSpace);
        // The caption is the class name without "T" and the group: "TDCDNF602" in group "DCD"
        // becomes "NF602".
        queries.append({type.className().mid(prefix.size()), sql});
    }
    const QString fileName = QDir(path).filePath(grupo + QStringLiteral(".xml"));
    platform::FileSink file(fileName);
    file.write(querySetXml(grupo, queries));
    // Success is judged by commit() alone, after the whole document has been handed over.
    if (file.commit())
        return true;
    if (error)
        *error = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString());
    return false;
}

} // namespace engine
