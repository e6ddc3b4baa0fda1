// The pension-regime writers over the demo's regime (entity 1, January).
#include "escritor_fixture.h"
#include "preparacao_geracao.h"
#include "writers/grupos.h"

using namespace legacy;

namespace {

// Runs the writers of escritoresRPP() one at a time by their code and compares the files they
// leave, line by line. Each test changes the database or valores first, then calls executar(),
// then reads linhas() or listas().
class EscritorRppTest : public EscritorLegadoTest {
protected:
    // The base set-up comes first, because the values set here replace its own, and every expected
    // line starts with the municipality "187" given here.
    void SetUp() override
    {
        EscritorLegadoTest::SetUp();
        valores.CodMunicipio = "187";
        valores.tipoEnvio = "X";
        // Power 03, body 02: the line's body and unit fields show which
        // characters of the code each takes.
        db.exec({"UPDATE CADCLI SET KALDE_REC = '0302'"});
        // The row has just been changed, so the unit is read again. Without this call valores
        // would not follow the '0302' written above, from which the expected lines show "02" and
        // then "03".
        lerUnidade();
    }
    // Copies the client's revenue unit from the database into valores. A test that changes
    // KALDE_REC has to call it again before running a writer.
    void lerUnidade()
    {
        QSqlDatabase con = db.open(QStringLiteral("unidade"));
        lerUnidadeReceita(con, valores);
        // The handle must let go of the connection before removeDatabase(), or Qt warns that it is
        // still in use. Removing the name also lets a later call open "unidade" afresh.
        con = {};
        QSqlDatabase::removeDatabase(QStringLiteral("unidade"));
    }
    Escritor rpp(const QString &codigo) { return escritor(escritoresRPP(), codigo); }
    // Shortens each listed file to its first two letters and its status, so that "CI202301.RPP"
    // with status 3 becomes "CI/3".
    QStringList iniciados()
    {
        QStringList out;
        for (const ItemLista &a : listas().arquivos)
            out << a.nome.left(2) + QLatin1Char('/') + QString::number(a.status);
        return out;
    }
};

// A text field with no value is written as blanks at its full width between the quotes, not as an
// empty pair of quotes.
const QString kBrancos15 = "\"               \"";

} // namespace

TEST_F(EscritorRppTest, EachRecordOfTheRegimeInTheMonth)
{
    struct Caso {
        const char *codigo, *arquivo;
        QStringList linhas;
    };
    // Whole lines are compared, so a change in field order, padding, quoting or decimals fails
    // here. Dates are eight digits without quotes, and an absent date is 0. In 967 the amounts can
    // be checked by hand: 20000.00 less 5000.00 plus 101.20 gives the closing 15101.20.
    const QList<Caso> casos = {
        {"965", "CI202301.RPP",
         {"\"965\",\"187\",\"38910427361\",20191202,\"01\",\"1187\",20191128,\"L\",0," + kBrancos15 + ",0,202301"}},
        {"966", "MI202301.RPP",
         {"\"966\",\"187\",\"38910427361\",20191202,\"01\",\"21436587964\",\"FRANCISCO DAS CHAGAS MOREIRA\","
          "\"RUA PADRE CICERO 140  CENTRO\",\"FCHAGAS@EXEMPLO.COM.BR\",\"88996142210\",20230201,0,\"45\",20230201,\"D\",202301",
          "\"966\",\"187\",\"38910427361\",20191202,\"01\",\"63524198791\",\"ANA CLAUDIA BEZERRA LIMA\","
          "\"RUA JOSE DE ALENCAR 15  SAO FRANCISCO\",\"ANACLAUDIA@EXEMPLO.COM.BR\",\"88997021133\",20230201,0,\"45\","
          "20230201,\"D\",202301"}},
        {"967", "IN202301.RPP",
         {"\"967\",\"187\",202300,\"02\",\"03\",\"0001\",\"015230\",\"25318469000102\",202301,"
          "\"FI RENDA FIXA REFERENCIADO IMAB\",\"104\",0.00,150000.00,0.00,1245.37,151245.37",
          "\"967\",\"187\",202300,\"02\",\"03\",\"0001\",\"015230\",\"25318469000102\",202301,"
          "\"POUPANCA DO FUNDO PREVIDENCIARIO\",\"106\",0.00,20000.00,5000.00,101.20,15101.20"}},
        {"968", "CN202301.RPP",
         {"\"968\",\"187\",\"38910427361\",20191202,\"01\",\"1187\",20191128,\"L\",\"F\",0," + kBrancos15 + ",0,202301",
          "\"968\",\"187\",\"38910427361\",20191202,\"02\",\"1187\",20191128,\"L\",\"A\",0," + kBrancos15 + ",0,202301"}},
        {"969", "ME202301.RPP",
         {"\"969\",\"187\",\"38910427361\",20191202,\"01\",\"47291836573\",\"3\",\"JOSE WELLINGTON ARAUJO NETO\","
          "\"AVENIDA LEONEL FEITOSA 300  SAO FRANCISCO\",\"WELLINGTON@EXEMPLO.COM.BR\",\"88996550078\",20200106,0,202301",
          "\"969\",\"187\",\"38910427361\",20191202,\"02\",\"85173624973\",\"1\",\"MARIA IRACEMA SAMPAIO ROCHA\","
          "\"RUA CORONEL JOAQUIM GONCALVES 12  CENTRO\",\"IRACEMA@EXEMPLO.COM.BR\",\"88997114402\",20200106,0,202301"}},
        {"971", "AR202301.RPP",
         {"\"971\",\"187\",202300,\"02\",\"03\",20221215,20.00,30.00,0.00,25.00,10.00,5.00,0.00,0.00,0.00,5.00,0.00,"
          "5.00,0.00,0.00,0.00,0.00,202301,0.00,\"   \""}},
        {"972", "PR202301.RPP",
         {"\"972\",\"187\",202300,\"02\",\"03\",\"1203\",20210610,\"00458/2021\",20210701,\"01/2020 A 12/2020\",3417.85,"
          "\"          \",0,202301,001,20230131,3417.85"}},
    };
    for (const Caso &c : casos) {
        executar(rpp(c.codigo));
        EXPECT_EQ(linhas(c.arquivo), c.linhas) << c.codigo << "\n" << linhas(c.arquivo).join("\n").toStdString();
    }
    EXPECT_TRUE(listas().erros.isEmpty());
    // The lists gather the entries of all the runs above, one for each writer, so seven cases must
    // leave seven entries.
    EXPECT_EQ(listas().oficio.size(), casos.size());
}

// An act is the month's when published or revoked in it, whatever its entity.
TEST_F(EscritorRppTest, LegislationPublishedOrRevokedInTheMonth)
{
    // Act 1300 counts through its revocation on 20 January 2023, though it was published in 2022.
    // Act 1301 has a January date too, but of 2022, so the year must be compared as well as the
    // month. Act 1302 is published on 31 January, which checks that the last day is included.
    db.exec({"INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO, NUM_LEGIS_REVOG, DATA_LEGIS_REVOG) "
             "VALUES (1300, DATE '2022-05-10', '3', 'Fixa a alíquota suplementar', 'L', '12/2023', DATE '2023-01-20')",
             "INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO, NUM_LEGIS_REVOG, DATA_LEGIS_REVOG) "
             "VALUES (1301, DATE '2022-01-03', '3', 'Outra', 'L', '7/2022', DATE '2022-06-01')",
             "INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO) "
             "VALUES (1302, DATE '2023-01-31', '1', 'Sem revogação', 'D')"});
    executar(rpp("970"));
    // The text comes out in capitals without accents. An act that was not revoked gets a blank
    // number and 0 for the date.
    EXPECT_EQ(linhas("LR202301.RPP"),
              (QStringList{"\"970\",\"187\",202300,\"02\",\"03\",\"1300\",20220510,\"3\",\"FIXA A ALIQUOTA SUPLEMENTAR\","
                           "\"L\",\"12/2023\",20230120",
                           "\"970\",\"187\",202300,\"02\",\"03\",\"1302\",20230131,\"1\",\"SEM REVOGACAO\",\"D\","
                           "\"          \",0"}));
}

// The code of a committee is zero-padded and never cut before the text
// field keeps its first two characters.
TEST_F(EscritorRppTest, CommitteeCodeOfOneAndThreeDigits)
{
    // The code 7 is padded to "07". The code 123 stays whole through the padding and then loses
    // its last digit in the two-character field, giving "12".
    const QList<QPair<int, QString>> casos = {{7, "\"07\""}, {123, "\"12\""}};
    for (const auto &[codigo, campo] : casos) {
        db.exec({QStringLiteral("UPDATE RPPS_COMITE SET COD_COMITE = %1").arg(codigo)});
        executar(rpp("965"));
        // section() counts from 0, so 4 is the fifth field. value(0) gives an empty text when the
        // file has no line, which fails the comparison instead of ending the program. The second
        // run must also replace the first one's file, or "07" would still be read.
        EXPECT_EQ(linhas("CI202301.RPP").value(0).section(',', 4, 4), campo) << codigo;
    }
}

// The client's revenue unit is typed by the user: bound into the query, a
// quote in it cannot end the SQL text.
TEST_F(EscritorRppTest, TheRevenueUnitIsBoundNotPasted)
{
    // The doubled quote is how SQL writes one quote inside a text, so the column holds 1'23.
    db.exec({"UPDATE CADCLI SET KALDE_REC = '1''23'"});
    lerUnidade();
    // Stops here if the quote did not reach valores, since the run below would then prove nothing
    // about binding.
    ASSERT_EQ(valores.CodUnidaTCE, "1'");
    executar(rpp("972"));
    EXPECT_TRUE(listas().erros.isEmpty());
    EXPECT_TRUE(linhas("PR202301.RPP").value(0).startsWith("\"972\",\"187\",202300,\"23\",\"01\","))
        << linhas("PR202301.RPP").value(0).toStdString();
}

// The first run has the right month and the wrong entity, the second the right entity and the
// wrong month. Both files are still listed, with status 3.
TEST_F(EscritorRppTest, OnlyTheRunsEntitiesAndMonth)
{
    valores.entidades = {2};
    executar(rpp("965"));
    // The entity is put back before the month changes, so that each run differs from the demo's
    // data in one thing.
    valores.entidades = {1};
    valores.mudarMes("02 - Fevereiro");
    executar(rpp("966"));
    EXPECT_EQ(iniciados(), (QStringList{"CI/3", "MI/3"}));
}

TEST_F(EscritorRppTest, ResponsibleAndSubmissionChooseTheFiles)
{
    struct Caso {
        const char *responsavel, *envio;
        QStringList iniciados;
    };
    // The file IN appears for PR with "M" and is absent from the lists for "E" and "A", which hold
    // the other nine. The order matters too: it is that of escritoresRPP().
    const QList<Caso> casos = {
        {"CA", "X", {}},
        {"PR", "M", {"IN"}},
        {"UG", "E", {"CI", "MI", "CN", "ME", "LR", "AR", "PR", "BS", "PN"}},
        {"PR", "A", {"CI", "MI", "CN", "ME", "LR", "AR", "PR", "BS", "PN"}},
    };
    for (const Caso &c : casos) {
        valores.responsavel = c.responsavel;
        valores.tipoEnvio = c.envio;
        // A new frame for each case, because a shared one would keep the files listed by the cases
        // before it.
        TDM_GerarArquivos dm(frame().db(), valores);
        dm.setVerificaSeFaz([](const QString &, const QString &) { return true; });
        // A writer that the case leaves out also returns true: with "CA" each call succeeds and no
        // file is listed.
        for (const Escritor &e : escritoresRPP())
            EXPECT_TRUE(dm.executar(e));
        QStringList nomes;
        for (const ItemLista &a : dm.listas().arquivos)
            nomes << a.nome.left(2);
        EXPECT_EQ(nomes, c.iniciados) << c.responsavel << c.envio;
    }
}
