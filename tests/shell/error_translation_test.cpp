/*
 * Tables of cases drive the functions that turn exceptions, Firebird codes and raw error texts
 * into message boxes. Small builders make the expected boxes, parameterized tests feed the rows to
 * the function under test, and the results are compared message by message and in order, together
 * with the reconnect and terminate flags. Classification is checked relatively: the overload for a
 * caught exception must agree with the one that takes an explicit kind. Tratar_Erro runs against a
 * fake database that also counts its reads. The support contact outlives a single test, so the
 * test that changes it puts it back.
 */
#include "error_translation.h"

#include "app_errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace shell;

namespace {

// Literals with accents have to be decoded as UTF-8 explicitly; read as Latin-1, "ã" would turn
// into two characters and the comparisons would fail.
QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Readable form of a message for assertion failures: CR and LF made visible.
std::string describe(const UserMessage &m)
{
    // Indexed below by the numeric value of the icon, so the order must follow the enumerators,
    // and a new icon needs an entry here as well.
    static const char *const icons[] = {"none", "information", "warning", "error"};
    QString text = m.text;
    // Edits a copy, so the message under test stays as it was. CR and LF get different marks
    // because the texts mix both: a bare CR printed to a terminal moves back to the line start and
    // hides what came before it.
    text.replace(QLatin1Char('\r'), QLatin1String("<CR>")).replace(QLatin1Char('\n'), QLatin1String("<LF>"));
    // For example, info("x") becomes "Atenção | information | main window | x". The four message
    // properties used in these tests all appear, so a wrong icon or owner shows up in the failure
    // text too.
    return (m.caption + QLatin1String(" | ") + QLatin1String(icons[int(m.icon)])
            + (m.ownedByMainWindow ? QLatin1String(" | main window | ") : QLatin1String(" | no owner | ")) + text)
        .toStdString();
}

// Keeps the order of the list, since the order in which boxes are shown is part of what is tested.
// A vector of strings also lets GoogleTest print each element when the comparison fails.
std::vector<std::string> describe(const QList<UserMessage> &messages)
{
    std::vector<std::string> result;
    for (const UserMessage &m : messages)
        result.push_back(describe(m));
    return result;
}

// Expected box of most rules: the common caption, the information icon and the main window as
// owner. The text is taken as given, so each row spells out its full wording, line breaks
// included.
UserMessage info(const QString &text)
{
    return {S("Atenção"), text, MessageIcon::Information, true};
}
// Differs from info() in the icon alone. The exact key violation uses it, and so do the discount
// and deadlock messages of Tratar_Erro.
UserMessage warning(const QString &text)
{
    return {S("Atenção"), text, MessageIcon::Warning, true};
}
// Box for a table or field that is missing or has changed type. It has a caption of its own but
// keeps the information icon, not the error one.
UserMessage structure(const QString &text)
{
    return {S("ERRO DE ESTRUTURA"), text, MessageIcon::Information, true};
}
// The one builder with no owner window. The Tratar_Erro rows use it, while the rows of the
// application-wide translator do not, so mixing up the two families fails on the last field.
UserMessage postError(const QString &text)
{
    return {S("Erro"), text, MessageIcon::Error, false};
}

// Also used in the Tratar_Erro table, where no rule matches it: there it ends in the general
// message without asking for a reconnect.
const char kNetworkError[] = "Unable to complete network request to host \"srv\".\nFailed to establish a connection.";
// The missing name, FOO, stands unquoted on the line after the phrase. A rule that looked for
// quotes, or counted lines from the start, would have to be checked against this layout.
const char kTableUnknown[] = "Dynamic SQL Error\nSQL error code = -204\nTable unknown\nFOO\nAt line 1, column 15";
// Same layout as the text for tables. Three tables share it: translation by kind, classification
// of SqlError, and Tratar_Erro, which gives it a different message.
const char kColumnUnknown[] = "Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nFOO\nAt line 1, column 8";

// ---------------------------------------------------------------------------
// Application-wide translator, one case per rule.

struct ExceptionCase {
    // Becomes the last part of the test name, so it has to be unique within the table and hold
    // only letters, digits and underscores; GoogleTest rejects other names.
    const char *name;
    ExceptionKind kind;
    QString message;
    // An empty list is a real expectation: nothing is shown, as for an unknown InterBase code or
    // an empty database text.
    QList<UserMessage> expected;
    // The fields from here on have defaults, so that most rows can stop after the messages.
    // Initialization is positional, so a row that needs a code must also write out this flag, as
    // in "false, 335544665".
    bool reconnect = false;
    // Carries meaning for the InterBase kind, where it selects the message; the other rows leave
    // it at zero.
    qint64 code = 0;
    // Decides whether an access violation is reported: the same text gives a message with true and
    // no message with false.
    bool debugger = false;
};

// Rows are grouped by kind, because the kind selects the set of rules before the text is looked
// at. Positions mentioned in the rows count from 1. In "qryClientes: Field 'NOME' not found" the
// word "Field" is at 14, and 14 - 3 = 11 characters give the table name "qryClientes", without the
// colon and the blank.
std::vector<ExceptionCase> exceptionCases()
{
    // The network rows expect the raw text right after the translated prefix, with no separator,
    // so input and expectation share this string.
    const QString network = S(kNetworkError);
    // Several rows differ in one detail and fix the border between two rules. "Key violation"
    // alone gives a warning, while "Key violation on CLIENTES" gives an information box that
    // repeats the original text. In "Field 'NOME' must have a value" the phrase is at 14, so 14 -
    // 8 = 6 characters from position 7 give 'NOME' with its quotes. In "Field value required.
    // Field: NOME" the label "Field:" is at 23, and the name starts 7 characters later, at 30.
    return {
        {"InterBaseKnownCode", ExceptionKind::InterBase, S("violation of PRIMARY or UNIQUE KEY constraint"),
         {info(S("Chave Primária já existente. Regitro não pode ser duplicado"))}, false, 335544665},
        {"InterBaseCodeWithMessage", ExceptionKind::InterBase, S("I/O error"),
         {info(S("Exceção encontrata no banco de dados. I/O error"))}, false, 335544517},
        {"InterBaseUnknownCode", ExceptionKind::InterBase, S("whatever"), {}, false, 335544999},

        {"FieldNotFound", ExceptionKind::Database, S("qryClientes: Field 'NOME' not found"),
         {structure(S("O Campo \"NOME\" não foi encontrado na tabela qryClientes!! \r"
                      "Atualize a estrutura dos arquivos!!!\r"
                      "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\r"
                      "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                      "pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site."))}},
        // "Field" at position 1: the table name (p - 3 characters) is empty.
        {"FieldNotFoundWithoutDataSet", ExceptionKind::Database, S("Field 'X' not found"),
         {structure(S("O Campo \"X\" não foi encontrado na tabela !! \r"
                      "Atualize a estrutura dos arquivos!!!\r"
                      "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\r"
                      "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                      "pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site."))}},
        {"FieldTypeChanged", ExceptionKind::Database, S("qryClientes: Field 'VALOR' is not of the expected type"),
         {structure(S("O Tipo do Campo \"VALOR\" foi modificado !!  \r"
                      "Atualize a estrutura dos arquivos!!!\r"
                      "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - "
                      "\"Correção da Estrutura\"!!!\r\r"
                      "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\" pela internet "
                      "no site."))}},
        {"KeyViolationExact", ExceptionKind::Database, S("Key violation"),
         {warning(S("Não foi possível inserir este Registro. Violação de Chave!!"))}},
        {"MasterHasDetail", ExceptionKind::Database, S("Master has detail records. Cannot delete or modify."),
         {info(S("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\r"
                 "Verifique e tente novamente..."))}},
        {"InvalidDate", ExceptionKind::Database, S("'31/02/2023' is not a valid date"),
         {info(S("Data inválida, favor redigitá-la."))}},
        {"MustHaveValue", ExceptionKind::Database, S("Field 'NOME' must have a value"),
         {info(S("O Campo 'NOME' deve ser preenchido!!"))}},
        // Phrase at position 1: p - 8 is negative, the field is empty.
        {"MustHaveValueShortText", ExceptionKind::Database, S("must have a value"),
         {info(S("O Campo  deve ser preenchido!!"))}},
        {"RecordLocked", ExceptionKind::Database, S("Record locked by another user. Table: CLIENTES"),
         {info(S("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\r"
                 "Verifique, ou tente mais tarde."))}},
        {"RecordDeleted", ExceptionKind::Database, S("Record/Key deleted"),
         {info(S("Este registro foi excluído por outro usuário!!"))}},
        {"FieldValueRequired", ExceptionKind::Database, S("Field value required. Field: NOME"),
         {info(S("O Campo NOME deve ser preenchido!!"))}},
        // Without "Field:" the position is 0: 27 characters from position 7.
        {"FieldValueRequiredWithoutFieldName", ExceptionKind::Database, S("Field value required"),
         {info(S("O Campo value required deve ser preenchido!!"))}},
        {"ClosedDataSet", ExceptionKind::Database, S("Cannot perform this operation on a closed dataset"),
         {info(S("Um Arquivo utilizado por esta janela não está Aberto!!"))}},
        {"NoDefaultPrinter", ExceptionKind::Database, S("There is no default printer currently selected"),
         {info(S("ATENÇÃO! Não existe impressora instala ou definida como padrão."))}},
        {"TableDoesNotExist", ExceptionKind::Database, S("Table does not exist. File: CLIENTES.DB"),
         {info(S("O Arquivo não existe. -> CLIENTES.DB"))}},
        {"NotInEditMode", ExceptionKind::Database, S("qryClientes: Dataset not in edit or insert mode"),
         {info(S("O Arquivo não está em modo edição ou inserção!!"))}},
        {"CannotFocus", ExceptionKind::Database, S("Cannot focus a disabled or invisible window"),
         {info(S("Não é possível focar uma janela invisível ou inexistente!!"))}},
        {"EmptyDataSet", ExceptionKind::Database, S("Cannot perform this operation on an empty dataset"),
         {info(S("Operação inválida em uma tabela vazia!!"))}},
        {"CircularDatalinks", ExceptionKind::Database, S("Circular datalinks are not allowed"),
         {info(S("Ocorreu um Circular Datalink!!"))}},
        {"InvalidFloat", ExceptionKind::Database, S("'1,2,3' is not a valid floating point value"),
         {info(S("Número inválido favor redigitá-lo!"))}},
        {"KeyViolationInLongerText", ExceptionKind::Database, S("Key violation on CLIENTES"),
         {info(S("Violação de chave primária! Código já existe! Verifique! \rKey violation on CLIENTES"))}},
        {"InvalidInputValue", ExceptionKind::Database, S("Invalid input value.  Use escape key to abandon changes"),
         {info(S("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo "
                 "anterior"))}},
        {"RangePercConsumo", ExceptionKind::Database,
         S("150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100"),
         {info(S("O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  deve estar "
                 "entre  <0>  e  <100%>"))}},
        {"RangePercPerda", ExceptionKind::Database,
         S("2.5 is not a valid value for field 'PercPerda'. The allowed range is 0 to 1"),
         {info(S("O Valor Informado de: <2.5%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  deve estar "
                 "entre  <0>  e  <1%>"))}},
        // The first "to" of the text is inside the field name: the low bound
        // comes out empty and the high bound is the tail of the text.
        {"RangeNameContainingTo", ExceptionKind::Database,
         S("5 is not a valid value for field 'Desconto'. The allowed range is 0 to 10"),
         {info(S("O Valor Informado de: <5%> é Inválido!!  O Valor do Campo  <Desconto>  deve estar entre  <>  e  "
                 "<'. The allowed range is 0 to 10%>"))}},
        {"DatabaseNetworkFailure", ExceptionKind::Database, network,
         {info(S("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + network)}, true},
        {"DatabaseOtherText", ExceptionKind::Database, S("Unknown database error"),
         {info(S("Unknown database error"))}},
        {"DatabaseEmptyText", ExceptionKind::Database, QString(), {}},
        // Structure rules of other exceptions do not apply to data-set errors.
        {"DatabaseTableUnknownShownAsIs", ExceptionKind::Database, S(kTableUnknown), {info(S(kTableUnknown))}},

        {"Convert", ExceptionKind::Convert, S("'abc' is not a valid integer value"),
         {info(S("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! O "
                 "seguinte Erro Ocorreu:'abc' is not a valid integer value"))}},
        {"AccessViolationWithDebugger", ExceptionKind::AccessViolation, S("Access violation at address 00000000"),
         {info(S("Erro de violação de compartilhamento de Memória.\rErro interno da aplicação.Anote o módulo que "
                 "você está operando\r e contate seu representante...\r\rAccess violation at address 00000000"))},
         false, 0, true},
        {"AccessViolationWithoutDebugger", ExceptionKind::AccessViolation, S("Access violation at address 00000000"),
         {}},

        // The name is the line after "Table unknown", wherever that line is.
        {"TableUnknown", ExceptionKind::Other, S(kTableUnknown),
         {structure(S("A Tabela \"FOO\" não foi encontrada no banco de dados !! \r"
                      "Atualize a estrutura dos arquivos!!!\r"
                      "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\r"
                      "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                      "pelo atualizador automático ou pela internet no site. "))}},
        {"TableUnknownShortText", ExceptionKind::Other, S("Table unknown"),
         {structure(S("A Tabela \"\" não foi encontrada no banco de dados !! \r"
                      "Atualize a estrutura dos arquivos!!!\r"
                      "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\r"
                      "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                      "pelo atualizador automático ou pela internet no site. "))}},
        {"ColumnUnknown", ExceptionKind::Other, S(kColumnUnknown),
         {structure(S("O Campo \"FOO\" não foi encontrado na tabela !! \r"
                      "Atualize a estrutura dos arquivos!!!\r"
                      "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\r"
                      "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                      "através do módulo \"atualizador automático via internet\" ou pelo site."))}},
        {"OtherNetworkFailure", ExceptionKind::Other, network,
         {info(S("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + network)}, true},
        {"OtherText", ExceptionKind::Other, S("arithmetic exception, numeric overflow, or string truncation"),
         {info(S("O seguinte erro ocorreu...\rErro:arithmetic exception, numeric overflow, or string truncation"))}},
    };
}

// Holds no state and only fixes the parameter type. Each row runs as a test of its own, so a
// failing row does not hide the ones after it.
class TranslateExceptionTest : public testing::TestWithParam<ExceptionCase> {};

// Gives the kind, text, code and debugger flag straight to the translator, without an exception
// object. How a thrown object is mapped to a kind is covered further down.
TEST_P(TranslateExceptionTest, GivesTheRuleMessage)
{
    const ExceptionCase &c = GetParam();
    const ErrorOutcome outcome = translateException(c.kind, c.message, c.code, c.debugger);
    // Compared first in readable form, because a failure here prints caption, icon, owner and line
    // breaks as plain text.
    EXPECT_EQ(describe(outcome.messages), describe(c.expected));
    // The readable form is not exact: a text holding the literal characters "<CR>" looks the same
    // as one holding a carriage return. Comparing the messages themselves closes that gap.
    EXPECT_EQ(outcome.messages, c.expected);
    // Rows that leave the flag at its default check the opposite case, namely that an ordinary
    // error does not ask for a reconnect. The two network rows are the ones that expect true.
    EXPECT_EQ(outcome.reconnect, c.reconnect);
    // Holds for every row, network failures included. Ending the application is expected in this
    // file from the deadlock rule of Tratar_Erro, which is a separate function.
    EXPECT_FALSE(outcome.terminate);
}

// The last argument names each test after its row, so a failure reads as
// Rules/TranslateExceptionTest.GivesTheRuleMessage/KeyViolationExact instead of ending in an
// index. Inside the lambda the parameter called info hides the builder of the same name.
INSTANTIATE_TEST_SUITE_P(Rules, TranslateExceptionTest, testing::ValuesIn(exceptionCases()),
                         [](const testing::TestParamInfo<ExceptionCase> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Classification of caught exceptions by their type.

struct ClassifyCase {
    // Used as a test name, with the same limits on uniqueness and characters as in the table
    // above.
    const char *name;
    // A factory and not an object: rows must be copyable, and the pointer to the base class lets
    // one column hold different exception types. The object keeps its real type behind that
    // pointer, which is what the classification depends on.
    std::function<std::shared_ptr<std::exception>()> make;
    // The kind, text and code below describe what the object has to be reduced to; they are passed
    // to the other overload to obtain the expected outcome.
    ExceptionKind kind;
    QString message;
    // Set for InterBaseError alone, the one type here whose number must reach the translation.
    qint64 code = 0;
};

// The extra "-206" given to SqlError has no counterpart in the expected columns: it is treated as
// kind Other with its plain text. The last row checks that the bytes of what() are read as UTF-8,
// since "falha ão" would come out garbled under another encoding.
std::vector<ClassifyCase> classifyCases()
{
    return {
        {"InterBaseError", [] { return std::make_shared<InterBaseError>(S("lost"), 335544721); },
         ExceptionKind::InterBase, S("lost"), 335544721},
        {"DatabaseError", [] { return std::make_shared<DatabaseError>(S("Key violation")); },
         ExceptionKind::Database, S("Key violation")},
        {"ConvertError", [] { return std::make_shared<ConvertError>(S("'x' is not a valid date")); },
         ExceptionKind::Convert, S("'x' is not a valid date")},
        {"SqlError", [] { return std::make_shared<SqlError>(S(kColumnUnknown), S("-206")); },
         ExceptionKind::Other, S(kColumnUnknown)},
        {"PlainAppError", [] { return std::make_shared<AppError>(S("Não foi possível")); },
         ExceptionKind::Other, S("Não foi possível")},
        {"StdException", [] { return std::make_shared<std::runtime_error>("falha ão"); },
         ExceptionKind::Other, S("falha ão")},
    };
}

class ClassifyExceptionTest : public testing::TestWithParam<ClassifyCase> {};

// Runs the same error along two paths, once as an object and once as kind, text and code, and
// requires equal results. No wording is repeated here, so a change of wording touches the table of
// rules and not this one.
TEST_P(ClassifyExceptionTest, TranslatesAsItsFamily)
{
    const ClassifyCase &c = GetParam();
    // Kept in a local so that the object lives until the translation is done; the call below
    // receives a reference into it.
    const std::shared_ptr<std::exception> error = c.make();
    // The static type of the argument is std::exception for every row, so the family can be found
    // only from the dynamic type of the object.
    const ErrorOutcome actual = translateException(*error, false);
    const ErrorOutcome expected = translateException(c.kind, c.message, c.code, false);
    // Without this check a row whose expected outcome is empty would also pass when the object was
    // classified wrongly and gave nothing either. ASSERT ends the test at once, as the comparisons
    // below would then prove nothing.
    ASSERT_FALSE(expected.messages.isEmpty());
    EXPECT_EQ(describe(actual.messages), describe(expected.messages));
    EXPECT_EQ(actual.reconnect, expected.reconnect);
}

// One row for each exception type that the translator has to tell apart. A type derived from
// another one listed here deserves its own row, since the order in which types are tried can
// change the result.
INSTANTIATE_TEST_SUITE_P(Types, ClassifyExceptionTest, testing::ValuesIn(classifyCases()),
                         [](const testing::TestParamInfo<ClassifyCase> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Firebird status codes.

struct CodeCase {
    // Wide enough for Firebird status codes such as 335544321, which are compared as whole
    // numbers.
    qint64 code;
    // Some codes append this text to their message and others ignore it. Rows that pass "x" and
    // expect no "x" prove the second case.
    const char *message;
    // An empty string means that the code has no text of its own, as for 335544999 and 0.
    const char *expected;
};

class InterBaseCodeTest : public testing::TestWithParam<CodeCase> {};

// Calls the code table directly, below the level of translateException, so the result is the bare
// text without caption, icon or the generic prefix that an InterBase message can get.
TEST_P(InterBaseCodeTest, GivesTheTableText)
{
    const CodeCase &c = GetParam();
    // Compared as UTF-8 bytes, which GoogleTest can print. A null and an empty QString both become
    // "", so the two are not told apart here.
    EXPECT_EQ(interBaseCodeText(c.code, S(c.message)).toStdString(), std::string(c.expected));
}

// Where the message is appended, no blank is inserted by a common rule. Code 335544324 gives
// "Ativa(isc_bad_db_handle)" with nothing between, the text for 335544472 brings its own leading
// blank, and the wording for 335544706 already ends in one. Codes 335544402 and 335544415 share a
// prefix, and with an empty message its trailing blank remains. No name function is given, so
// these tests are numbered from 0 in row order.
INSTANTIATE_TEST_SUITE_P(
    Codes, InterBaseCodeTest,
    testing::Values(
        CodeCase{335544321, "x", "Expressão numérica inválida ou string truncada. Contate Suporte"},
        CodeCase{335544324, "(isc_bad_db_handle)",
                 "Endereço inválido para o Banco de dados. Conexão não está Ativa(isc_bad_db_handle)"},
        CodeCase{335544375, "x",
                 "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não foi "
                 "instalado\r(*) O Interbase Server foi desinstalado do Servidor\r(*) O Serviço do Interbase Server "
                 "não está sendo ativado na inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o serviço "
                 "INTERBASE SERVER está ativo"},
        CodeCase{335544402, "bug check", "Internal ERROR. bug check"},
        CodeCase{335544415, "", "Internal ERROR. "},
        CodeCase{335544404, "x",
                 "Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate Suporte "
                 "Técnico\rou email suporte@example.com.br"},
        CodeCase{335544472, " (user SYSDBA)",
                 "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador (user SYSDBA)"},
        CodeCase{335544706, "srv", "O Nome do Servidor não foi Encontrado srv"},
        CodeCase{335544741, "x",
                 "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na "
                 "\rlocalidade selecionada ou tente mais tarde."},
        CodeCase{335544756, "x", "Erro deletando Usuário do Servidor Interbase"},
        CodeCase{335544999, "x", ""},
        CodeCase{0, "x", ""}));

// The corruption text is assembled from a contact that can be changed at run time, not from a
// fixed string; this proves that both the name and the mail address are taken from it.
TEST(InterBaseCode, CorruptionMessageUsesTheConfiguredContact)
{
    // Changes state that stays in force for the tests that run afterwards in the same process.
    setSupportContact(S("Fulano de Tal"), S("fulano@prefeitura.gov.br"));
    // The text is fetched while the test contact is in force. The argument "ignored" must not
    // appear in it, as this code does not append the message.
    const QString text = interBaseCodeText(335544404, S("ignored"));
    // Put back before the result is compared, so that the contact is restored whatever the
    // comparison yields. The row for 335544404 in the table above expects exactly these two
    // values, and tests may run in another order.
    setSupportContact(S("Suporte Técnico"), S("suporte@example.com.br"));
    EXPECT_EQ(text.toStdString(),
              std::string("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate "
                          "Fulano de Tal\rou email fulano@prefeitura.gov.br"));
}

// ---------------------------------------------------------------------------
// Helpers.

struct RetornaCase {
    // Counts from 1. Values below 1 and beyond the end of the text are allowed and have their own
    // rows.
    int start;
    const char *text;
    // Begins with LF in every row, even when nothing is cut out, because the function puts that
    // character in front of its result.
    const char *expected;
};

class RetornaTest : public testing::TestWithParam<RetornaCase> {};

// The result is LF plus the characters from the start position up to and including the next double
// quote. With start 6 in the text abc "def" ghi, position 6 is the "d", so the cut is def" with
// its closing quote. The foreign key message of Tratar_Erro ends in the same form, FK_X followed
// by a quote.
TEST_P(RetornaTest, CutsAfterTheNextDoubleQuote)
{
    const RetornaCase &c = GetParam();
    EXPECT_EQ(RETORNA(c.start, S(c.text)).toStdString(), std::string(c.expected));
}

// The edge rows fix what happens without a match: with no quote ahead the rest of the text is
// taken, a start of 0 or -5 works like 1, and a start past the end or an empty text leaves just
// the LF.
INSTANTIATE_TEST_SUITE_P(Positions, RetornaTest,
                         testing::Values(RetornaCase{1, "abc \"def\" ghi", "\nabc \""},
                                         RetornaCase{6, "abc \"def\" ghi", "\ndef\""},
                                         RetornaCase{3, "no quote here", "\n quote here"},
                                         RetornaCase{0, "x\"y", "\nx\""},
                                         RetornaCase{-5, "xy", "\nxy"},
                                         RetornaCase{50, "short", "\n"},
                                         RetornaCase{1, "", "\n"}));

// Conversion is limited to a-z, so "ç" and "ã" stay in lower case where a Unicode conversion would
// raise them. A phrase searched for in the converted text has to be written in that mixed form,
// such as "OPERAçãO NãO PERMITIDA".
TEST(UpperAscii, LeavesNonAsciiLettersAlone)
{
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"Operação não permitida", "OPERAçãO NãO PERMITIDA"},
        {"Falha catastrófica", "FALHA CATASTRóFICA"},
        {"abc-xyz 123 {}", "ABC-XYZ 123 {}"},
        {"", ""},
    };
    // All pairs run within one test, so the input is added to the failure message to tell which of
    // them failed.
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(upperAscii(S(text)).toStdString(), std::string(expected)) << text;
}

// ---------------------------------------------------------------------------
// Tratar_Erro.

class FakeTratarErroDatabase : public TratarErroDatabase {
public:
    // Answer handed back by the fake. Left empty it stands for a read that gave no result, which
    // is a case of its own and not the same as parameters that switch the control off.
    std::optional<DescontoParametros> desconto;
    // Works the same way: an empty value means the lock could not be read, while a value with "N"
    // means that it was read and the database is not locked.
    std::optional<BloqueioBanco> lock;
    // The counters let a test check whether the database was asked at all, which the messages
    // alone do not reveal.
    int descontoCalls = 0;
    int bloqueioCalls = 0;

    std::optional<DescontoParametros> descontoParametros() override
    {
        // Counted before the answer is looked at, so a read that yields nothing is counted as
        // well.
        ++descontoCalls;
        return desconto;
    }
    std::optional<BloqueioBanco> bloqueio() override
    {
        ++bloqueioCalls;
        return lock;
    }
};

// Two lines, and both matter: the row Unq1Alone uses the first line by itself and falls to the
// general message without a database read.
const char kDescontoText[] =
    "violation of PRIMARY or UNIQUE KEY constraint \"UNQ1_DESCON_DETALHE\" on table \"DESCON_DETALHE\"\n"
    "Problematic key value is (\"ID_RECEIT_DESCON_DETALHE\" = 1, \"ID_DESCSUB\" = 2, \"ID_SUBORD\" = 3)";
const char kDeadlockText[] = "deadlock\nupdate conflicts with concurrent update\nconcurrent transaction number is 123";
// Spelled with accents on purpose of the comparison: after the ASCII-only conversion its accented
// letters are still in lower case, and the rule must recognise it in that form.
const char kLockText[] = "Operação não permitida, banco de dados bloqueado!";

// Expected warning for the discount rule. The original text follows the last CR unchanged, in its
// own letter case and with its LF line breaks.
QString descontoMessage(const QString &e)
{
    return S("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\rConforme parametrizado, o "
             "sistema está controlando o saldo financeiro do desconto pelo Detalhamento da Ficha de Receita. \r\r"
             "Verifique se existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha de Receita. \r\rOBS: "
             "Esta verificação ocorre independente do Detalhamento da Conta Corrente possuir data de encerramento. "
             "\r\rDescrição do problema: \r")
        + e;
}

// Expected warning when the application is going to be closed, so rows that use it also set
// terminate to true.
QString deadlockMessage(const QString &e)
{
    return S("Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o problema entre em "
             "contato com seu representante ou suporte técnico, informando o problema abaixo.\r\rDescrição do "
             "problema: \r")
        + e;
}

// What remains when no rule has dealt with the text. With an empty text the prefix is left by
// itself, ending in CR.
QString generalMessage(const QString &e)
{
    return S("Ocorreram Problemas...\r") + e;
}

struct TratarCase {
    const char *name;
    // Tratar_Erro works from the text alone; there is no kind or code in this table to narrow the
    // choice of rules.
    QString text;
    // Given to the fake database before the call. Rows unrelated to discounts leave it empty, and
    // the call count of zero shows that the value played no part.
    std::optional<DescontoParametros> desconto;
    std::optional<BloqueioBanco> lock;
    // More than one message is possible, and they must come in the order in which the rules are
    // tried.
    QList<UserMessage> expected;
    // True in the two deadlock rows and nowhere else in the table.
    bool terminate = false;
    // Exact numbers, not minimums: a second read for the same error would fail the row, and so
    // would a read for a text that does not need one.
    int descontoCalls = 0;
    int bloqueioCalls = 0;
};

// Expected texts show which form of the input each rule passes on. The primary key, unique index
// and unknown column rules append the upper-case copy, so 'abc' comes back as 'ABC'. The
// VALOR_MENOR_ANULADO rule keeps the original case and cuts away what precedes the name, here
// "exception 12" and its line break.
std::vector<TratarCase> tratarCases()
{
    const QString desconto = S(kDescontoText);
    const QString deadlock = S(kDeadlockText);
    const QString lockText = S(kLockText);
    // Satisfies two rules at once. The deadlock rule does not end the processing, so its warning
    // is followed by the foreign key error, and terminate remains true.
    const QString fkDeadlock =
        S("deadlock\nupdate conflicts with concurrent update\nviolation of FOREIGN KEY constraint \"FK_X\" on table \"T\"");
    // With "S" in both values the discount is not controlled, and the text ends in the general
    // message. A first value of "N" or "ME", or a second value of "N", is enough to bring up the
    // special warning.
    const DescontoParametros noControl{S("S"), S("S")};
    // The second and third values are the user and the reason; both are repeated in the
    // maintenance message.
    const BloqueioBanco locked{S("S"), S("MARIA"), S("Fechamento do mês")};
    const BloqueioBanco unlocked{S("N"), QString(), QString()};
    // Matches the first line of kDescontoText. Both parameters in its row would call for the
    // special warning, so the general message proves that the text was rejected before they were
    // considered.
    const QString unq1Alone = S("violation of PRIMARY or UNIQUE KEY constraint \"UNQ1_DESCON_DETALHE\" on table "
                                "\"DESCON_DETALHE\"");
    // Takes the same path as the lock text: the lock is read once, and if the database is not
    // locked, the text is shown as it is.
    const QString catastrophic = S("Falha catastrófica");

    // The lock rows separate three results for one text. Locked gives the maintenance message,
    // unlocked gives the bare text without any prefix, and a failed read gives the general
    // message. The last two rows reach the end of the rules with no match.
    return {
        {"DescontoReceitaN", desconto, DescontoParametros{S("N"), S("S")}, {},
         {warning(descontoMessage(desconto))}, false, 1, 0},
        {"DescontoReceitaME", desconto, DescontoParametros{S("ME"), S("S")}, {},
         {warning(descontoMessage(desconto))}, false, 1, 0},
        {"DescontoContaN", desconto, DescontoParametros{S("S"), S("N")}, {},
         {warning(descontoMessage(desconto))}, false, 1, 0},
        {"DescontoNotControlled", desconto, noControl, {}, {postError(generalMessage(desconto))}, false, 1, 0},
        {"DescontoDatabaseFailure", desconto, std::nullopt, {}, {postError(generalMessage(desconto))}, false, 1, 0},
        {"Unq1Alone", unq1Alone, DescontoParametros{S("N"), S("N")}, {}, {postError(generalMessage(unq1Alone))}},

        {"Deadlock", deadlock, {}, {}, {warning(deadlockMessage(deadlock))}, true},
        {"DeadlockThenForeignKey", fkDeadlock, {}, {},
         {warning(deadlockMessage(fkDeadlock)),
          postError(S("Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
                      "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:\nFK_X\""))},
         true},
        {"ValorMenorAnulado", S("exception 12\nVALOR_MENOR_ANULADO\nO valor ficaria menor que o anulado"), {}, {},
         {postError(S("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já "
                      "existir uma anulação! \rA Operação será cancelada.\r\r Checagem:\nVALOR_MENOR_ANULADO\nO valor "
                      "ficaria menor que o anulado"))}},
        {"ForeignKey", S("violation of FOREIGN KEY constraint \"FK_X\" on table \"T\""), {}, {},
         {postError(S("Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
                      "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:\nFK_X\""))}},
        {"PrimaryKey",
         S("violation of PRIMARY or UNIQUE KEY constraint \"PK_TCMCE_GEST\" on table \"TCMCE_GEST\"\n"
           "Problematic key value is (\"PK_TCMCE_GEST\" = 1)"),
         {}, {},
         {postError(S("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada."
                      "\rVIOLATION OF PRIMARY OR UNIQUE KEY CONSTRAINT \"PK_TCMCE_GEST\" ON TABLE \"TCMCE_GEST\"\n"
                      "PROBLEMATIC KEY VALUE IS (\"PK_TCMCE_GEST\" = 1)"))}},
        {"UniqueIndex",
         S("attempt to store duplicate value (visible to active transactions) in unique index \"IDX_CLIENTE_CPF\"\n"
           "Problematic key value is (\"CPF\" = 'abc')"),
         {}, {},
         {postError(S("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada."
                      "\rATTEMPT TO STORE DUPLICATE VALUE (VISIBLE TO ACTIVE TRANSACTIONS) IN UNIQUE INDEX "
                      "\"IDX_CLIENTE_CPF\"\nPROBLEMATIC KEY VALUE IS (\"CPF\" = 'ABC')"))}},
        {"MustHaveValue", S("Field 'NOME' must have a value"), {}, {},
         {postError(S("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"))}},
        {"ColumnUnknown", S(kColumnUnknown), {}, {},
         {postError(S("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
                      "TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não "
                      "Encontrado:DYNAMIC SQL ERROR\nSQL ERROR CODE = -206\nCOLUMN UNKNOWN\nFOO\nAT LINE 1, COLUMN 8"))}},

        {"LockedForMaintenance", lockText, {}, locked,
         {postError(S("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\rA Operação "
                      "será cancelada.\r\rUsuário responsável pelo bloqueio: MARIA\rMensagem do usuário: Fechamento "
                      "do mês\r\rErro:Operação não permitida, banco de dados bloqueado!"))},
         false, 0, 1},
        {"LockTextButNotLocked", lockText, {}, unlocked, {postError(lockText)}, false, 0, 1},
        {"CatastrophicFailureNotLocked", catastrophic, {}, unlocked, {postError(catastrophic)}, false, 0, 1},
        {"LockReadFailure", lockText, {}, std::nullopt, {postError(generalMessage(lockText))}, false, 0, 1},

        {"NetworkFallsThrough", S(kNetworkError), {}, {}, {postError(generalMessage(S(kNetworkError)))}},
        {"EmptyTextFallsThrough", QString(), {}, {}, {postError(S("Ocorreram Problemas...\r"))}},
    };
}

class TratarErroTest : public testing::TestWithParam<TratarCase> {};

TEST_P(TratarErroTest, ShowsTheMatchingMessagesInOrder)
{
    const TratarCase &c = GetParam();
    // Created anew for each row, so the counters start at zero and nothing carries over from the
    // row before.
    FakeTratarErroDatabase db;
    db.desconto = c.desconto;
    db.lock = c.lock;
    // One call per row; it returns the boxes as data, so nothing is shown and the application does
    // not close during the test.
    const ErrorOutcome outcome = tratarErroOutcome(c.text, db);
    EXPECT_EQ(describe(outcome.messages), describe(c.expected));
    EXPECT_EQ(outcome.messages, c.expected);
    // Checked apart from the messages, since the deadlock text only announces that the system will
    // be closed; this flag is what carries the decision.
    EXPECT_EQ(outcome.terminate, c.terminate);
    // Holds for the network text too, in contrast to translateException, which asks for a
    // reconnect on the same input.
    EXPECT_FALSE(outcome.reconnect);
    // Zero for texts outside the discount rule, so an unrelated error must not cause an extra
    // query.
    EXPECT_EQ(db.descontoCalls, c.descontoCalls);
    // One for the lock text and for "Falha catastrófica", zero for the rest, including the
    // deadlock rows.
    EXPECT_EQ(db.bloqueioCalls, c.bloqueioCalls);
}

INSTANTIATE_TEST_SUITE_P(Steps, TratarErroTest, testing::ValuesIn(tratarCases()),
                         [](const testing::TestParamInfo<TratarCase> &info) { return std::string(info.param.name); });

} // namespace
