/*
 * Describes the screens for RPPS legislation and for instalment agreements. They share the same
 * construction and one hint about revocations but identify rows differently: a law is keyed by the
 * number the user types, an agreement by a number from the database that appears neither in the
 * grid nor on the form. That second case is why the agreement also sets a starting key value, a
 * required field and a sort order.
 */
#include "telas_rpps.h"

#include "padrao_rpps.h"
#include "pesquisas_rpps.h"

namespace registrations::rpps {

using T = CampoDef::Tipo;

namespace {
// Shared by the revocation fields of both screens, so they can't drift apart. Assigning it copies
// no text, since QString shares its data until one side is changed.
const QString kDicaRevogacao = QStringLiteral("Informe o Código da Revogação");
} // namespace

// Builds the legislation screen, keyed by NUM_INSTR_LEGAL. This is the number the committee and
// council screens ask for as their legal instrument.
CadastroDef legislacao()
{
    CadastroDef d = padrao(QStringLiteral("FrmRPPSLegislacao"), QStringLiteral("Legislação do RPPS"),
                           QStringLiteral("Digitação da Legislação do RPPS"), QStringLiteral("RPPS_LEGISLACAO"),
                           {QStringLiteral("NUM_INSTR_LEGAL")});
    // A row is found by every value it was read with: another user's change
    // since then fails this save instead of being overwritten.
    d.updateMode = UpdateMode::AllFields;
    // The cursor starts on the number both for a new row and for a change. The chained assignment
    // sets focoAlterar first and then gives the same value to focoInserir.
    d.focoInserir = d.focoAlterar = QStringLiteral("NUM_INSTR_LEGAL");
    d.colunas = {{QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Nº Instrum. Legal")},
                 {QStringLiteral("DATA_PUBL"), QStringLiteral("Data Public.")},
                 {QStringLiteral("FUNCAO"), QStringLiteral("Função")},
                 {QStringLiteral("EMENTA"), QStringLiteral("Ementa")},
                 {QStringLiteral("TIPO"), QStringLiteral("Tipo Instr.")},
                 {QStringLiteral("NUM_LEGIS_REVOG"), QStringLiteral("Nº Legisl. Revog.")},
                 {QStringLiteral("DATA_LEGIS_REVOG"), QStringLiteral("Data Legisl. Revog.")}};
    // Text offered, then the code kept in FUNCAO: choosing "3 - Extinção" stores 3. The number in
    // the text is only for reading and has to be kept equal to the code by hand.
    const ListaValores funcoes = {{QStringLiteral("1 - Criação do RPPS"), QStringLiteral("1")},
                                  {QStringLiteral("2 - Reestruturação/Alteração"), QStringLiteral("2")},
                                  {QStringLiteral("3 - Extinção"), QStringLiteral("3")}};
    const ListaValores tipos = {{QStringLiteral("L - Lei"), QStringLiteral("L")},
                                {QStringLiteral("D - Decreto"), QStringLiteral("D")},
                                {QStringLiteral("P - Portaria"), QStringLiteral("P")},
                                {QStringLiteral("R - Resolução"), QStringLiteral("R")},
                                {QStringLiteral("I - Instrução Normativa"), QStringLiteral("I")}};
    // Built apart from the list because its hint is set by name. This must be done before campos
    // is assigned: the list takes a copy, and a later change to this variable would not reach the
    // form.
    CampoDef numero = codigo(QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Numero"));
    numero.dica = QStringLiteral("Informe o Código do Instrumento Legal");
    // Plain text with no search or check attached, unlike the instrument's own number, which
    // accepts digits only. A revoking act that isn't registered in this table can therefore be
    // entered.
    CampoDef revogacao{QStringLiteral("NUM_LEGIS_REVOG"), QStringLiteral("Nº da Revogação"), T::Texto};
    revogacao.dica = kDicaRevogacao;
    d.campos = {numero,
                {QStringLiteral("DATA_PUBL"), QStringLiteral("Data da Publicação"), T::Data},
                {QStringLiteral("FUNCAO"), QStringLiteral("Função"), T::Lista, funcoes},
                {QStringLiteral("EMENTA"), QStringLiteral("Ementa"), T::Memo},
                {QStringLiteral("TIPO"), QStringLiteral("Tipo"), T::Lista, tipos},
                revogacao,
                {QStringLiteral("DATA_LEGIS_REVOG"), QStringLiteral("Data da Revogação"), T::Data}};
    // The revocation number and date are optional and independent of each other: no exigeQuando()
    // ties them, so either can be saved alone.
    d.regras = {{QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Campo Numero de Instrução Obrigatório!")},
                {QStringLiteral("FUNCAO"), QStringLiteral("Campo Função Obrigatório!")},
                {QStringLiteral("TIPO"), QStringLiteral("Campo Tipo Obrigatório!")},
                {QStringLiteral("DATA_PUBL"), QStringLiteral("Campo Data da Publicação Obrigatório!")},
                {QStringLiteral("EMENTA"), QStringLiteral("Campo Ementa Obrigatório!")}};
    return d;
}

// Builds the instalment agreement screen, whose key is generated and not typed.
CadastroDef parcelamento()
{
    // The term number is optional, so an agreement is found by its own
    // number, which the database assigns to a new one.
    CadastroDef d = padrao(QStringLiteral("FrmRPPSParcelamento"), QStringLiteral("Parcelamentos do RPPS"),
                           QStringLiteral("Digitação de Parcelamentos do RPPS"), QStringLiteral("RPPS_PARCELAMENTO"),
                           {QStringLiteral("PK_RPPS_PARCELAMENTO")});
    // A new row starts with -1 as a placeholder key until the database gives it its real number.
    // Code that reads the key before the save must not take -1 for an existing agreement.
    d.novos = {{QStringLiteral("PK_RPPS_PARCELAMENTO"), -1}};
    d.requiredFields = {QStringLiteral("PK_RPPS_PARCELAMENTO")};
    // The key comes last to settle ties: two agreements of the same entity and law with no term
    // number would otherwise come back in no fixed order. The text is a complete clause with its
    // own leading space.
    d.orderBy = QStringLiteral(" ORDER BY ENTIDADE, NUMERO_LEI, NUMERO_TERMO, PK_RPPS_PARCELAMENTO");
    d.focoInserir = d.focoAlterar = QStringLiteral("ENTIDADE");
    // The key is left out on purpose of display, so agreements alike in entity, law and term can
    // be told apart here only by their other columns.
    d.colunas = {{QStringLiteral("ENTIDADE"), QStringLiteral("Entidade")},
                 {QStringLiteral("NUMERO_LEI"), QStringLiteral("Numero Lei")},
                 {QStringLiteral("DATA_PUBL"), QStringLiteral("Data da Publicação")},
                 {QStringLiteral("NUMERO_TERMO"), QStringLiteral("Numero Termo")},
                 {QStringLiteral("DATA_TERMO"), QStringLiteral("Data do Termo")},
                 {QStringLiteral("COMPET_PARC"), QStringLiteral("Competências Parceladas")},
                 {QStringLiteral("VALOR_PARCELA"), QStringLiteral("Valor do Parcelamento")},
                 {QStringLiteral("NUMERO_TERMO_REVOG"), QStringLiteral("Nº Termo Revogação")},
                 {QStringLiteral("DATA_REF"), QStringLiteral("Data da Referencia")},
                 {QStringLiteral("DATA_REVOG_PARC"), QStringLiteral("Data da Revogação")}};
    // Completed with its hint before it is copied into campos below.
    CampoDef termoRevogacao{QStringLiteral("NUMERO_TERMO_REVOG"), QStringLiteral("Nº Termo Revogação"), T::Texto};
    termoRevogacao.dica = kDicaRevogacao;
    // Only the entity has a search and a check. Law and term numbers are free text, so they may
    // hold a slash or a year, and the law is not looked up among the registered legislation.
    d.campos = {verificado(comPesquisa(codigo(QStringLiteral("ENTIDADE"), QStringLiteral("Entidade")), &pesquisaEntidades,
                                       {{QStringLiteral("EMPRESA"), QStringLiteral("ENTIDADE")}}),
                           QString::fromLatin1(kEntidadeExiste), false),
                {QStringLiteral("NUMERO_LEI"), QStringLiteral("Numero Lei"), T::Texto},
                {QStringLiteral("DATA_PUBL"), QStringLiteral("Data da Publicação"), T::Data},
                {QStringLiteral("NUMERO_TERMO"), QStringLiteral("Numero Termo"), T::Texto},
                {QStringLiteral("DATA_TERMO"), QStringLiteral("Data do Termo"), T::Data},
                {QStringLiteral("COMPET_PARC"), QStringLiteral("Competências Parceladas"), T::Memo},
                {QStringLiteral("VALOR_PARCELA"), QStringLiteral("Valor do Parcelamento"), T::Valor},
                termoRevogacao,
                {QStringLiteral("DATA_REF"), QStringLiteral("Data da Referencia"), T::Data},
                {QStringLiteral("DATA_REVOG_PARC"), QStringLiteral("Data da Revogação"), T::Data}};
    // Term number and date, instalment value and both revocation fields have no rule and may stay
    // empty. The key has none either, as the user never sees it and could not act on a message
    // about it.
    d.regras = {{QStringLiteral("ENTIDADE"), QStringLiteral("Campo Entidade Obrigatório!")},
                {QStringLiteral("NUMERO_LEI"), QStringLiteral("Campo Numero Lei Obrigatório!")},
                {QStringLiteral("DATA_PUBL"), QStringLiteral("Campo Data da Publicação Obrigatório!")},
                {QStringLiteral("COMPET_PARC"), QStringLiteral("Campo Competencias Parceladas Obrigatório!")},
                {QStringLiteral("DATA_REF"), QStringLiteral("Campo Data de Referencia Obrigatório!")}};
    return d;
}

} // namespace registrations::rpps
