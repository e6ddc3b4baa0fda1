// Who signs a legacy line: the manager of the unit in office on the day of
// the line's fact (the first registered when two terms overlap), and a
// commission's first president; and a procurement item met once by its
// catalogue code. Over the demo's January 2023.
#include "escritor_fixture.h"
#include "writers/grupos.h"

using namespace legacy;

namespace {

/// Every demo manager's term ends on 31.12.2022 and a successor of the same
/// location and office, registered after all of them, takes over on
/// 01.01.2023: every January fact is the successor's.
const QStringList kSucessores = {
    "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM, NOME, "
    "CARGO, TIPO, CODLO, DB) SELECT PK_TCMCE_GEST + 1000, CODIGO + 1000, '999.999.999-99', 'N', 'E', '099/2023', "
    "'099/2023', DATE '2023-01-01', NULL, 'Sucessor ' || CODLO, CARGO, TIPO, CODLO, DB FROM TCMCE_GEST",
};
const QStringList kMandatosEncerrados = {"UPDATE TCMCE_GEST SET DT_FIM = DATE '2022-12-31' WHERE PK_TCMCE_GEST < 1000"};

/// Commission 41 becomes number 1, the one LI 501 takes.
const QStringList kComissaoUm = {"UPDATE MEMBROS SET CODCOMISS = 1 WHERE CODCOMISS = 41",
                                 "UPDATE COMISSAO SET CODCOMISS = 1 WHERE CODCOMISS = 41"};

struct Caso {
    const char *codigo;
    QList<Escritor> (*grupo)();
    const char *arquivo;
    const char *marca; ///< what of the successor the writer writes: name or CPF
    const char *envio = "M";
};

const Caso kCasos[] = {
    {"501", escritoresLCO, "LI202301.LCO", "SUCESSOR"},
    {"511", escritoresLCO, "CO202301.LCO", "99999999999"},
    {"513", escritoresLCO, "CT202301.LCO", "99999999999"},
    {"604", escritoresDCD, "NP202301.DCD", "SUCESSOR"},
    {"610", escritoresDCD, "EL202301.DCD", "SUCESSOR", "E"},
    {"615", escritoresDCD, "XE202301.DCD", "SUCESSOR", "E"},
    {"981", escritoresPAT, "BO202301.PAT", "99999999999", "E"},
};

/// The file one writer writes in a run of its own: each run reads the
/// managers afresh.
class GestoresLegadosTest : public EscritorTodasEntidadesTest {
protected:
    QStringList gerar(const Caso &c)
    {
        valores.tipoEnvio = c.envio;
        rodar({escritor(c.grupo(), c.codigo)});
        return linhas(c.arquivo);
    }
};

} // namespace

// A manager who left before the fact is never named: each line names the
// successor in office on its day, once (the contracts were written once per
// manager the unit ever had; the others named the first manager registered).
// An asset moved before the successor took office keeps the former manager.
TEST_F(GestoresLegadosTest, ManagerWhoLeftBeforeTheFactIsNotNamed)
{
    db.exec(kComissaoUm);
    QList<QStringList> antes;
    for (const Caso &c : kCasos)
        antes << gerar(c);
    db.exec(kSucessores + kMandatosEncerrados);
    for (size_t i = 0; i < std::size(kCasos); ++i) {
        const Caso &c = kCasos[i];
        SCOPED_TRACE(c.arquivo);
        const QStringList depois = gerar(c);
        ASSERT_NE(antes[i].value(0), "<missing>");
        EXPECT_EQ(depois.size(), antes[i].size()) << depois.join('\n').toStdString();
        for (const QString &l : depois) {
            // The asset module's lines carry the movement's date as field 4.
            const bool antesDoSucessor = QString(c.codigo) == "981" && l.section(',', 3, 3) < "20230101";
            EXPECT_EQ(l.contains(c.marca), !antesDoSucessor) << l.toStdString();
        }
    }
}

// A second manager whose term overlaps the first's changes nothing: every
// line names the first registered, once.
TEST_F(GestoresLegadosTest, OverlappingManagerRegisteredLaterChangesNothing)
{
    db.exec(kComissaoUm);
    QList<QStringList> antes;
    for (const Caso &c : kCasos)
        antes << gerar(c);
    db.exec(kSucessores);
    for (size_t i = 0; i < std::size(kCasos); ++i) {
        SCOPED_TRACE(kCasos[i].arquivo);
        ASSERT_NE(antes[i].value(0), "<missing>");
        EXPECT_EQ(gerar(kCasos[i]), antes[i]);
    }
}

// A commission with two presidents: CL 503 writes it once, for the first
// president in the member order (their CPF), the one LI 501 names; MC 504
// keeps a line per president, each naming that first president as the
// commission's manager.
TEST_F(EscritorLegadoTest, CommissionWithTwoPresidentsIsSignedByTheFirst)
{
    valores.mudarMes("03 - Março");
    valores.entidades = {4};
    // 527.184.903-14, a member of commission 41 (whose president is
    // 409.275.133-82), becomes a second president.
    db.exec({"UPDATE MEMBROS SET CARGO = 'Presidente' WHERE CPF = '527.184.903-14'"});
    executar(escritor(escritoresLCO(), "503"));
    executar(escritor(escritoresLCO(), "504"));
    EXPECT_EQ(linhas("CL202303.LCO"),
              QStringList({"\"503\",\"057\",\"40927513382\",20230102,\"41\",\"003/2023\",\"1\",20231231,\"003/2023\",202303",
                           "\"503\",\"057\",\"85264091315\",20230103,\"42\",\"002/2023\",\"2\",20230630,\"002/2023\",202303",
                           "\"503\",\"057\",\"86420157307\",20220110,\"43\",\"011/2022\",\"1\",20231231,\"011/2022\",202303"}));
    const QStringList mc = linhas("MC202303.LCO");
    ASSERT_EQ(mc.size(), 4) << mc.join('\n').toStdString();
    EXPECT_TRUE(mc[0].startsWith("\"504\",\"057\",\"40927513382\",20230102,\"41\",\"40927513382\",")) << mc[0].toStdString();
    EXPECT_TRUE(mc[1].startsWith("\"504\",\"057\",\"40927513382\",20230102,\"41\",\"52718490314\",")) << mc[1].toStdString();
}

// A catalogue code kept on two rows: each item of the processes is still one
// line, described by the first row registered.
TEST_F(EscritorTodasEntidadesTest, TL506ItemOnceWhenItsCatalogueCodeHasTwoRows)
{
    auto antes = rodar({escritor(escritoresLCO(), "506")});
    const QStringList um = linhas("TL202301.LCO");
    db.exec({"INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, UNID1) SELECT PK_CADEST + 1000, CADPRO, 'Outra descrição', "
             "'UN' FROM CADEST"});
    auto depois = rodar({escritor(escritoresLCO(), "506")});
    ASSERT_NE(um.value(0), "<missing>");
    EXPECT_EQ(linhas("TL202301.LCO"), um);
}

// An entity without an authoriser of its own names the expense authoriser in
// office on the commitment's day, the first registered: the mayor whose term
// ended in 2022 is not named in 2023.
TEST_F(EscritorLegadoTest, NE601FallbackAuthoriserIsTheOneInOfficeOnTheCommitmentsDay)
{
    db.exec({"UPDATE TABEMPRESA SET CPF_ORDENA = NULL, CPF_AUTORID = NULL WHERE EMPRESA = 1",
             "UPDATE TCMCE_GEST SET DT_FIM = DATE '2022-12-31' WHERE PK_TCMCE_GEST = 1"});
    executar(escritor(escritoresDCD(), "601"));
    const QStringList l = linhas("NE202301.DCD");
    ASSERT_NE(l.value(0), "<missing>");
    for (const QString &linha : l) {
        EXPECT_FALSE(linha.contains("45782163305")) << linha.toStdString();
        EXPECT_TRUE(linha.contains("\"38910427361\"")) << linha.toStdString();
    }
}
