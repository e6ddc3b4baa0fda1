/*
 * Describes two registration screens as data: the RPPS committee and its members. Both functions
 * take a ready CadastroDef from padrao(), given a form name, titles, a table and its key columns,
 * then fill in the grid columns, the fields and the rules and return it by value. Lookup functions
 * and SQL texts are only handed over inside the definition. COD_COMITE ties the screens together:
 * the committee names the members table as a dependent, and a member must name a committee found
 * in RPPS_COMITE. Columns are matched by name, so a renamed one has to be changed in each list
 * that mentions it.
 */
#include "telas_rpps.h"

#include "padrao_rpps.h"
#include "pesquisas_rpps.h"

namespace registrations::rpps {
using T = CampoDef::Tipo;

// Builds the committee screen, keyed by COD_COMITE alone. padrao() has to come first because it
// returns the whole object; the assignments after it replace the lists it set rather than add to
// them.
CadastroDef comite()
{
    CadastroDef d = padrao(QStringLiteral("FrmRPPSComite"), QStringLiteral("Comitê do RPPS"),
                           QStringLiteral("Digitação do Comitê do RPPS"), QStringLiteral("RPPS_COMITE"),
                           {QStringLiteral("COD_COMITE")});
    // A row is found by every value it was read with: another user's change
    // since then fails this save instead of being overwritten.
    d.updateMode = UpdateMode::AllFields;
    // Pairs a table column with its grid heading. The same eight columns come back in campos under
    // labels of their own, so a heading changed here leaves the form label as it was.
    d.colunas = {{QStringLiteral("COD_COMITE"), QStringLiteral("Cód. Comitê")},
                 {QStringLiteral("ENTIDADE"), QStringLiteral("Entidade")},
                 {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data Criação")},
                 {QStringLiteral("CPF_GESTOR"), QStringLiteral("CPF Gestor")},
                 {QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Nº Instr. Legal")},
                 {QStringLiteral("NUM_INSTR_LEGAL_EXTINCAO"), QStringLiteral("Nº Instr. Extinção")},
                 {QStringLiteral("DATA_EXTINCAO"), QStringLiteral("Data Extinção")},
                 {QStringLiteral("DATA_REF"), QStringLiteral("Data Referente")}};
    // In the lookup pairs the first name is a column of the search result and the second the field
    // on this form that receives it: the entity search gives EMPRESA, which lands in ENTIDADE. The
    // first name therefore depends on the search function and must be changed along with it. Both
    // legal instrument fields share the query kInstrLegalExiste but open different searches. The
    // shared queries are constants, not literals, so they go through fromLatin1 instead of
    // QStringLiteral.
    d.campos = {
        codigo(QStringLiteral("COD_COMITE"), QStringLiteral("Cód. Comitê")),
        verificado(comPesquisa(codigo(QStringLiteral("ENTIDADE"), QStringLiteral("Entidade")), &pesquisaEntidades,
                               {{QStringLiteral("EMPRESA"), QStringLiteral("ENTIDADE")}}),
                   QString::fromLatin1(kEntidadeExiste), true),
        {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data Criação"), T::Data},
        // A document not found keeps what was typed.
        comNome(verificado(comPesquisa({QStringLiteral("CPF_GESTOR"), QStringLiteral("CPF do Gestor"), T::Texto},
                                       &pesquisaGestorComite, {{QStringLiteral("Documento"), QStringLiteral("CPF_GESTOR")}}),
                           QString::fromLatin1(kGestorExiste), false),
                &nomeDoCredor),
        verificado(comPesquisa(codigo(QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Cód. Instrum. Legal")), &pesquisaInstrLegal,
                               {{QStringLiteral("Numero_Inst_Legal"), QStringLiteral("NUM_INSTR_LEGAL")}}),
                   QString::fromLatin1(kInstrLegalExiste), true),
        verificado(comPesquisa(codigo(QStringLiteral("NUM_INSTR_LEGAL_EXTINCAO"), QStringLiteral("Cód. Instrum. Extinção")),
                               &pesquisaInstrLegalExtincao,
                               {{QStringLiteral("Numero_Inst_Legal"), QStringLiteral("NUM_INSTR_LEGAL_EXTINCAO")}}),
                   QString::fromLatin1(kInstrLegalExiste), true),
        {QStringLiteral("DATA_EXTINCAO"), QStringLiteral("Data da Extinção"), T::Data},
        {QStringLiteral("DATA_REF"), QStringLiteral("Data Referencia"), T::Data}};
    // A plain pair makes a field mandatory and carries the message for it. The two extinction
    // fields are left out because a committee still in being has neither. exigeQuando links them
    // one way: with instrument 12 typed and no date, the save is refused with this message; with
    // both empty it passes. A date typed without an instrument is not covered by this rule.
    d.regras = {{QStringLiteral("ENTIDADE"), QStringLiteral("Campo Entidade Obrigatório!")},
                {QStringLiteral("COD_COMITE"), QStringLiteral("Campo Código do Comitê Obrigatório!")},
                {QStringLiteral("CPF_GESTOR"), QStringLiteral("Campo CPF Gestor Obrigatório!")},
                {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Campo Data da Criação Obrigatório!")},
                {QStringLiteral("DATA_REF"), QStringLiteral("Campo Data Referencia Obrigatório!")},
                {QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Campo Instrução Legal Obrigatório!")},
                exigeQuando(QStringLiteral("NUM_INSTR_LEGAL_EXTINCAO"), QStringLiteral("DATA_EXTINCAO"),
                            QStringLiteral("Campo Data Extinção Obrigatório quando o Cód. do Instrum. Extinção for Informado!"))};
    // Names the table whose rows block a deletion, the columns that join it to this one, and the
    // message shown. With members stored under COD_COMITE 5, committee 5 can't be deleted until
    // they are removed or moved to another committee.
    d.dependentes = {{QStringLiteral("RPPS_COMITE_MEMBROS"),
                      {{QStringLiteral("COD_COMITE"), QStringLiteral("COD_COMITE")}},
                      QStringLiteral("Este Comitê possui Membros cadastrados. Exclua ou transfira os Membros antes!")}};
    return d;
}

// Builds the members screen. The key is the committee plus the member code, so member 1 can exist
// in committee 1 and again in committee 2. Unlike comite(), it leaves updateMode as padrao() set
// it.
CadastroDef comiteMembros()
{
    // One title for the five conferindoCpf() fields below, so that they all announce the CPF
    // problem under the same heading.
    const QString atencao = QStringLiteral("Atenção");
    CadastroDef d = padrao(QStringLiteral("FrmRPPSComiteMembro"), QStringLiteral("Membros do Comitê do RPPS"),
                           QStringLiteral("Digitação de Membros do Comitê do RPPS"), QStringLiteral("RPPS_COMITE_MEMBROS"),
                           {QStringLiteral("COD_COMITE"), QStringLiteral("COD_MEMBRO")});
    // The grid leads with the member's code although the key given to padrao() leads with the
    // committee's. The two orders are independent, and the key's order must not be changed to suit
    // the display.
    d.colunas = {{QStringLiteral("COD_MEMBRO"), QStringLiteral("Cód. Membro")},
                 {QStringLiteral("COD_COMITE"), QStringLiteral("Cód. Comitê")},
                 {QStringLiteral("CPF"), QStringLiteral("CPF Membro")},
                 {QStringLiteral("NOME"), QStringLiteral("Nome")},
                 {QStringLiteral("ENDERECO"), QStringLiteral("Endereço")},
                 {QStringLiteral("EMAIL"), QStringLiteral("E-Mail")},
                 {QStringLiteral("TELEFONE"), QStringLiteral("Telefone")},
                 {QStringLiteral("DATA_ADMISSAO"), QStringLiteral("Data Admissão")},
                 {QStringLiteral("DATA_DEMISSAO"), QStringLiteral("Data Demissão")},
                 {QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Nº Instr. Legal")},
                 {QStringLiteral("DATA_PUBL_EXTINCAO"), QStringLiteral("Data Publ. Extinção")},
                 {QStringLiteral("DATA_REF"), QStringLiteral("Data Referente")}};
    // The committee code is checked by a query written out here, which yields a row only when the
    // code typed in place of the question mark exists in RPPS_COMITE. conferindoCpf() wraps the
    // name, address, e-mail and telephone fields as well as the CPF itself, with the same
    // arguments in all five.
    d.campos = {
        codigo(QStringLiteral("COD_MEMBRO"), QStringLiteral("Cód. Membro")),
        verificado(comPesquisa(codigo(QStringLiteral("COD_COMITE"), QStringLiteral("Cód. Comitê")), &pesquisaComites,
                               {{QStringLiteral("Codigo_Comite"), QStringLiteral("COD_COMITE")}}),
                   QStringLiteral("SELECT 1 FROM RPPS_COMITE WHERE COD_COMITE = ?"), true),
        // An invalid CPF is told in a box of its own and kept.
        conferindoCpf({QStringLiteral("CPF"), QStringLiteral("CPF do Membro"), T::Texto}, false, atencao),
        conferindoCpf({QStringLiteral("NOME"), QStringLiteral("Nome"), T::Texto}, false, atencao),
        conferindoCpf({QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), T::Texto}, false, atencao),
        conferindoCpf({QStringLiteral("EMAIL"), QStringLiteral("E-Mail"), T::Texto}, false, atencao),
        conferindoCpf({QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), T::Texto}, false, atencao),
        {QStringLiteral("DATA_ADMISSAO"), QStringLiteral("Data Admissão"), T::Data},
        {QStringLiteral("DATA_DEMISSAO"), QStringLiteral("Data Demissão"), T::Data},
        verificado(comPesquisa(codigo(QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Cód. Instrum. Legal")),
                               &pesquisaInstrLegalMembro, {{QStringLiteral("Numero_Inst_Legal"), QStringLiteral("NUM_INSTR_LEGAL")}}),
                   QString::fromLatin1(kInstrLegalExiste), true),
        {QStringLiteral("DATA_PUBL_EXTINCAO"), QStringLiteral("Data Public. Extinção"), T::Data},
        {QStringLiteral("DATA_REF"), QStringLiteral("Data Referencia"), T::Data}};
    // Address, e-mail, telephone, dismissal date and the extinction publication date have no rule
    // and may stay empty. The CPF has two rules, one for a missing value and one for an invalid
    // one, each with its own message. The committee is looked up again here, in addition to the
    // check on the field, so that a code which failed there can't slip through into the saved row.
    d.regras = {{QStringLiteral("COD_COMITE"), QStringLiteral("Campo Código do Comitê Obrigatório!")},
                {QStringLiteral("COD_MEMBRO"), QStringLiteral("Campo Código do Membro Obrigatório!")},
                {QStringLiteral("CPF"), QStringLiteral("Campo CPF do Membro Obrigatório!")},
                cpfValido(QStringLiteral("CPF"), QStringLiteral("CPF do Membro Inválido!")),
                {QStringLiteral("NOME"), QStringLiteral("Campo Nome do Membro Obrigatório!")},
                {QStringLiteral("DATA_ADMISSAO"), QStringLiteral("Campo Data da Admissão Obrigatório!")},
                {QStringLiteral("DATA_REF"), QStringLiteral("Campo Data Referencia Obrigatório!")},
                {QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Campo Instrução Legal Obrigatório!")},
                // A member belongs to a committee that exists.
                existe(QStringLiteral("COD_COMITE"), QStringLiteral("RPPS_COMITE"), QStringLiteral("COD_COMITE"),
                       QStringLiteral("Comitê não Cadastrado! Informe um Cód. Comitê existente."))};
    return d;
}

} // namespace registrations::rpps
