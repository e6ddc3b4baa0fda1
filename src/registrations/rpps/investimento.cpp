/*
 * Describes the screens for RPPS investments and for the allocation policy, both drawing on one
 * table of allocation classes. An investment picks a single class, stored as its code in ALOCACAO,
 * while a policy has a percentage column for each class. The loops over kClasses produce the
 * investment's choice list and the policy's grid columns and fields, in the order of the table.
 * Adding a class there therefore changes both screens at once, and RPPS_ALOCACAO_RECURSOS must
 * have the matching column.
 */
#include "telas_rpps.h"

#include "padrao_rpps.h"
#include "pesquisas_rpps.h"

namespace registrations::rpps {
namespace {

using T = CampoDef::Tipo;

// One allocation class as seen by both screens: codigo and legenda serve the investment, coluna
// and rotulo the policy. The members are pointers to string literals, which live as long as the
// program, so nothing here has to be freed.
struct Classe {
    // The value stored in an investment's ALOCACAO. It is text with plain ASCII digits, which is
    // why it can be read as Latin-1.
    const char *codigo;
    // The choice offered for the code. It repeats the code at the front, so both must be changed
    // together. It holds accents and has to be decoded as UTF-8.
    const char *legenda;
    // Name of the percentage column in RPPS_ALOCACAO_RECURSOS. It must match the table exactly,
    // since it becomes both a grid column and a field.
    const char *coluna;
    // Label of the percentage, without the code in front. It is written separately and not cut
    // from legenda, so the wording may differ, as it does for 204 and 999.
    const char *rotulo;
};

// The sixteen allocation classes: the investment's code and the policy's percentage.
const Classe kClasses[] = {
    {"101", "101 - Títulos Tesouro Nacional - SELIC - Art. 7º, I, \"a\"", "PERC_TES_NAC",
     "Títulos Tesouro Nacional - SELIC - Art. 7º, I, \"a\""},
    {"102", "102 - FI 100% títulos TN - Art. 7º, I, \"b\"", "PERC_TIT_TN", "FI 100% títulos TN - Art. 7º, I, \"b\""},
    {"103", "103 - Operações Compromissadas - Art. 7º, II", "PERC_OPER_COMPROM", "Operações Compromissadas - Art. 7º, II"},
    {"104", "104 - FI Renda Fixa/Referenciados RF - Art. 7º, III", "PERC_RENDAFIXA_REF",
     "FI Renda Fixa/Referenciados RF - Art. 7º, III"},
    {"105", "105 - FI de Renda Fixa - Art. 7º, IV", "PERC_RENDA_FIXA", "FI de Renda Fixa - Art. 7º, IV"},
    {"106", "106 - Poupança - Art. 7º, V", "PERC_POUPANCA", "Poupança - Art. 7º, V"},
    {"107", "107 - FI em Direitos Creditórios – Aberto - Art. 7º, VI", "PERC_DIREITOS_CRED_ABERTO",
     "FI em Direitos Creditórios – Aberto - Art. 7º, VI"},
    {"108", "108 - FI em Direitos Creditórios – Fechado - Art. 7º, VII, \"a\"", "PERC_DIREITOS_CRED_FECHADO",
     "FI em Direitos Creditórios – Fechado - Art. 7º, VII, \"a\""},
    {"109", "109 - FI Renda Fixa \"Crédito Privado\" - Art. 7º, VII, \"b\"", "PERC_RENDA_FIXA_PRIVADO",
     "FI Renda Fixa \"Crédito Privado\" - Art. 7º, VII, \"b\""},
    {"201", "201 - FI Ações referenciados - Art. 8º, I", "PERC_ACOES_REFER", "FI Ações referenciados - Art. 8º, I"},
    {"202", "202 - FI de Índices Referenciados em Ações - Art. 8º, II", "PERC_IND_REFER_ACOES",
     "FI de Índices Referenciados em Ações - Art. 8º, II"},
    {"203", "203 - FI em Ações - Art. 8º, III", "PERC_ACOES", "FI em Ações - Art. 8º, III"},
    {"204", "204 - FI Multimercado - aberto - Art. 8º, IV", "PERC_MULTIMERCADO", "Multimercado - aberto - Art. 8º, IV"},
    {"205", "205 - FI em Participações - fechado - Art. 8º, V", "PERC_PARTICIPACOES",
     "FI em Participações - fechado - Art. 8º, V"},
    {"206", "206 - FI Imobiliário - cotas negociadas em bolsa - Art. 8º, VI", "PERC_IMOBILIARIO",
     "FI Imobiliário - cotas negociadas em bolsa - Art. 8º, VI"},
    {"999", "999 - Outros", "PERC_OUTROS_INVESTIMENTOS", "Outros Investimentos"},
};

} // namespace

// Builds the investment screen, keyed by COD_INVEST, with the class table turned into the choices
// for ALOCACAO.
CadastroDef investimento()
{
    CadastroDef d = padrao(QStringLiteral("FrmRPPSInvestimento"), QStringLiteral("Investimentos do RPPS"),
                           QStringLiteral("Digitação de Investimentos do RPPS"), QStringLiteral("RPPS_INVESTIMENTO"),
                           {QStringLiteral("COD_INVEST")});
    // A row is found by every value it was read with: another user's change
    // since then fails this save instead of being overwritten.
    d.updateMode = UpdateMode::AllFields;
    d.colunas = {{QStringLiteral("COD_INVEST"), QStringLiteral("Cód. Invest.")},
                 {QStringLiteral("ENTIDADE"), QStringLiteral("Entidade")},
                 {QStringLiteral("COD_CONTA"), QStringLiteral("Conta Corrente")},
                 {QStringLiteral("CNPJ_FUNDO"), QStringLiteral("CNPJ do Fundo")},
                 {QStringLiteral("DATA_REF"), QStringLiteral("Data Referente")},
                 {QStringLiteral("DESCR_INVEST"), QStringLiteral("Descrição")},
                 {QStringLiteral("ALOCACAO"), QStringLiteral("Alocação")},
                 {QStringLiteral("VALOR_APLIC"), QStringLiteral("Valor da Aplicação")},
                 {QStringLiteral("VALOR_RESGATE"), QStringLiteral("Valor do Resgate")},
                 {QStringLiteral("VALOR_RENDIMENTO"), QStringLiteral("Valor do Rendimento")},
                 {QStringLiteral("SALDO_ATUAL"), QStringLiteral("Valor do Saldo Atual")}};
    // Filled before campos is set, because the field takes the list as it stands at that moment;
    // entries appended afterwards would not reach the form.
    ListaValores alocacoes;
    // Class 106 becomes the pair "106 - Poupança - Art. 7º, V" and "106". The text needs fromUtf8:
    // read as Latin-1, the two bytes of "ç" would turn into two wrong characters.
    for (const Classe &c : kClasses)
        alocacoes.append({QString::fromUtf8(c.legenda), QString::fromLatin1(c.codigo)});
    // The entity, account and fund checks all pass false as their last argument. The account and
    // the fund are text fields and not codigo(), which takes digits only, so punctuation or a
    // leading zero can be typed. Both also show a name found by a function of their own:
    // contaBancaria for the account, nomeDoCredor for the fund.
    d.campos = {
        codigo(QStringLiteral("COD_INVEST"), QStringLiteral("Cód. Investim.")),
        verificado(comPesquisa(codigo(QStringLiteral("ENTIDADE"), QStringLiteral("Entidade")), &pesquisaEntidades,
                               {{QStringLiteral("EMPRESA"), QStringLiteral("ENTIDADE")}}),
                   QString::fromLatin1(kEntidadeExiste), false),
        comNome(verificado(comPesquisa({QStringLiteral("COD_CONTA"), QStringLiteral("Conta Bancária"), T::Texto}, &pesquisaConta,
                                       {{QStringLiteral("CONTA"), QStringLiteral("COD_CONTA")}}),
                           QString::fromLatin1(kContaExiste), false),
                &contaBancaria),
        comNome(verificado(comPesquisa({QStringLiteral("CNPJ_FUNDO"), QStringLiteral("CNPJ do Fundo de Invest."), T::Texto},
                                       &pesquisaFundo, {{QStringLiteral("DOCUMENTO"), QStringLiteral("CNPJ_FUNDO")}}),
                           QString::fromLatin1(kFundoExiste), false),
                &nomeDoCredor),
        {QStringLiteral("DATA_REF"), QStringLiteral("Data Referencia"), T::Data},
        {QStringLiteral("DESCR_INVEST"), QStringLiteral("Descrição do Investimento"), T::Memo},
        {QStringLiteral("ALOCACAO"), QStringLiteral("Alocação dos Investimentos"), T::Lista, alocacoes},
        {QStringLiteral("VALOR_APLIC"), QStringLiteral("Valor da Aplicação"), T::Valor},
        {QStringLiteral("VALOR_RESGATE"), QStringLiteral("Valor do Resgate"), T::Valor},
        {QStringLiteral("VALOR_RENDIMENTO"), QStringLiteral("Valor do Rendimento"), T::Valor},
        {QStringLiteral("SALDO_ATUAL"), QStringLiteral("Valor do Saldo Atual"), T::Valor}};
    // When a row is being changed the cursor starts on the entity, the first field after the key.
    // The starting field for a new row is left as padrao() set it.
    d.focoAlterar = QStringLiteral("ENTIDADE");
    // Of the four amounts only the applied value is mandatory; redemption, yield and current
    // balance may be left empty. No rule compares the amounts with each other, so the balance is
    // whatever was typed.
    d.regras = {{QStringLiteral("ENTIDADE"), QStringLiteral("Campo Entidade Obrigatório!")},
                {QStringLiteral("COD_INVEST"), QStringLiteral("Campo Código do Investimento Obrigatório!")},
                {QStringLiteral("CNPJ_FUNDO"), QStringLiteral("Campo CNPJ do Fundo Obrigatório!")},
                {QStringLiteral("ALOCACAO"), QStringLiteral("Campo Alocação Obrigatório!")},
                {QStringLiteral("DATA_REF"), QStringLiteral("Campo Data Referencia Obrigatório!")},
                {QStringLiteral("DESCR_INVEST"), QStringLiteral("Campo Descrição Obrigatório!")},
                {QStringLiteral("COD_CONTA"), QStringLiteral("Campo Conta Bancaria Obrigatório!")},
                {QStringLiteral("VALOR_APLIC"), QStringLiteral("Campo Valor da Aplicação Obrigatório!")}};
    return d;
}

// Builds the allocation policy screen. The key is the entity plus the approval date, so an entity
// can have one policy for each date on which one was approved.
CadastroDef alocacaoRecursos()
{
    CadastroDef d = padrao(QStringLiteral("FrmRPPSAlocacaoRecursos"), QStringLiteral("Alocação de Recursos do RPPS"),
                           QStringLiteral("Digitação da Alocação de Recursos do RPPS"), QStringLiteral("RPPS_ALOCACAO_RECURSOS"),
                           {QStringLiteral("ENTIDADE"), QStringLiteral("DATA_APROV")});
    // Only the two key columns are set here. The percentages and the reference date are appended
    // further down, so this assignment has to stay ahead of the loop or it would wipe them out.
    d.colunas = {{QStringLiteral("ENTIDADE"), QStringLiteral("Entidade")},
                 {QStringLiteral("DATA_APROV"), QStringLiteral("Data Aprovação")}};
    // The three fixed fields come before the percentages on the form. In the grid the reference
    // date is placed last instead, which is why it is missing from the columns above.
    d.campos = {verificado(comPesquisa(codigo(QStringLiteral("ENTIDADE"), QStringLiteral("Entidade")), &pesquisaEntidades,
                                       {{QStringLiteral("EMPRESA"), QStringLiteral("ENTIDADE")}}),
                           QString::fromLatin1(kEntidadeExiste), false),
                {QStringLiteral("DATA_APROV"), QStringLiteral("Data Aprovação"), T::Data},
                {QStringLiteral("DATA_REF"), QStringLiteral("Data Referencia"), T::Data}};
    // One pass adds the grid column and the form field of the same class, which keeps the two
    // lists in step. With sixteen classes the grid ends up with 2 + 16 + 1 = 19 columns and the
    // form with 3 + 16 = 19 fields.
    for (const Classe &c : kClasses) {
        // The class 106 entry gives column PERC_POUPANCA with the heading "Poupança - Art. 7º, V".
        // Column names are ASCII, so Latin-1 is enough for them; the labels are not.
        d.colunas.append({QString::fromLatin1(c.coluna), QString::fromUtf8(c.rotulo)});
        // Two columns of percentages under one heading each.
        d.campos.append(noGrupo({QString::fromLatin1(c.coluna), QString::fromUtf8(c.rotulo), T::Texto},
                                QStringLiteral("% Alocação")));
    }
    // Appended after the loop so that the reference date closes the grid, to the right of the
    // percentages.
    d.colunas.append({QStringLiteral("DATA_REF"), QStringLiteral("Data Referencia")});
    d.colunasFormulario = 2;
    // The percentages have no rule: they may be empty, and their total is not compared with 100.
    d.regras = {{QStringLiteral("ENTIDADE"), QStringLiteral("Campo Entidade Obrigatório!")},
                {QStringLiteral("DATA_APROV"), QStringLiteral("Data de Aprovação Obrigatório!")},
                {QStringLiteral("DATA_REF"), QStringLiteral("Campo Data Referencia Obrigatório!")}};
    return d;
}

} // namespace registrations::rpps
