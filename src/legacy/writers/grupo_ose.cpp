/*
 * Builds the three public works entries: 901 for the works themselves, 902 for their commitments
 * and 903 as a marker with no query. The first two pair a query, built from the run's values, with
 * a field list that reads its rows by column alias, so an alias and the field using it must change
 * together. Both take their works from TCMCE_OBRA and share one SQL piece that splits the court
 * unit code. Neither filters by entity, so the period is their sole condition and they bind no
 * values.
 */
#include "grupos.h"

#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"
#include "marcador_sem_arquivo.h"

namespace legacy {

using namespace fmt;
using engine::RowReader;

namespace {

/// The organ and unit of a work: the two halves of its court unit code.
const char *const kOrgaoUnidadeObra = "SUBSTRING(O.ORGAO_OBR FROM 1 FOR 2) AS ORGAO, SUBSTRING(O.ORGAO_OBR FROM 3 FOR 2) AS UNIDADE";

/// A field the database does not hold: an empty text of width n.
CampoEscritor vazio(const char *nome, int n)
{
    // The text is made once, when the writer is built, and no column is read, so the query needs
    // nothing for such a field.
    return Fixo(nome, shell::CAMPOTEXTO(QString(), n));
}

// Works rendered in the month, of every entity whatever the responsible
// party: the works registration has no entity.
Escritor OS_901()
{
    Escritor e = declara("901", "OS.OSE", "OBRAS MUNICIPAIS OU SERVIÇOS DE ENGENHARIA", {"PR", "CA", "UG"}, {"-", "-", "E", "A"});
    // The SQL is built when the lambda is called, since the period depends on the run's values,
    // which are not known while the writer is declared.
    e.consulta = [](const ValoresExecucao &v) {
        // A court unit code "0203" comes back as ORGAO "02" and UNIDADE "03", next to the
        // untouched ORGAO_OBR that O.* also brings and the sort uses. The month is tested on
        // DATA_PRESTACAO_OBR, not on the start or end date of the work. The binding list is empty
        // because the SQL holds no placeholder.
        return Consulta{QStringLiteral("SELECT %1, O.*\n"
                                       "FROM TCMCE_OBRA O\n"
                                       "WHERE %2\n"
                                       "ORDER BY O.ORGAO_OBR, O.UNI_ORCAMENTARIA_OBR, O.CODIGO_OBR")
                            .arg(QLatin1String(kOrgaoUnidadeObra), periodo(v, "O.DATA_PRESTACAO_OBR")),
                        {}};
    };
    // The list order is the order of the fields in the record. ORGAO and UNIDADE exist only as
    // aliases of the split code, so they depend on the SQL piece above. An empty field still has
    // to keep its place, or the ones after it would shift.
    e.campos = {
        Registro(e.codigo),
        Municipio(),
        Data("DATA_INI_OBR", "DATA_INI_OBR"),
        T("TIPO_OBR", "TIPO_OBR", 1),
        ZT("CODIGO_OBR", "CODIGO_OBR", 4, 4),
        Exercicio(),
        ZT("ORGAO", "ORGAO", 2, 2),
        ZT("UNIDADE", "UNIDADE", 2, 2),
        T("DESCRICAO_OBR", "DESCRICAO_OBR", 510),
        vazio("ClassBem", 9),
        T("TIPO_EXEC_OBR", "TIPO_EXEC_OBR", 1),
        Data("DATA_TERMINO_OBR", "DATA_TERMINO_OBR"),
        V("VALOR_OBR", "VALOR_OBR"),
        T("REGISTRO_OBR", "REGISTRO_OBR", 25),
        T("REG_ENGENHEIRO_OBR", "REG_ENGENHEIRO_OBR", 15),
        T("NOME_ENGENHEIRO_OBR", "NOME_ENGENHEIRO_OBR", 40),
        T("CPF_ENGENHEIRO_OBR", "CPF_ENGENHEIRO_OBR", 11),
        Data("DATA_INI_ENGENHEIRO_OBR", "DATA_INI_ENGENHEIRO_OBR"),
        T("CNPJ_EMP_ENGENHEIRO_OBR", "CNPJ_EMP_ENGENHEIRO_OBR", 25),
        T("NOME_EMP_ENGENHEIRO_OBR", "NOME_EMP_ENGENHEIRO_OBR", 60),
        T("REG_EMP_OBR", "REG_EMP_OBR", 25),
        T("FONE_EMP_OBR", "FONE_EMP_OBR", 11),
        T("ENDERECO_EMP_OBR", "ENDERECO_EMP_OBR", 255),
        T("CEP_EMP_OBR", "CEP_EMP_OBR", 8),
        T("CIDADE_EMP_OBR", "CIDADE_EMP_OBR", 30),
        T("UF_EMP_OBR", "UF_EMP_OBR", 2),
        vazio("TomboTerr", 20),
        vazio("TomboCons", 20),
        vazio("LicAmb", 12),
        vazio("OrgLicAmb", 80),
        vazio("DatLicAmb", 8),
        vazio("NumCEI", 12),
    };
    // Each entry ties a number and a label to the column being checked. The numbers are typed by
    // hand and not derived from the field list, so adding or moving a field does not update them.
    e.checar = tamanhosMinimos({
        {9, "DESCRIÇÃO DA OBRA OU SERVIÇO DE ENGENHARIA", "DESCRICAO_OBR"},
        {15, "NOME DO ENGENHEIRO RESPONSAVEL PELA OBRA", "NOME_ENGENHEIRO_OBR"},
        {19, "NOME DA EMPRESA DE ENGENHARIA", "NOME_EMP_ENGENHEIRO_OBR"},
        {22, "ENDEREÇO DA EMPRESA DE ENGENHARIA", "ENDERECO_EMP_OBR"},
        {24, "NOME DO MUNICIPIO EM QUE ESTA A EMPRESA DE ENGENHARIA", "CIDADE_EMP_OBR"},
    });
    return e;
}

// One line per commitment of a work made in the month. The database holds
// no measurement, so its fields are empty: the measured value is written
// "0.00" and its date "0".
Escritor MO_902()
{
    Escritor e = declara("902", "MO.OSE", "MEDIÇÕES DE OBRAS DO MUNICÍPIO", {"PR", "CA", "UG"}, {"-", "-", "E", "-"});
    // The month is that of the commitment, not of the work: a work started in January with a
    // commitment dated in March comes out in March. The inner join drops works without commitments
    // and repeats a work once for each commitment found, so two commitments in the month give two
    // lines.
    e.consulta = [](const ValoresExecucao &v) {
        // The sort uses column positions: 1 and 2 are the split organ and unit, 3 to 5 the budget
        // unit, work code and start date. Reordering the select list would therefore change the
        // order of the lines. The empty literals give the measurement fields a column to read
        // under the expected alias.
        return Consulta{
            QStringLiteral("SELECT %1, O.UNI_ORCAMENTARIA_OBR, O.CODIGO_OBR, O.DATA_INI_OBR, O.TIPO_OBR,\n"
                           "       O.NOME_ENGENHEIRO_OBR, O.CPF_ENGENHEIRO_OBR, D.DATAE AS DATAEMP, D.NEMPG AS NUMEROEMP,\n"
                           "       '' AS NUMEROMED, '' AS VALORMED, '' AS DATAMED, '' AS CPFMED, '' AS RESPMEDEMP,\n"
                           "       '' AS CPFRESPMED, '' AS RESPMEDMUN, '' AS NUMEROART,\n"
                           "       EXTRACT(YEAR FROM D.DATAE) || EXTRACT(MONTH FROM D.DATAE) AS DATAREF\n"
                           "FROM TCMCE_OBRA O\n"
                           "INNER JOIN DESPES D ON D.CODOBRA = O.CODIGO_OBR\n"
                           "WHERE %2\n"
                           "ORDER BY 1, 2, 3, 4, 5, D.NEMPG")
                .arg(QLatin1String(kOrgaoUnidadeObra), periodo(v, "D.DATAE")),
            {}};
    };
    // The measured value and its date go through text conversions because their columns are empty
    // strings, not numbers or dates. Situacao is the constant "A" on every line, whatever the
    // work's state.
    e.campos = inicio(e.codigo) + QList<CampoEscritor>{
        ZT("ORGAO", "ORGAO", 2, 2),
        ZT("UNIDADE", "UNIDADE", 2, 2),
        Data("DATAEmp", "DATAEMP"),
        T("NumeroEmp", "NUMEROEMP", 8),
        Data("DATA_INI_OBR", "DATA_INI_OBR"),
        T("TIPO_OBR", "TIPO_OBR", 1),
        ZT("CODIGO_OBR", "CODIGO_OBR", 4, 4),
        T("NumeroMed", "NUMEROMED", 2),
        campo("VALORMed", [](RowReader &r, const ValoresExecucao &) { return valorDeTexto(texto(r, "VALORMED"), 2); }),
        campo("DATAMed", [](RowReader &r, const ValoresExecucao &) { return dataDeTexto(texto(r, "DATAMED")); }),
        DT_("CPFMed", "CPFMED", 11),
        T("RespMedEmp", "RESPMEDEMP", 40),
        DT_("CPFRespMed", "CPFRESPMED", 11),
        T("RespMedMun", "RESPMEDMUN", 40),
        Fixo("Situacao", QStringLiteral("A")),
        DT_("CPF_ENGENHEIRO_OBR", "CPF_ENGENHEIRO_OBR", 11),
        T("NOME_ENGENHEIRO_OBR", "NOME_ENGENHEIRO_OBR", 40),
        T("NumeroART", "NUMEROART", 20),
        T("DataRef", "DATAREF", 6),
    };
    return e;
}

} // namespace

// Writers of the public works.
QList<Escritor> escritoresOSE()
{
    // Entry 903 gets no query or fields here, unlike the two writers before it.
    return {
        OS_901(),
        MO_902(),
        marcadorSemArquivo("903", "SO.OSE", "STATUS DA OBRA OU SERVIÇO DE ENGENHARIA", {"PR", "CA", "UG"}, {"-", "M", "-", "-"}),
    };
}

} // namespace legacy
