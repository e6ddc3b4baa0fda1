/*
 * Describes the registration of municipal works and engineering services kept in TCMCE_OBRA. It
 * starts from a shared declaration, replaces the query, keys and search columns, and then builds
 * the editors, spreading them over the main form and two named pages. The budget unit takes most
 * of the work: its stored code is two codes joined, and the query, the search and the completion
 * all have to join them in the same order.
 */
#include "telas_cadastro.h"

#include "pesquisas_def.h"

namespace registrations {

CadastroDef cadObras()
{
    // The shared declaration comes first because the assignments below overwrite its members;
    // calling it later would lose them.
    CadastroDef d = cadastroArquivoTce(
        QStringLiteral("FrmCadObras"),
        QStringLiteral("Cadastro de Obras Municipais ou Serviços de Engenharia - Arquivo \"OS.OSE - 901\""),
        QStringLiteral("Cadastro de Obras Municipais ou Serviços de Engenharia"), QStringLiteral("::/IDH_Topic2150.htm"));
    // Every column is read, so the ones the window does not show are
    // written back as they were; the budget unit's name is found by its
    // court codes (power followed by unit).
    d.select = QStringLiteral(
        "SELECT OB.CODIGO_OBR, OB.DATA_INI_OBR, OB.TIPO_OBR, OB.NUMERO_OBR, OB.UNI_ORCAMENTARIA_OBR, OB.DESCRICAO_OBR, "
        "OB.TIPO_EXEC_OBR, OB.DATA_TERMINO_OBR, OB.VALOR_OBR, OB.REGISTRO_OBR, OB.REG_ENGENHEIRO_OBR, "
        "OB.NOME_ENGENHEIRO_OBR, OB.CPF_ENGENHEIRO_OBR, OB.DATA_INI_ENGENHEIRO_OBR, OB.CNPJ_EMP_ENGENHEIRO_OBR, "
        "OB.NOME_EMP_ENGENHEIRO_OBR, OB.REG_EMP_OBR, OB.FONE_EMP_OBR, OB.ENDERECO_EMP_OBR, OB.CEP_EMP_OBR, "
        "OB.CIDADE_EMP_OBR, OB.UF_EMP_OBR, OB.ORGAO_OBR, OB.DATA_PRESTACAO_OBR, OB.DATA_CAD_OBR, OB.PATRIMONIO_OBR, "
        "OB.ENDERECO_OBR, OB.CATEGORIA_OBR, OB.FONTE_OBR, OB.DATA_CONCLUSAO_OBR, OB.DATA_RECEBIMENTO_OBR, "
        "OB.SITUACAO_OBR, "
        "(SELECT FIRST 1 O.NOME FROM TABORGAO O INNER JOIN TABPODER P ON P.PODER = O.PODER "
        " WHERE P.CODTCE || O.CODTCE = OB.ORGAO_OBR ORDER BY O.PODER, O.ORGAO) AS NOMEORGAO "
        "FROM TCMCE_OBRA OB");
    d.orderBy = QStringLiteral(" ORDER BY OB.CODIGO_OBR");
    d.baseTable = QStringLiteral("TCMCE_OBRA");
    d.keyFields = {QStringLiteral("CODIGO_OBR")};
    // NOMEORGAO is worked out by the subquery and is no column of TCMCE_OBRA, so an update must
    // not try to write it.
    d.readOnlyFields = {QStringLiteral("NOMEORGAO")};
    // This copies the list as it stands now. A key field added to keyFields further down would not
    // become required by itself.
    d.requiredFields = d.keyFields;
    // A new row starts with code 0 and type "O", which is Obras Municipais in the list below, so
    // neither column begins as null.
    d.novos = {{QStringLiteral("CODIGO_OBR"), 0}, {QStringLiteral("TIPO_OBR"), QStringLiteral("O")}};
    // The search columns carry the query's alias because Cadastro puts them into the WHERE text as
    // they are. Searching for code 12 gives OB.CODIGO_OBR = 12, with the number bound as a
    // parameter. To size the search box, Cadastro drops the part before the dot and looks up
    // CODIGO_OBR among the fields read.
    d.pesquisaCodigo = QStringLiteral("OB.CODIGO_OBR");
    d.pesquisaDescricao = QStringLiteral("OB.DESCRICAO_OBR");
    d.conferirEntradas = true;
    d.colunas = {{QStringLiteral("CODIGO_OBR"), QStringLiteral(" COD.")},
                 {QStringLiteral("DATA_INI_OBR"), QStringLiteral(" INICIO")},
                 {QStringLiteral("DESCRICAO_OBR"), QStringLiteral(" DESCRIÇÃO")},
                 {QStringLiteral("VALOR_OBR"), QStringLiteral(" VALOR")},
                 {QStringLiteral("NOME_ENGENHEIRO_OBR"), QStringLiteral(" ENGENHEIRO")}};

    using T = CampoDef::Tipo;
    // Editors that need more than the braces in the list below can express are built as variables
    // first and copied into it. Anything set on them after that copy would have no effect.
    CampoDef codigo{QStringLiteral("CODIGO_OBR"), QStringLiteral("Código:"), T::Texto};
    codigo.somenteDigitos = true;
    CampoDef unidade{QStringLiteral("ORGAO_OBR"), QStringLiteral("Unidade Orçamentária TCM pertencente à Obra: "), T::Texto};
    unidade.pesquisa = &pesquisaUnidadeOrcamentaria;
    // The copied name goes to the read-only NOMEORGAO, so it changes what is displayed and not
    // what is stored. The code itself is set by the function that follows.
    unidade.copiaDaPesquisa = {{QStringLiteral("NOME"), QStringLiteral("NOMEORGAO")}};
    // Joins the two court codes as text, power first: "01" and "05" give "0105". This is the order
    // of P.CODTCE || O.CODTCE in the query, and the name would no longer be found if they were
    // swapped or added as numbers. A null code becomes an empty text and leaves just the other
    // one.
    unidade.calculaDaPesquisa = [](const std::function<QVariant(const QString &)> &valor) {
        return QList<QPair<QString, QVariant>>{
            {QStringLiteral("ORGAO_OBR"), valor(QStringLiteral("PODERTCE")).toString() + valor(QStringLiteral("CODTCE")).toString()}};
    };
    unidade.limpaSemEscolha = true;
    // A code typed (or its beginning, with LIKE's wildcards) takes the first
    // budget unit it matches.
    unidade.completa = QStringLiteral(
        "SELECT DISTINCT O.PODER, O.ORGAO, P.CODTCE || O.CODTCE AS CODIGO_ORG, O.NOME AS NOME_ORG FROM TABORGAO O "
        "INNER JOIN TABPODER P ON P.PODER = O.PODER "
        "INNER JOIN DESDIS D ON D.PODER = O.PODER AND D.ORGAO = O.ORGAO "
        "WHERE D.EXTRA = 'N' AND P.CODTCE || O.CODTCE LIKE ? ORDER BY O.PODER, O.ORGAO");
    // The names on the left are the aliases given in the completion query. They fill the same two
    // fields as the search does, so the code and the name agree whichever way the unit was chosen.
    unidade.copiaDaCompletacao = {{QStringLiteral("CODIGO_ORG"), QStringLiteral("ORGAO_OBR")},
                                  {QStringLiteral("NOME_ORG"), QStringLiteral("NOMEORGAO")}};
    CampoDef descricao{QStringLiteral("DESCRICAO_OBR"), QStringLiteral("Descrição da Obra:"), T::Memo};
    CampoDef cnpj{QStringLiteral("CNPJ_EMP_ENGENHEIRO_OBR"), QStringLiteral("CNPJ da Empresa:"), T::Texto};
    // A CNPJ has 14 characters without its punctuation. The formatted form, such as
    // 11.222.333/4444-55, takes 18 and does not fit.
    cnpj.maxLength = 14;
    // The page titles are held in constants so that the editors of one page pass exactly the same
    // text, including the blanks at both ends.
    const QString engenheiro = QStringLiteral("   Dados do Engenheiro   ");
    const QString empresa = QStringLiteral("   Dados da Empresa   ");
    // In the two fixed lists the first text is what the user reads and the second is the letter
    // for the column, such as "S" for Serviço Engenharia or "M" for Administração Mista. Columns
    // like PATRIMONIO_OBR and SITUACAO_OBR are read by the query but have no editor here.
    // NOMEORGAO follows the unit's code because both the search and the completion refresh it.
    d.campos = {
        codigo,
        {QStringLiteral("TIPO_OBR"), QStringLiteral(" Tipo: "), T::Lista,
         {{QStringLiteral("Obras Municipais"), QStringLiteral("O")}, {QStringLiteral("Serviço Engenharia"), QStringLiteral("S")}}},
        {QStringLiteral("DATA_INI_OBR"), QStringLiteral("Data Início Obra:"), T::Data},
        {QStringLiteral("DATA_TERMINO_OBR"), QStringLiteral("Previsão de Término:"), T::Data},
        {QStringLiteral("DATA_PRESTACAO_OBR"), QStringLiteral("Data da Prestação de Contas:"), T::Data},
        descricao,
        {QStringLiteral("TIPO_EXEC_OBR"), QStringLiteral("Tipo de Execução:"), T::Lista,
         {{QStringLiteral("Administração Direta"), QStringLiteral("D")},
          {QStringLiteral("Administração Indireta"), QStringLiteral("I")},
          {QStringLiteral("Administração Mista"), QStringLiteral("M")}}},
        {QStringLiteral("VALOR_OBR"), QStringLiteral("Valor da Obra/Serv.:"), T::Valor},
        {QStringLiteral("REGISTRO_OBR"), QStringLiteral("Reg. Obra/Serv. no CREA:"), T::Texto},
        unidade,
        {QStringLiteral("NOMEORGAO"), QStringLiteral("Unidade:"), T::Chave},
        naPagina({QStringLiteral("REG_ENGENHEIRO_OBR"), QStringLiteral("Reg. Engenheiro. no CREA:"), T::Texto}, engenheiro),
        naPagina({QStringLiteral("NOME_ENGENHEIRO_OBR"), QStringLiteral("Nome do Engenheiro:"), T::Texto}, engenheiro),
        naPagina({QStringLiteral("CPF_ENGENHEIRO_OBR"), QStringLiteral("CPF do Engenheiro:"), T::Texto}, engenheiro),
        naPagina({QStringLiteral("DATA_INI_ENGENHEIRO_OBR"), QStringLiteral("Data Início de Sua Responsábilidade na Empresa:"), T::Data},
           engenheiro),
        naPagina(cnpj, empresa),
        naPagina({QStringLiteral("NOME_EMP_ENGENHEIRO_OBR"), QStringLiteral("Nome da Empresa:"), T::Texto}, empresa),
        naPagina({QStringLiteral("REG_EMP_OBR"), QStringLiteral("Reg. no CREA:"), T::Texto}, empresa),
        naPagina({QStringLiteral("FONE_EMP_OBR"), QStringLiteral("Telefone da Empresa:"), T::Texto}, empresa),
        naPagina({QStringLiteral("ENDERECO_EMP_OBR"), QStringLiteral("Endereço da Empresa:"), T::Texto}, empresa),
        naPagina({QStringLiteral("CEP_EMP_OBR"), QStringLiteral("CEP:"), T::Texto}, empresa),
        naPagina({QStringLiteral("CIDADE_EMP_OBR"), QStringLiteral("Cidade:"), T::Texto}, empresa),
        naPagina({QStringLiteral("UF_EMP_OBR"), QStringLiteral("UF:"), T::Texto}, empresa)};
    return d;
}

} // namespace registrations
