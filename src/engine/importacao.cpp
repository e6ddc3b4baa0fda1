#include "importacao.h"

#include "app_errors.h"
#include "error_translation.h"
#include "historico.h"
#include "insercao_linhas.h"
#include "larguras_colunas.h"
#include "leitor_linhas.h"
#include "registry.h"
#include "transaction_scope.h"

#include "client_statement.h"
#include "client_transaction.h"
#include "conexao_perdida.h"
#include "disco_da_base.h"
#include "trava_importacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <cstring>

namespace engine {

namespace {

/// Lines read between two progress notices: often enough for a smooth bar,
/// rarely enough not to flood the window's queue.
constexpr int kLinhasPorAviso = 500;

const QString kQuebra = QStringLiteral("\r\n");

/// "01" to "12" only: the month comes from the file name, not from its lines.
bool mesValido(const QString &mes)
{
    if (mes.size() != 2 || !mes[0].isDigit() || !mes[1].isDigit())
        return false;
    const int m = mes.toInt();
    return m >= 1 && m <= 12;
}

/// The record type of a file (group from its extension, code and number); only
/// one with a layout has a history table.
const RecordType *tipoDoArquivo(const QString &grupo, const QString &codigo, const QString &numero)
{
    for (const RecordType &t : registro())
        if (t.grupo == grupo && t.codigo == codigo && t.numero == numero)
            return t.layout ? &t : nullptr;
    return nullptr;
}

shell::UserMessage aviso(const QString &texto)
{
    return {QStringLiteral("Atenção"), texto, shell::MessageIcon::Warning};
}

/// Whether a line holds nothing but blanks (letters outside ASCII
/// included, as QString::trimmed() sees them).
bool linhaEmBranco(const QByteArray &linha)
{
    const QByteArrayView aparado = QByteArrayView(linha).trimmed();
    if (aparado.isEmpty())
        return true;
    return !aparado.contains(',') && QString::fromUtf8(aparado).trimmed().isEmpty();
}

/// Fields of a file line as UTF-8, after a free first slot for the month:
/// split at every ",", double quotes removed. A field quoted only at its ends
/// (or not at all) is a view into `linha`; any other is copied without its
/// quotes into `semAspas`, which the views point into.
void camposUtf8(const QByteArray &linha, QByteArray *semAspas, QList<QByteArrayView> *campos)
{
    semAspas->resize(linha.size()); // never grown below: the views stay valid
    char *destino = semAspas->data();
    campos->clear();
    campos->append(QByteArrayView());
    const char *de = linha.constData();
    const char *const fim = de + linha.size();
    while (true) {
        const auto *virgula = static_cast<const char *>(std::memchr(de, ',', size_t(fim - de)));
        const char *inicio = de;
        const char *ate = virgula ? virgula : fim;
        if (ate - inicio >= 2 && *inicio == '"' && ate[-1] == '"') {
            ++inicio;
            --ate;
        }
        if (std::memchr(inicio, '"', size_t(ate - inicio))) {
            const char *const copia = destino;
            for (const char *c = inicio; c < ate; ++c)
                if (*c != '"')
                    *destino++ = *c;
            inicio = copia;
            ate = destino;
        }
        campos->append(QByteArrayView(inicio, ate));
        if (!virgula)
            return;
        de = virgula + 1;
    }
}

/// The first value of a refused row wider than its column: "the field X has
/// n characters; its column takes at most m"; empty when none is (the
/// refusal was something else). `valores[i]` goes into `colunas[i]`.
QString valorLargoDemais(const QSqlDatabase &db, const QString &tabela, const QStringList &colunas,
                         const QList<QByteArrayView> &valores)
{
    QHash<QString, int> larguras;
    try {
        larguras = shell::largurasColunasTexto(db, tabela);
    } catch (const shell::SqlError &) {
        return {}; // the engine's own text still says what happened
    }
    for (qsizetype i = 0; i < valores.size() && i < colunas.size(); ++i) {
        const int largura = larguras.value(colunas.at(i).toUpper(), 0);
        const qsizetype tamanho = QString::fromUtf8(valores.at(i)).size();
        if (largura > 0 && tamanho > largura)
            return QStringLiteral("o campo %1 tem %2 caracteres; a coluna aceita no máximo %3")
                .arg(colunas.at(i))
                .arg(tamanho)
                .arg(largura);
    }
    return {};
}

/// Kind of import under which the months are held against other desks.
const QString kOrigemTravas = QStringLiteral("HISTORICO");

QString listaDeMeses(const QStringList &meses)
{
    if (meses.size() == 1)
        return QStringLiteral("o mês ") + meses.first();
    return QStringLiteral("os meses ") + meses.join(QStringLiteral(", "));
}

QString nomesEntreParenteses(const QStringList &nomes)
{
    return nomes.isEmpty() ? QString() : QStringLiteral(" (") + nomes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString mantido(const QString &mes)
{
    return QStringLiteral("Nenhuma linha do arquivo foi gravada; os dados do mês %1 foram mantidos.").arg(mes);
}

} // namespace

/// A file of the folder as its name reads: the record type and month it holds,
/// or why it is left alone.
struct ImportadorArquivos::Arquivo {
    QFileInfo info;
    const RecordType *type = nullptr;
    QString mes;
    QString motivo;   ///< empty for a file to import
    bool avisar = false; ///< a skip the user is told about as it happens
};

ImportadorArquivos::ImportadorArquivos(QSqlDatabase db, const QString &exercicio)
    : m_db(std::move(db)), m_exercicio(exercicio.trimmed().left(4))
{
}

const QMap<QString, QString> &ImportadorArquivos::tabelaCodigos()
{
    static const QMap<QString, QString> codigos = {
        {"GE", "101"}, {"OR", "103"}, {"UO", "104"}, {"CB", "106"}, {"XC", "107"}, {"UG", "108"}, {"OD", "109"},
        {"RE", "201"}, {"BR", "301"}, {"BD", "302"}, {"RX", "303"}, {"DX", "304"}, {"BC", "305"}, {"BB", "306"},
        {"BE", "307"}, {"BA", "308"}, {"TR", "401"}, {"AT", "402"}, {"TX", "403"}, {"AX", "404"}, {"LI", "501"},
        {"PE", "502"}, {"CL", "503"}, {"MC", "504"}, {"LT", "505"}, {"TL", "506"}, {"DL", "507"}, {"CO", "511"},
        {"CT", "513"}, {"PC", "531"}, {"PP", "532"}, {"CC", "533"}, {"MS", "534"}, {"OC", "535"}, {"DC", "536"},
        {"PS", "537"}, {"NE", "601"}, {"LQ", "612"}, {"NF", "602"}, {"IF", "603"}, {"NP", "604"}, {"PF", "613"},
        {"CP", "605"}, {"AE", "606"}, {"EF", "607"}, {"DP", "609"}, {"EL", "610"}, {"EG", "611"}, {"XD", "614"},
        {"XE", "615"}, {"TF", "807"}, {"DA", "805"}, {"AP", "951"}, {"DS", "952"}, {"RA", "953"}, {"IR", "954"},
        {"ER", "955"}, {"CR", "956"}, {"SR", "957"}, {"FP", "958"}, {"AF", "959"}, {"RC", "999"},
    };
    return codigos;
}

bool ImportadorArquivos::pastaExiste(const QString &pasta)
{
    return !pasta.trimmed().isEmpty() && QDir(pasta).exists();
}

QStringList ImportadorArquivos::campos(const QString &linha)
{
    // No field can hold a comma or a double quote: the quotes only mark text.
    QStringList out = linha.split(QLatin1Char(','));
    for (QString &c : out)
        c.remove(QLatin1Char('"'));
    return out;
}

QString textoResumo(const ResumoImportacao &r)
{
    if (!r.mesesEmUso.isEmpty())
        return QStringLiteral("Importação recusada: outra mesa está importando %1 nas tabelas de histórico desta base "
                              "de dados. Nada foi importado; importe de novo quando ela terminar.")
            .arg(listaDeMeses(r.mesesEmUso));
    QStringList linhas;
    if (r.cancelada)
        linhas << QStringLiteral("Importação cancelada.");
    else if (!r.conexaoPerdida.isEmpty())
        linhas << QStringLiteral("Importação interrompida: a conexão com a base de dados foi perdida.");
    else if (!r.discoCheio.isEmpty())
        linhas << QStringLiteral("Importação interrompida.") << r.discoCheio;
    else if (r.interrompida && !r.falhas.isEmpty())
        linhas << QStringLiteral("Importação interrompida no arquivo %1.").arg(r.falhas.last());
    else if (r.interrompida)
        linhas << QStringLiteral("Importação interrompida.");
    else
        linhas << QStringLiteral("Importação concluída.");
    linhas << QStringLiteral("Arquivos importados: %1 (%2 linhas gravadas)").arg(r.importados.size()).arg(r.linhasGravadas);
    const auto lista = [&](const QString &titulo, const QStringList &arquivos) {
        linhas << titulo.arg(arquivos.size());
        for (const QString &a : arquivos)
            linhas << QStringLiteral("    ") + a + QStringLiteral(": ") + r.motivos.value(a);
    };
    lista(QStringLiteral("Arquivos não importados: %1"), r.falhas);
    if (!r.naoIniciados.isEmpty())
        linhas << QStringLiteral("Arquivos não iniciados: %1").arg(r.naoIniciados.size()) + nomesEntreParenteses(r.naoIniciados);
    lista(QStringLiteral("Arquivos ignorados: %1"), r.ignorados);
    return linhas.join(kQuebra);
}

QString textoImportacaoCortada(const ResumoImportacao &r)
{
    QStringList linhas;
    if (!r.cortado.isEmpty() && r.cortadoNaConfirmacao)
        linhas << QStringLiteral("A importação parou ao confirmar o arquivo %1: não se sabe se os dados do mês %2 foram "
                                 "substituídos por ele.")
                      .arg(r.cortado, QFileInfo(r.cortado).completeBaseName().mid(6, 2));
    else if (!r.cortado.isEmpty())
        linhas << QStringLiteral("A importação parou no arquivo %1: nenhuma linha dele foi gravada e os dados do mês %2 "
                                 "foram mantidos.")
                      .arg(r.cortado, QFileInfo(r.cortado).completeBaseName().mid(6, 2));
    else
        linhas << QStringLiteral("A importação parou ao preparar as tabelas de histórico, antes do primeiro arquivo.");
    linhas << QStringLiteral("Arquivos importados inteiros: %1").arg(r.importados.size()) + nomesEntreParenteses(r.importados);
    linhas << QStringLiteral("Arquivos não iniciados: %1").arg(r.naoIniciados.size()) + nomesEntreParenteses(r.naoIniciados);
    linhas << QStringLiteral("Importe a pasta de novo quando a conexão voltar.");
    return linhas.join(kQuebra);
}

ResumoImportacao ImportadorArquivos::importar(const QString &pasta, const Aviso &avisoFn)
{
    ResumoImportacao resumo;
    const auto avisar = [&avisoFn](const shell::UserMessage &m) {
        if (avisoFn)
            avisoFn(m);
    };

    if (!pastaExiste(pasta)) {
        avisar({QStringLiteral("Atenção"), QStringLiteral("O diretório não existe!"), shell::MessageIcon::Information});
        return resumo;
    }

    // Every file is classified first, so the progress bar knows the bytes to read.
    QList<Arquivo> arquivos;
    qint64 total = 0;
    for (const QFileInfo &info : QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        Arquivo a;
        a.info = info;
        const QString grupo = info.suffix().toUpper().trimmed();
        const QString nome = info.completeBaseName();
        const QString codigo = nome.mid(0, 2).toUpper().trimmed();
        const QString ano = nome.mid(2, 4).toUpper().trimmed();
        a.mes = nome.mid(6, 2).toUpper().trimmed();
        const QString numero = tabelaCodigos().value(codigo);
        if (!grupos().contains(grupo, Qt::CaseInsensitive))
            a.motivo = QStringLiteral("não é um arquivo do SIM (extensão \"%1\")").arg(info.suffix());
        else if (nome.size() != 8)
            a.motivo = QStringLiteral("o nome não tem a forma do SIM (código, ano e mês: CCAAAAMM)");
        else if (numero.isEmpty())
            a.motivo = QStringLiteral("código de registro \"%1\" desconhecido").arg(codigo);
        else if (ano != m_exercicio)
            a.motivo = QStringLiteral("arquivo do exercício %1; o exercício atual é %2").arg(ano, m_exercicio);
        else if (!mesValido(a.mes))
            a.motivo = QStringLiteral("mês \"%1\" inválido").arg(a.mes);
        else if (!(a.type = tipoDoArquivo(grupo, codigo, numero))) {
            a.motivo = QStringLiteral("o registro %1 do grupo %2 não tem tabela de histórico").arg(codigo + numero, grupo);
            a.avisar = true;
        } else {
            total += info.size();
        }
        arquivos << a;
    }

    // The files still to import from `desde` on, when the import stops.
    const auto naoIniciados = [&arquivos](qsizetype desde) {
        QStringList out;
        for (qsizetype i = desde; i < arquivos.size(); ++i)
            if (arquivos[i].motivo.isEmpty())
                out << arquivos[i].info.fileName();
        return out;
    };
    const auto perdeu = [&](const QString &textoDoBanco) {
        resumo.conexaoPerdida = textoDoBanco;
        resumo.interrompida = true;
        resumo.naoIniciados = naoIniciados(0);
        return resumo;
    };

    // Two desks writing the same month would each delete the other's rows
    // before adding their own: the months are held in the database (every
    // desk sees them) for the whole import, or nothing is done.
    QStringList meses;
    for (const Arquivo &a : std::as_const(arquivos))
        if (a.motivo.isEmpty() && !meses.contains(a.mes))
            meses << a.mes;
    shell::TravaImportacao trava(m_db, kOrigemTravas);
    if (!meses.isEmpty()) {
        switch (trava.travar(meses)) {
        case shell::TravaImportacao::Resultado::Obtida:
            break;
        case shell::TravaImportacao::Resultado::EmUso:
            resumo.mesesEmUso = trava.emUso();
            resumo.interrompida = true;
            return resumo;
        case shell::TravaImportacao::Resultado::Falha:
            if (platform::conexaoPerdida(trava.erro().message))
                return perdeu(trava.erro().message);
            resumo.interrompida = true;
            avisar(aviso(QStringLiteral("Importação interrompida: não foi possível reservar na base de dados %1 para "
                                        "esta importação; nada foi importado.")
                             .arg(listaDeMeses(meses))
                         + kQuebra + trava.erro().message));
            return resumo;
        }
    }

    // The tables' room is known ahead: a disk that cannot take them is
    // said before anything is written.
    const auto semEspaco = [&](const QString &mensagem) {
        resumo.discoCheio = mensagem;
        resumo.interrompida = true;
        resumo.naoIniciados = naoIniciados(0);
        return resumo;
    };
    QList<const RecordType *> comTabela;
    for (const RecordType &type : registro())
        if (type.layout)
            comTabela << &type;
    const QString nadaImportado = QStringLiteral("Nada foi importado.");
    if (!meses.isEmpty()) {
        const QString falta = faltaDeEspacoParaTabelas(m_db, comTabela, nadaImportado);
        if (!falta.isEmpty())
            return semEspaco(falta);
    }

    // Each statement commits on its own, before any file's transaction.
    for (const RecordType *type : std::as_const(comTabela)) {
        if (cancelado()) {
            resumo.cancelada = true;
            return resumo;
        }
        QString erro;
        if (VerificarTabela(m_db, *type, &erro))
            continue;
        if (platform::conexaoPerdida(erro))
            return perdeu(erro);
        if (shell::gravacaoNaBaseFalhou(erro))
            return semEspaco(shell::mensagemDiscoCheio(m_db.databaseName(), nadaImportado));
    }

    qint64 feito = 0;
    for (qsizetype i = 0; i < arquivos.size(); ++i) {
        const Arquivo &a = arquivos[i];
        const QString nome = a.info.fileName();
        if (!a.motivo.isEmpty()) {
            resumo.ignorados << nome;
            resumo.motivos.insert(nome, a.motivo);
            if (a.avisar)
                avisar({QStringLiteral("Atenção"),
                        QStringLiteral("Arquivo %1 não importado: %2.").arg(nome, a.motivo),
                        shell::MessageIcon::Information});
            continue;
        }
        if (cancelado()) {
            resumo.cancelada = true;
            return resumo;
        }

        int linhas = 0;
        QString motivo;
        const Resultado resultado = importarArquivo(a, avisoFn, feito, total, linhas, motivo);
        feito += a.info.size();
        if (m_progresso)
            m_progresso(feito, total, nome);
        switch (resultado) {
        case Resultado::Importado:
            resumo.importados << nome;
            resumo.linhasGravadas += linhas;
            break;
        case Resultado::Vazio:
            resumo.ignorados << nome;
            resumo.motivos.insert(nome, motivo);
            break;
        case Resultado::Falha:
            resumo.falhas << nome;
            resumo.motivos.insert(nome, motivo);
            break;
        case Resultado::Interromper:
            resumo.falhas << nome;
            resumo.motivos.insert(nome, motivo);
            resumo.interrompida = true;
            return resumo;
        case Resultado::Cancelado:
            resumo.falhas << nome;
            resumo.motivos.insert(nome, motivo);
            resumo.cancelada = true;
            return resumo;
        case Resultado::ConexaoPerdida:
            // Said once, by whoever restores the connection: nothing more
            // can be written on this one.
            resumo.falhas << nome;
            resumo.motivos.insert(nome, m_confirmacaoIncerta
                                            ? QStringLiteral("a conexão com a base de dados foi perdida ao confirmar o "
                                                             "arquivo: não se sabe se os dados do mês %1 foram substituídos")
                                                  .arg(a.mes)
                                            : QStringLiteral("a conexão com a base de dados foi perdida; nenhuma linha do "
                                                             "arquivo foi gravada e os dados do mês %1 foram mantidos")
                                                  .arg(a.mes));
            resumo.conexaoPerdida = motivo;
            resumo.cortado = nome;
            resumo.cortadoNaConfirmacao = m_confirmacaoIncerta;
            resumo.interrompida = true;
            resumo.naoIniciados = naoIniciados(i + 1);
            return resumo;
        case Resultado::DiscoCheio:
            // Nothing more is written on this attachment: the file's
            // transaction is rolled back and no other is begun.
            resumo.falhas << nome;
            resumo.motivos.insert(nome, QStringLiteral("o disco da base de dados está cheio; nenhuma linha do arquivo "
                                                       "foi gravada e os dados do mês %1 foram mantidos")
                                            .arg(a.mes));
            resumo.discoCheio = shell::mensagemDiscoCheio(
                m_db.databaseName(), QStringLiteral("A importação parou no arquivo %1: nenhuma linha dele foi gravada e "
                                                    "os dados do mês %2 foram mantidos.")
                                         .arg(nome, a.mes));
            resumo.interrompida = true;
            resumo.naoIniciados = naoIniciados(i + 1);
            return resumo;
        }
    }
    return resumo;
}

ImportadorArquivos::Resultado ImportadorArquivos::importarArquivo(const Arquivo &a, const Aviso &avisoFn,
                                                                  qint64 feitoAntes, qint64 total, int &linhas,
                                                                  QString &motivo)
{
    const QString nome = a.info.fileName();
    const QString &mes = a.mes;
    const RecordType &type = *a.type;
    linhas = 0;
    m_confirmacaoIncerta = false;
    const auto avisar = [&avisoFn](const shell::UserMessage &m) {
        if (avisoFn)
            avisoFn(m);
    };
    // A line the file should not have: the whole file is refused.
    const auto recusar = [&](int linha, const QString &porque, const QString &detalhe) {
        motivo = QStringLiteral("linha %1: %2").arg(linha).arg(porque);
        avisar(aviso(QStringLiteral("Arquivo %1 não importado: linha %2: %3.").arg(nome).arg(linha).arg(porque) + kQuebra
                     + (detalhe.isEmpty() ? QString() : detalhe + kQuebra) + mantido(mes)));
        return Resultado::Falha;
    };
    // A database failure: the engine's text through the application's
    // translator, after the file, the line and what became of the month.
    const auto falhaDoBanco = [&](const shell::SqlError &erro, int linha, Resultado resultado) {
        if (platform::conexaoPerdida(erro.message())) {
            motivo = erro.message();
            return Resultado::ConexaoPerdida;
        }
        if (shell::gravacaoNaBaseFalhou(erro.message())) {
            motivo = erro.message();
            return Resultado::DiscoCheio;
        }
        const QString onde = linha > 0 ? QStringLiteral(" na linha %1").arg(linha) : QString();
        motivo = QStringLiteral("erro do banco de dados") + onde;
        const QString cabecalho = QStringLiteral("Arquivo %1 não importado: erro do banco de dados%2.").arg(nome, onde)
                                  + kQuebra + mantido(mes);
        const shell::ErrorOutcome traduzido = shell::translateException(erro);
        if (traduzido.messages.isEmpty())
            avisar(aviso(cabecalho));
        for (shell::UserMessage m : traduzido.messages) {
            m.text = cabecalho + kQuebra + m.text;
            // A file left out is a warning, whatever the text.
            if (m.icon == shell::MessageIcon::Information)
                m.icon = shell::MessageIcon::Warning;
            avisar(m);
        }
        return resultado;
    };

    QFile file(a.info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        motivo = QStringLiteral("não foi possível ler o arquivo: %1").arg(file.errorString());
        avisar(aviso(QStringLiteral("Arquivo %1 não importado: %2.").arg(nome, motivo)));
        return Resultado::Falha;
    }

    const QString tabela = type.tabelaHistorico();
    QStringList colunas;
    for (const ColunaHistorico &c : colunasHistorico(type))
        colunas << c.nome;
    const int quantCampos = int(colunas.size()) - 1;

    // The month's deletion and every row of the file are one transaction of
    // the client's own on the connection's attachment: a wrong line, a
    // refused row or a stop leaves the month as it was.
    if (shell::TransactionScope::isActive(m_db.connectionName())) {
        motivo = shell::transacaoJaAbertaMessage(m_db.connectionName());
        avisar(aviso(QStringLiteral("Arquivo %1 não importado: %2").arg(nome, motivo)));
        return Resultado::Interromper;
    }
    platform::ClientTransaction transacao(m_db);
    const auto erroDoCliente = [](const platform::ClientError &e) {
        return shell::SqlError(e.message, QString::number(e.sqlcode));
    };
    if (!transacao.isOpen())
        return falhaDoBanco(erroDoCliente(transacao.error()), 0, Resultado::Falha);

    const QByteArray numero = type.numero.toUtf8();
    InsercaoLinhas inserir(transacao, tabela, colunas);
    bool apagado = false;
    int gravadas = 0;
    const auto falhaDaGravacao = [&]() {
        return falhaDoBanco(inserir.erro(), inserir.linhaDoErro(), Resultado::Falha);
    };
    // A value wider than its column is the file's fault, not the database's:
    // the message and the summary name the line, the field and the width.
    const auto falhaDoValor = [&](int linha, const QList<QByteArrayView> &valoresDaLinha) {
        const QString largo = valorLargoDemais(m_db, tabela, colunas, valoresDaLinha);
        if (largo.isEmpty())
            return falhaDaGravacao();
        return recusar(linha, largo, inserir.erro().message());
    };
    const QByteArray mesUtf8 = mes.toUtf8();
    LeitorLinhas leitor(&file);
    QByteArray linha;
    QByteArray semAspas;
    QList<QByteArrayView> valores;
    while (leitor.proximaUtf8(&linha)) {
        const int n = leitor.numero();
        if (n % kLinhasPorAviso == 0) {
            if (m_progresso)
                m_progresso(feitoAntes + leitor.posicao(), total, nome);
            if (cancelado()) {
                motivo = QStringLiteral("importação cancelada; os dados do mês %1 foram mantidos").arg(mes);
                return Resultado::Cancelado;
            }
        }
        if (linhaEmBranco(linha))
            continue;
        if (!leitor.terminada())
            return recusar(n, QStringLiteral("linha incompleta (o arquivo termina no meio da linha)"), QString());
        camposUtf8(linha, &semAspas, &valores);
        if (valores.size() != quantCampos + 1)
            return recusar(
                n, QStringLiteral("%1 campos; o registro %2 tem %3").arg(valores.size() - 1).arg(type.bloco()).arg(quantCampos),
                tabela + QStringLiteral(" não importada:\r\nColunas arquivo: ") + QString::number(valores.size() - 1)
                    + QStringLiteral("\r\nColunas tabela:  ") + QString::number(quantCampos));
        const QByteArrayView primeiro = valores.at(1).trimmed();
        if (primeiro != numero && QString::fromUtf8(primeiro).trimmed() != type.numero)
            return recusar(
                n, QStringLiteral("registro \"%1\" num arquivo do registro %2").arg(QString::fromUtf8(primeiro).trimmed(), type.numero),
                QString());

        if (!apagado) {
            // Only a file with lines replaces the month.
            platform::ClientStatement apagar(transacao);
            if (!apagar.prepare(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE MES_REF = ?")))
                return falhaDoBanco(erroDoCliente(apagar.error()), 0, Resultado::Interromper);
            apagar.setText(0, mesUtf8);
            if (!apagar.execute())
                return falhaDoBanco(erroDoCliente(apagar.error()), 0, Resultado::Interromper);
            platform::ClientStatement abrir(transacao);
            if (!abrir.prepare(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE 1 = 0")) || !abrir.execute())
                return falhaDoBanco(erroDoCliente(abrir.error()), 0, Resultado::Interromper);
            QHash<QString, int> larguras1252;
            try {
                larguras1252 = shell::largurasColunasWin1252(m_db, tabela);
            } catch (const shell::SqlError &e) {
                return falhaDoBanco(e, 0, Resultado::Interromper);
            }
            if (!inserir.preparar(larguras1252))
                return falhaDaGravacao();
            apagado = true;
        }
        valores[0] = mesUtf8;
        if (!inserir.gravar(n, valores))
            return falhaDoValor(n, valores);
        ++gravadas;
    }
    if (!leitor.erro().isEmpty()) {
        motivo = QStringLiteral("não foi possível ler o arquivo: %1").arg(leitor.erro());
        avisar(aviso(QStringLiteral("Arquivo %1 não importado: %2.").arg(nome, motivo) + kQuebra + mantido(mes)));
        return Resultado::Falha;
    }
    if (!apagado) {
        motivo = QStringLiteral("arquivo vazio; os dados do mês %1 foram mantidos").arg(mes);
        avisar(aviso(QStringLiteral("Arquivo %1 vazio: nada foi importado e os dados do mês %2 foram mantidos.")
                         .arg(nome, mes)));
        return Resultado::Vazio;
    }
    if (!transacao.commit()) {
        const shell::SqlError erro = erroDoCliente(transacao.error());
        // Lost while committing: the server may have committed before its
        // answer was lost.
        m_confirmacaoIncerta = platform::conexaoPerdida(erro.message());
        return falhaDoBanco(erro, 0, Resultado::Falha);
    }
    linhas = gravadas;
    return Resultado::Importado;
}

} // namespace engine
