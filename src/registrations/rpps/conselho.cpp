/*
 * Describes the screens for the RPPS council and its members, built the same way: padrao()
 * supplies a base definition for a table and key, and the function fills in columns, fields,
 * choices and rules before returning it. COD_CONSELHO joins the two. The council screen lists
 * RPPS_CONSELHO_MEMBROS as a dependent, which blocks deletion while members remain, and the
 * members screen accepts only a council present in RPPS_CONSELHO. Choice lists pair a readable
 * text with the short code that stands for it in the row.
 */
#include "telas_rpps.h"

#include "padrao_rpps.h"
#include "pesquisas_rpps.h"

namespace registrations::rpps {

using T = CampoDef::Tipo;

// Builds the council screen, keyed by COD_CONSELHO. It follows the committee's layout but adds the
// council type and uses searches of its own for the manager and the legal instruments, whose
// result columns have other names.
CadastroDef conselho()
{
    CadastroDef d = padrao(QStringLiteral("FrmRPPSConselho"), QStringLiteral("Conselho do RPPS"),
                           QStringLiteral("Digitação do Conselho do RPPS"), QStringLiteral("RPPS_CONSELHO"),
                           {QStringLiteral("COD_CONSELHO")});
    // A row is found by every value it was read with: another user's change
    // since then fails this save instead of being overwritten.
    d.updateMode = UpdateMode::AllFields;
    // Grid columns with their headings, in display order. The type column is listed by its own
    // name, so what the row holds there is the code, F or A, and not the longer text offered on
    // the form.
    d.colunas = {{QStringLiteral("COD_CONSELHO"), QStringLiteral("Cód. Conselho")},
                 {QStringLiteral("ENTIDADE"), QStringLiteral("Entidade")},
                 {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data Criação")},
                 {QStringLiteral("CPF_GESTOR"), QStringLiteral("CPF Gestor")},
                 {QStringLiteral("TIPO_CONSELHO"), QStringLiteral("Tipo de Conselho")},
                 {QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Nº Instr. Legal")},
                 {QStringLiteral("NUM_INSTR_LEGAL_EXTINCAO"), QStringLiteral("Nº Instr. Extinção")},
                 {QStringLiteral("DATA_EXTINCAO"), QStringLiteral("Data Extinção")},
                 {QStringLiteral("DATA_REF"), QStringLiteral("Data Referente")}};
    // Each entry is the text offered to the user followed by the code kept in TIPO_CONSELHO.
    // Choosing "F - Conselho Fiscal" gives F. The text may be reworded freely, but a changed code
    // would no longer match rows already stored.
    const ListaValores tipos = {{QStringLiteral("F - Conselho Fiscal"), QStringLiteral("F")},
                                {QStringLiteral("A - Conselho Administrativo/Previdenciário"), QStringLiteral("A")}};
    // The lookups return the instrument as Num_Instrumento_Legal and the manager as DOCUMENTO, and
    // these names have to match the search functions given beside them; the committee's searches
    // use different ones, so the pairs can't be copied across. The manager's check passes true as
    // its last argument where the committee's passes false, so the two screens treat a document
    // that isn't found differently. comNome() goes outermost, wrapping the field once its search
    // and check are attached, and adds the function that finds the creditor's name.
    d.campos = {
        codigo(QStringLiteral("COD_CONSELHO"), QStringLiteral("Cód. Conselho")),
        verificado(comPesquisa(codigo(QStringLiteral("ENTIDADE"), QStringLiteral("Entidade")), &pesquisaEntidades,
                               {{QStringLiteral("EMPRESA"), QStringLiteral("ENTIDADE")}}),
                   QString::fromLatin1(kEntidadeExiste), true),
        {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data Criação"), T::Data},
        comNome(verificado(comPesquisa({QStringLiteral("CPF_GESTOR"), QStringLiteral("CPF do Gestor"), T::Texto},
                                       &pesquisaGestorConselho, {{QStringLiteral("DOCUMENTO"), QStringLiteral("CPF_GESTOR")}}),
                           QString::fromLatin1(kGestorExiste), true),
                &nomeDoCredor),
        {QStringLiteral("TIPO_CONSELHO"), QStringLiteral("Tipo de Conselho"), T::Lista, tipos},
        verificado(comPesquisa(codigo(QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Cód. Instrum. Legal")),
                               &pesquisaInstrLegalConselho,
                               {{QStringLiteral("Num_Instrumento_Legal"), QStringLiteral("NUM_INSTR_LEGAL")}}),
                   QString::fromLatin1(kInstrLegalExiste), true),
        verificado(comPesquisa(codigo(QStringLiteral("NUM_INSTR_LEGAL_EXTINCAO"), QStringLiteral("Cód. Instrum. Extinção")),
                               &pesquisaInstrLegalExtincaoConselho,
                               {{QStringLiteral("Num_Instrumento_Legal"), QStringLiteral("NUM_INSTR_LEGAL_EXTINCAO")}}),
                   QString::fromLatin1(kInstrLegalExiste), true),
        {QStringLiteral("DATA_EXTINCAO"), QStringLiteral("Data da Extinção"), T::Data},
        {QStringLiteral("DATA_REF"), QStringLiteral("Data Referencia"), T::Data}};
    // Seven of the nine fields are mandatory. The other two describe an extinction and depend on
    // each other in one direction: an instrument number calls for the date, so number 30 with an
    // empty date is refused, while leaving both empty is accepted. The field names are plain text,
    // so a misspelt one is not caught when compiling.
    d.regras = {{QStringLiteral("ENTIDADE"), QStringLiteral("Campo Entidade Obrigatório!")},
                {QStringLiteral("COD_CONSELHO"), QStringLiteral("Campo Código do Conselho Obrigatório!")},
                {QStringLiteral("CPF_GESTOR"), QStringLiteral("Campo CPF Gestor Obrigatório!")},
                {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Campo Data da Criação Obrigatório!")},
                {QStringLiteral("DATA_REF"), QStringLiteral("Campo Data Referencia Obrigatório!")},
                {QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Campo Instrução Legal Obrigatório!")},
                {QStringLiteral("TIPO_CONSELHO"), QStringLiteral("Campo Tipo de Conselho Obrigatório!")},
                exigeQuando(QStringLiteral("NUM_INSTR_LEGAL_EXTINCAO"), QStringLiteral("DATA_EXTINCAO"),
                            QStringLiteral("Campo Data Extinção Obrigatório quando o Cód. do Instrum. Extinção for Informado!"))};
    // A council can't be deleted while RPPS_CONSELHO_MEMBROS holds rows with its code. The pair
    // names the joining column on both sides, which happens to be the same here; a key column
    // added to the council would need a pair of its own.
    d.dependentes = {{QStringLiteral("RPPS_CONSELHO_MEMBROS"),
                      {{QStringLiteral("COD_CONSELHO"), QStringLiteral("COD_CONSELHO")}},
                      QStringLiteral("Este Conselho possui Membros cadastrados. Exclua ou transfira os Membros antes!")}};
    return d;
}

// Builds the council members screen. Its lists differ from the committee members' in more than
// names: there is no legal instrument or extinction publication date, and a member has a
// representation code instead.
CadastroDef conselhoMembros()
{
    // The member column is COD_MEMBROS, in the plural, unlike COD_MEMBRO in the committee's table.
    // It is spelt this way in the key, the grid, the field and the rule. Together with the council
    // it identifies a row, so the same member number may be used in two councils.
    CadastroDef d = padrao(QStringLiteral("FrmRPPSConselhoMembro"), QStringLiteral("Membros do Conselho do RPPS"),
                           QStringLiteral("Digitação de Membros do Conselho do RPPS"), QStringLiteral("RPPS_CONSELHO_MEMBROS"),
                           {QStringLiteral("COD_CONSELHO"), QStringLiteral("COD_MEMBROS")});
    // The eleven columns here are the ones edited on the form, in a different order: the
    // representation comes last in the grid but straight after the CPF on the form.
    d.colunas = {{QStringLiteral("COD_MEMBROS"), QStringLiteral("Cód. Membro")},
                 {QStringLiteral("COD_CONSELHO"), QStringLiteral("Cód. Conselho")},
                 {QStringLiteral("CPF"), QStringLiteral("CPF Membro")},
                 {QStringLiteral("NOME"), QStringLiteral("Nome")},
                 {QStringLiteral("ENDERECO"), QStringLiteral("Endereço")},
                 {QStringLiteral("EMAIL"), QStringLiteral("E-Mail")},
                 {QStringLiteral("TELEFONE"), QStringLiteral("Telefone")},
                 {QStringLiteral("DATA_ADMISSAO"), QStringLiteral("Data Admissão")},
                 {QStringLiteral("DATA_DEMISSAO"), QStringLiteral("Data Demissão")},
                 {QStringLiteral("DATA_REF"), QStringLiteral("Data Referente")},
                 {QStringLiteral("TIPO_REPRES"), QStringLiteral("Represent. Conselho")}};
    // The codes are text even though they look like numbers, and they are not consecutive: 9
    // follows 4. They must be taken from the second half of the pair and not worked out from the
    // position in the list, where "9 - Outros" is the fifth entry.
    const ListaValores repres = {{QStringLiteral("1 - Poder Executivo"), QStringLiteral("1")},
                                 {QStringLiteral("2 - Poder Legislativo"), QStringLiteral("2")},
                                 {QStringLiteral("3 - Servidores Ativos"), QStringLiteral("3")},
                                 {QStringLiteral("4 - Servidores Inativos"), QStringLiteral("4")},
                                 {QStringLiteral("9 - Outros"), QStringLiteral("9")}};
    // The codes are whole numbers in the table: digits only, like the
    // committee's (letters would be refused by the column anyway).
    d.campos = {
        codigo(QStringLiteral("COD_MEMBROS"), QStringLiteral("Cód. Membro")),
        verificado(comPesquisa(codigo(QStringLiteral("COD_CONSELHO"), QStringLiteral("Cód. Conselho")), &pesquisaConselhos,
                               {{QStringLiteral("COD_CONSELHO"), QStringLiteral("COD_CONSELHO")}}),
                   QStringLiteral("SELECT 1 FROM RPPS_CONSELHO WHERE COD_CONSELHO = ?"), false),
        conferindoCpf({QStringLiteral("CPF"), QStringLiteral("CPF do Membro"), T::Texto}, true),
        {QStringLiteral("TIPO_REPRES"), QStringLiteral("Representatividade do Conselho"), T::Lista, repres},
        conferindoCpf({QStringLiteral("NOME"), QStringLiteral("Nome"), T::Texto}, true),
        conferindoCpf({QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), T::Texto}, true),
        conferindoCpf({QStringLiteral("EMAIL"), QStringLiteral("E-Mail"), T::Texto}, true),
        conferindoCpf({QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), T::Texto}, true),
        {QStringLiteral("DATA_ADMISSAO"), QStringLiteral("Data Admissão"), T::Data},
        {QStringLiteral("DATA_DEMISSAO"), QStringLiteral("Data Demissão"), T::Data},
        {QStringLiteral("DATA_REF"), QStringLiteral("Data Referencia"), T::Data}};
    // Address, e-mail, telephone and dismissal date are the only fields without a rule. existe()
    // takes the form field, then the table and the column to search, then the message:
    // COD_CONSELHO 7 is accepted only if RPPS_CONSELHO has a row with 7. This holds at saving
    // whatever the check on the field itself did with the typed code.
    d.regras = {{QStringLiteral("COD_CONSELHO"), QStringLiteral("Campo Código do Conselho Obrigatório!")},
                {QStringLiteral("COD_MEMBROS"), QStringLiteral("Campo Código do Membro Obrigatório!")},
                {QStringLiteral("CPF"), QStringLiteral("Campo CPF do Membro Obrigatório!")},
                cpfValido(QStringLiteral("CPF"), QStringLiteral("CPF do Membro Inválido!")),
                {QStringLiteral("TIPO_REPRES"), QStringLiteral("Campo Representatividade do Conselho Obrigatório!")},
                {QStringLiteral("NOME"), QStringLiteral("Campo Nome do Membro Obrigatório!")},
                {QStringLiteral("DATA_ADMISSAO"), QStringLiteral("Campo Data da Admissão Obrigatório!")},
                {QStringLiteral("DATA_REF"), QStringLiteral("Campo Data Referencia Obrigatório!")},
                existe(QStringLiteral("COD_CONSELHO"), QStringLiteral("RPPS_CONSELHO"), QStringLiteral("COD_CONSELHO"),
                       QStringLiteral("Conselho não Cadastrado! Informe um Cód. Conselho existente."))};
    // Returned by value, so the caller gets a definition of its own and can change it without
    // affecting the next call.
    return d;
}

} // namespace registrations::rpps
