/*
 * Turns error texts and exception objects into ErrorOutcome values: the messages to show, plus
 * flags asking the caller to reconnect or terminate. Nothing is displayed here. There are two
 * independent routes. translateException picks a rule set by exception kind and stops at the first
 * rule that matches, whereas tratarErroOutcome runs all its checks on one text and collects a
 * message from each that applies. Both search an ASCII upper-cased copy of the text and cut names
 * out of the original by position, which works because upperAscii keeps the length unchanged. The
 * support contact is shared state, read when a message that needs it is built.
 */
#include "error_translation.h"

#include "app_errors.h"

#include <QLatin1Char>
#include <QLatin1String>

#include <climits>

namespace shell {

namespace {

// ---------------------------------------------------------------------------
// Text helpers with the 1-based positions the product's rules are written in.
// They clamp instead of failing: the error texts come from outside and the
// arithmetic on them can go negative or past the end.

/// 1-based position of `needle` in `text`, 0 when absent (case-sensitive).
int pos(QLatin1String needle, const QString &text)
{
    // indexOf gives -1 when nothing is found, so adding 1 yields both the 1-based position and the
    // 0 for "absent".
    return int(text.indexOf(needle)) + 1;
}

/// `count` characters of `text` from 1-based `start`; empty for a count
/// below 1 or a start past the end; a start below 1 counts as 1.
QString copy(const QString &text, qint64 start, qint64 count)
{
    if (count <= 0 || start > text.size())
        return {};
    // Raising the start does not shorten the count: copy("abc", -1, 2) returns "ab".
    if (start < 1)
        start = 1;
    // The count is compared with what is left instead of being added to the start, so the
    // LLONG_MAX passed by copyFrom cannot overflow.
    const qint64 available = text.size() - (start - 1);
    return text.mid(start - 1, count < available ? count : available);
}

/// `text` from 1-based `start` to the end.
QString copyFrom(const QString &text, qint64 start)
{
    return copy(text, start, LLONG_MAX);
}

/// The text before its first LF (all of it when there is none).
QString upToLineFeed(const QString &text)
{
    const qsizetype lf = text.indexOf(QLatin1Char('\n'));
    return lf < 0 ? text : text.left(lf);
}

// Builds the ordinary message; the defaults give an information box that belongs to the main
// window.
UserMessage box(const QString &text, const QString &caption = QStringLiteral("Atenção"),
                    MessageIcon icon = MessageIcon::Information, bool ownedByMainWindow = true)
{
    return UserMessage{caption, text, icon, ownedByMainWindow};
}

// Used when the database structure does not match the program: a missing table or column, or a
// field of another type. Only the caption differs from an ordinary box.
UserMessage structureError(const QString &text)
{
    return box(text, QStringLiteral("ERRO DE ESTRUTURA"));
}

/// Messages of Tratar_Erro's checks 3 to 9: free-standing error boxes.
UserMessage postError(const QString &text)
{
    return box(text, QStringLiteral("Erro"), MessageIcon::Error, false);
}

// Wraps one message as an outcome with no reconnect or terminate request. An empty text adds no
// message, so a caller can pass on an empty translation and nothing is shown.
ErrorOutcome single(const UserMessage &msg)
{
    ErrorOutcome outcome;
    if (!msg.text.isEmpty())
        outcome.messages.append(msg);
    return outcome;
}

// ---------------------------------------------------------------------------
// Message texts.

const QString kMenuAtualizacao =
    QStringLiteral("\"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!");
// Has no closing punctuation because each text that uses it continues the sentence with its own
// ending.
const QString kCasoAtualizacao =
    QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"");

QString campoNaoEncontradoText(const QString &field, const QString &table)
{
    return QStringLiteral("O Campo \"") + field + QStringLiteral("\" não foi encontrado na tabela ") + table
        + QStringLiteral("!! \rAtualize a estrutura dos arquivos!!!\rComo: ") + kMenuAtualizacao + QStringLiteral("\r\r")
        + kCasoAtualizacao
        + QStringLiteral("-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.");
}

QString tipoModificadoText(const QString &field)
{
    return QStringLiteral("O Tipo do Campo \"") + field
        + QStringLiteral("\" foi modificado !!  \rAtualize a estrutura dos arquivos!!!\r"
                         "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - "
                         "\"Correção da Estrutura\"!!!\r\r")
        + kCasoAtualizacao + QStringLiteral(" pela internet no site.");
}

QString tabelaNaoEncontradaText(const QString &table)
{
    return QStringLiteral("A Tabela \"") + table
        + QStringLiteral("\" não foi encontrada no banco de dados !! \rAtualize a estrutura dos arquivos!!!\rComo: ")
        + kMenuAtualizacao + QStringLiteral("\r\r") + kCasoAtualizacao
        + QStringLiteral("-\"TABDEF\" pelo atualizador automático ou pela internet no site. ");
}

QString colunaNaoEncontradaText(const QString &column)
{
    return QStringLiteral("O Campo \"") + column
        + QStringLiteral("\" não foi encontrado na tabela !! \rAtualize a estrutura dos arquivos!!!\rComo: ")
        + kMenuAtualizacao + QStringLiteral("\r\r") + kCasoAtualizacao
        + QStringLiteral("-\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo site.");
}

QString falhaConexaoText(const QString &m)
{
    return QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + m;
}

// ---------------------------------------------------------------------------
// Support contact of the corrupt-database message; a setting of the installation.

struct SupportContact {
    QString name = QStringLiteral("Suporte Técnico");
    QString email = QStringLiteral("suporte@example.com.br");
};

// Created with the defaults on first use and kept for the life of the process. It is returned by
// reference so setSupportContact can replace it in place.
SupportContact &supportContact()
{
    static SupportContact contact;
    return contact;
}

// ---------------------------------------------------------------------------
// AppException's rules per exception family.

/// Name of the field in "<dataset>: Field 'NAME' ..." texts, with p the
/// position of "Field": the text after the opening apostrophe up to the next one.
QString quotedFieldName(const QString &m, int p)
{
    // "Field" and the space after it take 6 characters, so the rest begins at the opening
    // apostrophe, which mid(1) then drops. In "Table1: Field 'NOME' not found" p is 9, the rest
    // starts at position 15, and the result is NOME. Without a closing apostrophe the whole
    // remainder is returned.
    const QString rest = copyFrom(m, qint64(p) + 6);
    const QString name = rest.mid(1);
    const qsizetype apostrophe = name.indexOf(QLatin1Char('\''));
    return apostrophe < 0 ? name : name.left(apostrophe);
}

/// The platform's range text: "<value> is not a valid value for field '<name>'.
/// The allowed range is <low> to <high>".
QString rangeErrorText(const QString &m)
{
    // The offsets below rest on the lengths of these phrases: 30 characters for the first and 20
    // for the second. If either wording changes, the offsets must change with it.
    const qint64 a = pos(QLatin1String("is not a valid value for field"), m);
    const qint64 b = pos(QLatin1String("The allowed range is"), m);
    const qint64 t = pos(QLatin1String("to"), m);
    const QString value = copy(m, 1, a - 1).trimmed();
    // a + 32 skips the first phrase, a space and the opening apostrophe; the 35 also takes off the
    // closing apostrophe, the full stop and one separator. For "150 is not a valid value for field
    // 'PercPerda'. The allowed range is 0 to 100", a is 5 and b is 49, so 9 characters are read
    // from position 37: PercPerda. If the range phrase is absent, b is 0, the count goes negative
    // and the name is empty.
    QString name = copy(m, a + 32, b - a - 35).trimmed();
    const QString low = copy(m, b + 20, t - b - 20).trimmed();
    const QString high = copyFrom(m, t + 2).trimmed();
    // These two field names are replaced by readable wording; other names are shown as they came.
    if (name == QLatin1String("PercConsumo"))
        name = QStringLiteral("Percentual de Consumo");
    else if (name == QLatin1String("PercPerda"))
        name = QStringLiteral("Percentual da Perda");
    return QStringLiteral("O Valor Informado de: <") + value + QStringLiteral("%> é Inválido!!  O Valor do Campo  <")
        + name + QStringLiteral(">  deve estar entre  <") + low + QStringLiteral(">  e  <") + high
        + QStringLiteral("%>");
}

// Shows the connection failure with the original text and asks the caller to reconnect. The fixed
// prefix keeps the text from being empty, so the request comes with a message.
ErrorOutcome reconnectOutcome(const QString &m)
{
    ErrorOutcome outcome = single(box(falhaConexaoText(m)));
    outcome.reconnect = true;
    return outcome;
}

// Rules for database exceptions, tried from top to bottom with the first match returning. Order
// therefore matters: an exact or narrower test has to stay above a broader one that would also
// accept its text.
ErrorOutcome translateDatabaseError(const QString &m)
{
    const QString u = upperAscii(m);
    // Three ways to match: `has` finds a case-sensitive fragment, `upperHas` finds a fragment
    // whatever the case of its ASCII letters (its needle must be upper case), and `is` demands the
    // whole text.
    const auto has = [&m](const char *needle) { return m.contains(QLatin1String(needle)); };
    const auto upperHas = [&u](const char *needle) { return u.contains(QLatin1String(needle)); };
    const auto is = [&m](const char *text) { return m == QLatin1String(text); };

    if (has("Field") && upperHas("NOT FOUND")) {
        // The dataset name is what precedes the colon and space before "Field". With p at 9 in
        // "Table1: Field 'NOME' not found", p - 3 takes 6 characters: Table1.
        const int p = pos(QLatin1String("Field"), m);
        return single(structureError(campoNaoEncontradoText(quotedFieldName(m, p), copy(m, 1, p - 3))));
    }
    if (has("Field") && upperHas("IS NOT OF THE EXPECTED TYPE")) {
        const int p = pos(QLatin1String("Field"), m);
        return single(structureError(tipoModificadoText(quotedFieldName(m, p))));
    }
    // Only the bare text gets this warning. A longer text containing the same words falls through
    // to the later "Key violation" rule, which appends the original message to keep its details.
    if (is("Key violation"))
        return single(box(QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"),
                              QStringLiteral("Atenção"), MessageIcon::Warning));
    if (is("Master has detail records. Cannot delete or modify."))
        return single(box(QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado em "
                                             "outro(s) cadastro(s).\r\rVerifique e tente novamente...")));
    if (has("a valid date"))
        return single(box(QStringLiteral("Data inválida, favor redigitá-la.")));
    if (has("must have a value")) {
        // Expects a text starting with "Field ", so position 7 is the opening apostrophe. In
        // "Field 'NOME' must have a value" p is 14 and p - 8 takes 6 characters, giving 'NOME'
        // with its apostrophes.
        const qint64 p = pos(QLatin1String("must have a value"), m);
        return single(box(QStringLiteral("O Campo ") + copy(m, 7, p - 8) + QStringLiteral(" deve ser preenchido!!")));
    }
    if (has("Record locked by another user"))
        return single(box(QStringLiteral("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro "
                                             "usuário.\r\rVerifique, ou tente mais tarde.")));
    if (is("Record/Key deleted"))
        return single(box(QStringLiteral("Este registro foi excluído por outro usuário!!")));
    if (has("Field value required")) {
        const qint64 q = pos(QLatin1String("Field:"), m);
        return single(box(QStringLiteral("O Campo ") + copy(m, q + 7, q + 27) + QStringLiteral(" deve ser preenchido!!")));
    }
    if (is("Cannot perform this operation on a closed dataset"))
        return single(box(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!")));
    if (has("There is no default printer currently selected"))
        return single(box(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão.")));
    if (has("Table does not exist")) {
        // "File:" and one space take 6 characters, so the copy starts at the file name and runs to
        // the end of the text.
        const qint64 f = pos(QLatin1String("File:"), m);
        return single(box(QStringLiteral("O Arquivo não existe. -> ") + copyFrom(m, f + 6)));
    }
    if (has("Dataset not in edit or insert mode"))
        return single(box(QStringLiteral("O Arquivo não está em modo edição ou inserção!!")));
    if (has("Cannot focus a disable"))
        return single(box(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!")));
    if (has("empty dataset"))
        return single(box(QStringLiteral("Operação inválida em uma tabela vazia!!")));
    if (has("Circular datalinks are not"))
        return single(box(QStringLiteral("Ocorreu um Circular Datalink!!")));
    if (has("is not a valid floating point"))
        return single(box(QStringLiteral("Número inválido favor redigitá-lo!")));
    if (has("Key violation"))
        return single(box(QStringLiteral("Violação de chave primária! Código já existe! Verifique! \r") + m));
    if (has("Invalid input value."))
        return single(box(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] "
                                             "para retornar o conteúdo anterior")));
    // rangeErrorText relies on this phrase being present, because it measures the other parts from
    // its position.
    if (has("is not a valid value for field"))
        return single(box(rangeErrorText(m)));
    // Compared in upper case and placed after the specific rules, so a text that one of them
    // recognises is reported without asking for a reconnection.
    if (upperHas("UNABLE TO COMPLETE"))
        return reconnectOutcome(m);
    // An unrecognised text is shown untranslated; an empty one produces no message at all.
    return single(box(m));
}

// Rules for errors that are not database exceptions but may still carry engine text. Only three
// situations are recognised: unknown table, unknown column and lost connection. The final fallback
// has a fixed prefix, so even an empty error text gives a message.
ErrorOutcome translateOtherError(const QString &m)
{
    const QString u = upperAscii(m);
    if (u.contains(QLatin1String("TABLE UNKNOWN"))) {
        // The table's name is the line after "Table unknown"; the driver puts
        // other engine lines before it, so count from that line, not from the
        // start of the text.
        const qint64 p = pos(QLatin1String("TABLE UNKNOWN"), u);
        return single(structureError(tabelaNaoEncontradaText(upToLineFeed(copyFrom(m, p + 14)))));
    }
    if (u.contains(QLatin1String("COLUMN UNKNOWN"))) {
        const qint64 p = pos(QLatin1String("UNKNOWN"), u);
        // Here the position is that of "UNKNOWN" alone: 7 letters plus one separator make p + 8.
        // The large count just means "the rest", since only the first line of it is kept.
        return single(structureError(colunaNaoEncontradaText(upToLineFeed(copy(m, p + 8, 19999)))));
    }
    if (u.contains(QLatin1String("UNABLE TO COMPLETE")))
        return reconnectOutcome(m);
    return single(box(QStringLiteral("O seguinte erro ocorreu...\rErro:") + m));
}

} // namespace

// ---------------------------------------------------------------------------

QString upperAscii(const QString &text)
{
    // Works on a copy and changes only a to z, one character for one. Accented letters stay as
    // they are and the length never changes, unlike full Unicode upper-casing, which can lengthen
    // a text. Positions found in the result are therefore valid in the original.
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    }
    return result;
}

// Returns a line feed followed by the text from the 1-based `start` through the next double quote,
// that quote included. Starting at the F of constraint "FK_A" on table, the result is a line feed
// and then FK_A". When no quote follows, everything to the end is returned.
QString RETORNA(int start, const QString &text)
{
    const QString rest = copyFrom(text, start);
    const qsizetype quote = rest.indexOf(QLatin1Char('"'));
    return QLatin1Char('\n') + (quote < 0 ? rest : rest.left(quote + 1));
}

// Replaces both values at once. Texts already built keep the old contact; later ones use the new
// one.
void setSupportContact(const QString &name, const QString &email)
{
    supportContact() = SupportContact{name, email};
}

// Maps an engine code to the user's text. The original message is appended only in some cases, and
// elsewhere it is dropped. A code not listed gives an empty string, which translateException
// passes to single(), so the resulting outcome holds no message.
QString interBaseCodeText(qint64 code, const QString &message)
{
    switch (code) {
    case 335544321:
        return QStringLiteral("Expressão numérica inválida ou string truncada. Contate Suporte");
    case 335544324:
        return QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativa") + message;
    case 335544346:
        return QStringLiteral("Tabelas de Sistema Corrompidas");
    case 335544363:
        return QStringLiteral("Operação inválida. Transação inválida ou Nula. Reinicie o Computador ");
    case 335544375:
        return QStringLiteral("O Serviço do Interbase está desligado.\rCausas prováveis:\r"
                              "(*) O Interbase Server não foi instalado\r"
                              "(*) O Interbase Server foi desinstalado do Servidor\r"
                              "(*) O Serviço do Interbase Server não está sendo ativado na inicalização do Windows\r"
                              "digite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo");
    // Both codes share one text, and the appended message is what tells them apart.
    case 335544402:
    case 335544415:
        return QStringLiteral("Internal ERROR. ") + message;
    case 335544404: {
        // The contact is read at the moment of translation, so a setSupportContact call made
        // earlier is reflected here.
        const SupportContact &contact = supportContact();
        return QStringLiteral("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate ")
            + contact.name + QLatin1Char('\r') + QStringLiteral("ou email ") + contact.email;
    }
    case 335544451:
        return QStringLiteral("A atualização atual conflita com outro processo na rede\r"
                              "O Registro pode estar sendo atualizado por outro Usuário");
    case 335544466:
        return QStringLiteral("Este registro não pode ser excluído porque\r"
                              "Existem outros que dependem dele e que não foram excluídos");
    case 335544472:
        return QStringLiteral("Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador") + message;
    case 335544517:
        return QStringLiteral("Exceção encontrata no banco de dados. ") + message;
    case 335544531:
        return QStringLiteral("Voce não pode entrar com um Registro NULO.");
    case 335544665:
        return QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado");
    case 335544676:
        return QStringLiteral("Falta de Memória no Servidor Interbase");
    case 335544706:
        return QStringLiteral("O Nome do Servidor não foi Encontrado ") + message;
    case 335544721:
        return QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado ") + message;
    case 335544722:
        return QStringLiteral("Erro na Conexão de Rede Local ") + message;
    case 335544726:
        return QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede");
    case 335544741:
        return QStringLiteral("Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na "
                              "\rlocalidade selecionada ou tente mais tarde.");
    case 335544751:
        return QStringLiteral("O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido");
    case 335544753:
        return QStringLiteral("Usuário Já Existente no Interbase");
    case 335544754:
        return QStringLiteral("Erro Adicionando Usuário");
    case 335544755:
        return QStringLiteral("Erro Modificando dados do Usuário");
    case 335544756:
        return QStringLiteral("Erro deletando Usuário do Servidor Interbase");
    default:
        return {};
    }
}

// Chooses the rule set for a known kind. `interBaseCode` matters only for InterBase errors and
// `debuggerAttached` only for access violations; the remaining kinds ignore both. An outcome
// without messages is a valid result, so callers must not assume there is something to show.
ErrorOutcome translateException(ExceptionKind kind, const QString &message, qint64 interBaseCode,
                                bool debuggerAttached)
{
    switch (kind) {
    case ExceptionKind::InterBase:
        return single(box(interBaseCodeText(interBaseCode, message)));
    case ExceptionKind::Database:
        return translateDatabaseError(message);
    case ExceptionKind::Convert:
        return single(box(QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão "
                                                    "dentro da faixa permitida! O seguinte Erro Ocorreu:")
                                     + message));
    case ExceptionKind::AccessViolation:
        // Only developers can make sense of it; users get nothing.
        if (!debuggerAttached)
            return {};
        return single(box(QStringLiteral("Erro de violação de compartilhamento de Memória.\rErro interno "
                                                    "da aplicação.Anote o módulo que você está operando\r e contate "
                                                    "seu representante...\r\r")
                                     + message));
    // Leaves the switch for the general rules below; the other kinds have already returned inside
    // it.
    case ExceptionKind::Other:
        break;
    }
    return translateOtherError(message);
}

// Finds the kind from the exception's dynamic type and forwards to the overload above. The casts
// are tried in order and the first success decides, so where one class derives from another the
// derived one must be tested first. This overload never reports AccessViolation; that kind has to
// be passed explicitly.
ErrorOutcome translateException(const std::exception &error, bool debuggerAttached)
{
    if (const auto *ib = dynamic_cast<const InterBaseError *>(&error))
        return translateException(ExceptionKind::InterBase, ib->message(), ib->code(), debuggerAttached);
    if (const auto *db = dynamic_cast<const DatabaseError *>(&error))
        return translateException(ExceptionKind::Database, db->message(), 0, debuggerAttached);
    if (const auto *convert = dynamic_cast<const ConvertError *>(&error))
        return translateException(ExceptionKind::Convert, convert->message(), 0, debuggerAttached);
    if (const auto *app = dynamic_cast<const AppError *>(&error))
        return translateException(ExceptionKind::Other, app->message(), 0, debuggerAttached);
    // An exception outside the application's own classes offers only what(), whose bytes are read
    // as UTF-8.
    return translateException(ExceptionKind::Other, QString::fromUtf8(error.what()), 0, debuggerAttached);
}

// ---------------------------------------------------------------------------
// Tratar_Erro: every check runs; each adds its message.

ErrorOutcome tratarErroOutcome(const QString &errorText, TratarErroDatabase &db)
{
    // Messages use `e`, the original text, or `u`, its upper-cased copy. The checks search `u`, so
    // their needles must be written in upper case.
    const QString &e = errorText;
    const QString u = upperAscii(e);
    const auto upperHas = [&u](const QString &needle) { return u.contains(needle); };
    ErrorOutcome outcome;
    // Set by each check that adds a message, and read at the end to decide whether the general
    // message is needed. A new check must set it too, or its message would be followed by the
    // general one.
    bool shown = false;

    // Duplicate detail of a payment discount: only a problem under the
    // parameters that control the discount balance by the revenue detail.
    if (upperHas(QStringLiteral("UNQ1_DESCON_DETALHE")) && upperHas(QStringLiteral("_RECEIT_DESCON_DETALHE"))
        && upperHas(QStringLiteral("_DESCSUB")) && upperHas(QStringLiteral("_SUBORD"))) {
        // The parameters are requested only once all four names have been found. When none come
        // back, or they do not meet the condition below, this check stays silent and the later
        // ones still run.
        if (const std::optional<DescontoParametros> params = db.descontoParametros()) {
            const QString &r = params->receitaDetalhe;
            // One match is enough: receitaDetalhe equal to N or ME, or ctaPagDesco equal to N.
            if (r == QLatin1String("N") || r == QLatin1String("ME") || params->ctaPagDesco == QLatin1String("N")) {
                outcome.messages.append(box(
                    QStringLiteral(
                        "Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\r"
                        "Conforme parametrizado, o sistema está controlando o saldo financeiro do desconto pelo "
                        "Detalhamento da Ficha de Receita. \r\r"
                        "Verifique se existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha de Receita. "
                        "\r\rOBS: Esta verificação ocorre independente do Detalhamento da Conta Corrente possuir data "
                        "de encerramento. \r\rDescrição do problema: \r")
                        + e,
                    QStringLiteral("Atenção"), MessageIcon::Warning));
                shown = true;
            }
        }
    }

    // The only check that asks for termination. It does not return, so a text that also contains
    // FK_ yields two messages, this one first, and the terminate request remains set.
    if (upperHas(QStringLiteral("DEADLOCK"))) {
        outcome.messages.append(box(
            QStringLiteral("Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o "
                           "problema entre em contato com seu representante ou suporte técnico, informando o problema "
                           "abaixo.\r\rDescrição do problema: \r")
                + e,
            QStringLiteral("Atenção"), MessageIcon::Warning));
        outcome.terminate = true;
        shown = true;
    }

    // `p` is a 0-based index, while RETORNA counts from 1, hence the + 1. The index comes from `u`
    // but cuts `e`, so the constraint name appears in its original case.
    if (const qsizetype p = u.indexOf(QLatin1String("VALOR_MENOR_ANULADO")); p >= 0) {
        outcome.messages.append(postError(
            QStringLiteral("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já "
                           "existir uma anulação! \rA Operação será cancelada.\r\r Checagem:")
            + RETORNA(int(p) + 1, e)));
        shown = true;
    }

    // Takes the first FK_ in the text as the start of the constraint name and shows it up to its
    // closing quote.
    if (const qsizetype p = u.indexOf(QLatin1String("FK_")); p >= 0) {
        outcome.messages.append(postError(
            QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
                           "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:")
            + RETORNA(int(p) + 1, e)));
        shown = true;
    }

    // Either fragment is enough, and a text with both still gives one message. The details are
    // shown from the upper-cased copy.
    if (upperHas(QStringLiteral("UNIQUE INDEX")) || upperHas(QStringLiteral("PK_"))) {
        outcome.messages.append(postError(
            QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será "
                           "cancelada.\r")
            + u));
        shown = true;
    }

    // Shows a fixed text without the original error, so the name of the field is not given.
    if (upperHas(QStringLiteral("MUST HAVE A VALUE"))) {
        outcome.messages.append(postError(
            QStringLiteral("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor")));
        shown = true;
    }

    if (upperHas(QStringLiteral("COLUMN UNKNOWN"))) {
        outcome.messages.append(postError(
            QStringLiteral("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
                           "TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não "
                           "Encontrado:")
            + u));
        shown = true;
    }

    // Only ASCII letters are upper-cased, so the accented ones stay lower case.
    if (upperHas(QStringLiteral("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!"))
        || upperHas(QStringLiteral("FALHA CATASTRóFICA"))) {
        // The lock record is read only after one of the two texts has matched. Without a record
        // nothing is added and `shown` keeps its value, so the general message can still appear.
        if (const std::optional<BloqueioBanco> lock = db.bloqueio()) {
            // With "S" the user sees who holds the lock and that person's message. With another
            // value the error is shown as it came, without the lock explanation.
            if (lock->bloqBanco == QLatin1String("S"))
                outcome.messages.append(postError(
                    QStringLiteral("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!"
                                   "\r\rA Operação será cancelada.\r\rUsuário responsável pelo bloqueio: ")
                    + lock->bloqNome + QStringLiteral("\rMensagem do usuário: ") + lock->bloqMsg
                    + QStringLiteral("\r\rErro:") + e));
            else
                outcome.messages.append(postError(e));
            shown = true;
        }
    }

    // Guarantees at least one message: when no check above has added one, the original text is
    // shown under a general heading.
    if (!shown)
        outcome.messages.append(postError(QStringLiteral("Ocorreram Problemas...\r") + e));
    return outcome;
}

} // namespace shell
