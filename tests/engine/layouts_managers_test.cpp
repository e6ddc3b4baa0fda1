// Who signs a line: the manager in office on the day of the line's fact (the
// first registered when two terms overlap), the commission's first president;
// and the expense-item balance, one line per key of the line. Each over a
// small fixture of its own (keys from 900000), clear of the demo's rows.
#include "arquivo.h"
#include "record_test_fixture.h"
#include "sql_pieces.h"
#include "test_helpers.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A water and sewage service (entity 900001, unit 01/09/01, location
// 010901) whose location changed hands on 16 March 2023: Otávio (registered
// first) until the 15th, Alice from the 16th; Bruno, registered last, took
// office on 1 March without either term being closed, so two managers are in
// office on every day of March. Carla is a coordinator (office 30), never a
// signer here.
const QStringList kServico = {
    "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE, DB) VALUES ('01', '09', 'Saneamento', '09', -1)",
    "INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, DB) "
    "VALUES (900001, '01', '09', '01', 'Serviço Autônomo de Água e Esgoto', '11', '010901', -1)",
    "INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, CODMUNTCE, TIPO_TCE, CODAUDESP, CODLO_TCE) "
    "VALUES (900001, 0, 'Serviço Autônomo de Água e Esgoto', 187, 3, 11, '010901')",
    "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, NOME, CARGO, TIPO, CODLO, DT_INICIO, DT_FIM, DB) "
    "VALUES (900001, 900001, '101.202.303-64', 'Otávio Sérgio Pinheiro Lima', '03', '1', '010901', DATE '2021-01-04', "
    "DATE '2023-03-15', -1)",
    "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, NOME, CARGO, TIPO, CODLO, DT_INICIO, DB) "
    "VALUES (900002, 900002, '202.303.403-50', 'Alice Nogueira Bessa', '02', '1', '010901', DATE '2023-03-16', -1)",
    "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, NOME, CARGO, TIPO, CODLO, DT_INICIO, DB) "
    "VALUES (900003, 900003, '303.404.503-47', 'Bruno Teixeira Campelo', '02', '1', '010901', DATE '2023-03-01', -1)",
    "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, NOME, CARGO, TIPO, CODLO, DT_INICIO, DB) "
    "VALUES (900004, 900004, '404.505.603-33', 'Carla Freitas Monte', '30', '3', '010901', DATE '2021-01-04', -1)",
    "INSERT INTO DESFOR (PK_DESFOR, CODIF, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF) VALUES (900001, 900001, "
    "'90.123.456/0001-31', 'Hidrotec Saneamento Ltda', 'Rua Frei Damião, 40 - Centro', '(88)3547-0101', '63578-000', "
    "'São Joaquim do Açude Velho', 'CE')",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV, "
    "CATEC, FONRO, EXTRA, FK_TABUNIDADE, CODLO, DB) VALUES (900001, 900001, 900001, '01', '09', '01', '17', '512', "
    "'0017', '2041', '2041', '3.3.90.30.00', '1500000000', 'N', 900001, '010901', -1)",
    "INSERT INTO MODLIC (PK_MODLIC, CODMOD, SIGLAMOD) VALUES (900001, 900001, 'PE')",
    "INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC, CODMOD, ANOMOD, EMPRESA) VALUES (900011, 900001, 900001, 2023, 900001)",
    // The permanent commission (7) has two presidents, the second by CPF
    // registered first, and a member; the special one (8) a member only.
    "INSERT INTO COMISSAO (PK_COMISSAO, CODCOMISS, DATA, PORTARIA, TIPO) VALUES (900001, 7, DATE '2023-01-05', '005/2023', 'P')",
    "INSERT INTO COMISSAO (PK_COMISSAO, CODCOMISS, DATA, PORTARIA, TIPO) VALUES (900002, 8, DATE '2023-02-01', '009/2023', 'E')",
    "INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES (900001, 7, '707.808.903-02', "
    "'Caio Rocha Menezes', 'Rua Nova, 22 - Centro', '(88)3547-0002', 'Presidente')",
    "INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES (900001, 7, '606.707.803-16', "
    "'Heloísa Maria Dantas', 'Rua das Flores, 10 - Centro', '(88)99901-0001', 'Presidente')",
    "INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES (900001, 7, '808.909.003-61', "
    "'Ivone Lopes Sales', 'Sítio Cacimbas, s/n', NULL, 'Membro')",
    "INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES (900002, 8, '808.909.003-61', "
    "'Ivone Lopes Sales', 'Sítio Cacimbas, s/n', NULL, 'Membro')",
};

const char *const kOtavio = "\"10120230364\"";
const char *const kAlice = "\"20230340350\"";

class ManagersLayoutsTest : public RecordTestFixture {
protected:
    ManagersLayoutsTest() : RecordTestFixture("managers") {}
    void SetUp() override
    {
        RecordTestFixture::SetUp();
        marcoDe2023("900001");
        db.exec(kServico);
    }
    /// A process of the service sent and homologated on `data` ("dd.mm.2023"),
    /// the commission's links given as (commission key, cargo, CPF).
    void processo(int pk, const char *numero, const char *data, const QList<std::tuple<int, const char *, const char *>> &ligados)
    {
        QStringList sql = {
            QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, ANO, NUMERO, CODMOD, ANOMOD, MODLIC, CARONA, DISCR, "
                           "DISCR7, VALOR, DTENV, DTHOM, HORABE, DATAE) VALUES (%1, %1, 900001, '2023', '%2', 900001, 2023, "
                           "'PE01', 'N', 'Aquisição de hipoclorito de cálcio', 'Menor Preco Unitario', 18250.5, '%3', '%3', "
                           "'0930', '%3')")
                .arg(QString::number(pk), QLatin1String(numero), QLatin1String(data)),
            QStringLiteral("INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC) VALUES (%1, %1)").arg(pk)};
        for (const auto &[comissao, cargo, cpf] : ligados)
            sql << QStringLiteral("INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) VALUES (%1, %2, '%3', '%4')")
                       .arg(QString::number(pk), QString::number(comissao), QLatin1String(cargo), QLatin1String(cpf));
        db.exec(sql);
    }
    /// A contract of the service signed on `assinado` and published in March,
    /// with one positive commitment of the service's item.
    void contrato(int pk, const char *numero, const char *assinado)
    {
        db.exec({QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, CODIGO, CONTRATONUM, EMPRESA, CODIF, TIPOCO, DTASSI, "
                                "DTPUBL, VIGENI, VIGENF, OBJETO, VALCON) VALUES (%1, %1, '%2', 900001, 900001, 'O', '%3', "
                                "'%3', '%3', DATE '2023-12-31', 'Fornecimento de produtos químicos', 64288)")
                     .arg(QString::number(pk), QLatin1String(numero), QLatin1String(assinado)),
                 QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, FK_DESDIS, FICHA, FK_CONTRATOS, CONTRATO, DB, DATAE, "
                                "VADEM) VALUES (%1, %1, 900001, 900001, %1, %1, -1, '%2', 1000)")
                     .arg(QString::number(pk), QLatin1String(assinado))});
    }
    /// A commitment of the service's item in the month for the process
    /// `processo`.
    void empenho(int pk, int processo, const char *data)
    {
        db.exec({QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, FK_DESDIS, FICHA, FK_CADLICITACAO, DB, DATAE, "
                                "VADEM) VALUES (%1, %1, 900001, 900001, %2, -1, '%3', 500)")
                     .arg(QString::number(pk), QString::number(processo), QLatin1String(data))});
    }
    /// Takes the fixture's processes away, with their links and commitments.
    void semProcessos()
    {
        db.exec({"DELETE FROM DESPES WHERE FK_CADLICITACAO >= 900000",
                 "DELETE FROM LICITCOMISS WHERE FK_CADLIC >= 900000",
                 "DELETE FROM CADLICITACAO WHERE PK_CADLICITACAO >= 900000",
                 "DELETE FROM CADLIC WHERE PK_CADLIC >= 900000"});
    }
    /// The file's lines as written (CR LF split off), sorted: the order of
    /// lines of one key part is left to the query.
    std::vector<std::string> linhasEscritas(engine::TArquivo &a)
    {
        std::vector<std::string> out;
        for (const QString &l : QString::fromStdString(written(a)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            out.push_back(l.toStdString());
        std::sort(out.begin(), out.end());
        return out;
    }
};

} // namespace

// The shared join: for each day, the one manager of office 02 or 03 in
// office, the first registered when two are; none outside every term.
TEST_F(ManagersLayoutsTest, ManagerJoinGivesOneManagerInOfficeOnTheDay)
{
    struct Case {
        const char *data;
        std::vector<std::string> cpfs;
    };
    const Case cases[] = {
        {"2023-02-28", {"101.202.303-64"}}, // Otávio alone
        {"2023-03-01", {"101.202.303-64"}}, // Otávio and Bruno: Otávio registered first
        {"2023-03-15", {"101.202.303-64"}}, // Otávio's last day, Bruno too
        {"2023-03-16", {"202.303.403-50"}}, // Alice and Bruno: Alice registered first
        {"2020-12-31", {""}},               // nobody yet: the left join keeps the row
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data);
        QSqlQuery q(con.db());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT TG.CPF FROM RDB$DATABASE\n")
                           + sql::gestoresNaData("LEFT JOIN", QStringLiteral("'010901'"),
                                                 QStringLiteral("DATE '%1'").arg(QLatin1String(c.data)))))
            << q.lastError().text().toStdString();
        std::vector<std::string> cpfs;
        while (q.next())
            cpfs.push_back(q.value(0).toString().toStdString());
        EXPECT_EQ(cpfs, c.cpfs);
    }
}

// Each record's signer is the manager in office on the day of its fact
// (homologation, signature, a commission's creation), once, whatever the
// overlapping term:
// before, LI 501 was reported as a duplicate of itself and CT 513, CO 511 and
// MC 504 wrote a line per manager in office.
TEST_F(ManagersLayoutsTest, SignerIsTheManagerInOfficeOnTheFactsDayOnce)
{
    processo(900101, "0007", "10.03.2023", {{900001, "Presidente", "606.707.803-16"}});
    processo(900102, "0008", "20.03.2023", {{900001, "Presidente", "606.707.803-16"}});
    contrato(900201, "015/2023", "10.03.2023");
    contrato(900202, "016/2023", "20.03.2023");
    struct Case {
        const char *record, *campo;
        std::vector<std::string> esperado;
    };
    const Case cases[] = {
        {"TLCOLI501", "NumCpfRespParecerJur", {kOtavio, kAlice}},
        {"TLCOLI501", "NumCpfRespHomoRatif", {kOtavio, kAlice}},
        {"TLCOCT513", "NumCpfGestRespFirmContrat", {kOtavio, kAlice}},
        {"TLCOCO511", "NumCpfGestRespUnidGest", {kOtavio, kAlice}},
        {"TLCOCO511", "NumCpfGestRespContratOrig", {kOtavio, kAlice}},
        // The commission's three members once, with the manager of the day
        // it was created (5 January), whichever process links them.
        {"TLCOMC504", "NumCpfGestComissLicit", {kOtavio, kOtavio, kOtavio}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.record) + " " + c.campo);
        auto a = run(c.record);
        EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
        std::vector<std::string> v = campos(*a, c.campo);
        std::sort(v.begin(), v.end());
        EXPECT_EQ(v, c.esperado);
    }
}

// A commission with two presidents linked to the process: one LI 501 line,
// for the first president by CPF.
TEST_F(ManagersLayoutsTest, ProcessWithTwoPresidentsIsWrittenOnceForTheFirst)
{
    processo(900101, "0007", "10.03.2023",
             {{900001, "Presidente", "707.808.903-02"}, {900001, "Presidente", "606.707.803-16"},
              {900001, "Membro", "808.909.003-61"}});
    processo(900102, "0008", "10.03.2023", {{900002, "Membro", "808.909.003-61"}});

    // The process linked through a member only has no president, which the
    // layout reports; none is a duplicate.
    auto li = run("TLCOLI501");
    EXPECT_FALSE(descriptions().join("\n").contains("duplicada")) << descriptions().join("\n").toStdString();
    EXPECT_EQ(campos(*li, "NumProc"), std::vector<std::string>({"\"20230007PE\"", "\"20230008PE\""}));
    EXPECT_EQ(campos(*li, "NumCpfGestComissLicit"), std::vector<std::string>({"\"60670780316\"", "\"\""}));
    EXPECT_EQ(campos(*li, "NumComissLicit"), std::vector<std::string>({"\"07\"", "\"00\""}));
}

// CL 503: a line per commission and person linked to the month's processes,
// whatever the office (the CPF is part of its key), each once however many
// processes and commitments of the month link them. Written once per
// commission, every linked person but one was lost.
TEST_F(ManagersLayoutsTest, CommissionHasALinePerLinkedPersonOnce)
{
    struct Case {
        const char *nome;
        QList<std::pair<int, const char *>> processos; // key, day sent
        int empenhos;                                 // of each process, in the month
    };
    const Case cases[] = {
        {"one process", {{900101, "10.03.2023"}}, 0},
        {"two processes with two commitments each", {{900101, "10.03.2023"}, {900102, "20.03.2023"}}, 2},
    };
    // The special commission 8, created on 1 February by act 009/2023.
    const std::vector<std::string> esperado = {
        "\"503\",\"187\",\"60670780316\",20230201,\"08\",\"0092023\",\"2\",0,\"\",202303",
        "\"503\",\"187\",\"80890900361\",20230201,\"08\",\"0092023\",\"2\",0,\"\",202303",
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        semProcessos();
        for (const auto &[pk, data] : c.processos) {
            processo(pk, QByteArray::number(pk % 10000).rightJustified(4, '0').constData(), data,
                     {{900002, "Presidente", "606.707.803-16"}, {900002, "Membro", "808.909.003-61"}});
            for (int i = 0; i < c.empenhos; ++i)
                empenho(pk * 10 + i, pk, data);
        }
        auto a = run("TLCOCL503");
        EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
        EXPECT_EQ(linhasEscritas(*a), esperado);
    }
}

// MC 504: a commission's members once, with the entity's manager in office on
// the day the commission was created (the line's own date). Dated by the
// process, two processes of the month on either side of a change of manager
// listed every member under each, and a process sent after the change gave
// an older commission the new manager.
TEST_F(ManagersLayoutsTest, CommissionMembersOnceWithTheManagerOfTheCreationDay)
{
    struct Case {
        const char *nome;
        QList<std::tuple<int, const char *, int>> processos; // key, day sent, commission
        std::vector<std::string> esperado;
    };
    // Otávio alone was in office on 5 January and on 1 February.
    const Case cases[] = {
        {"two processes either side of the change",
         {{900101, "10.03.2023", 900001}, {900102, "20.03.2023", 900001}},
         {
             "\"504\",\"187\",\"10120230364\",20230105,\"07\",\"60670780316\",\"HELOISA MARIA DANTAS\","
             "\"RUA DAS FLORES 10  CENTRO\",\"88999010001\",\"1\",20230105,0,202303",
             "\"504\",\"187\",\"10120230364\",20230105,\"07\",\"70780890302\",\"CAIO ROCHA MENEZES\","
             "\"RUA NOVA 22  CENTRO\",\"8835470002\",\"1\",20230105,0,202303",
             "\"504\",\"187\",\"10120230364\",20230105,\"07\",\"80890900361\",\"IVONE LOPES SALES\","
             "\"SITIO CACIMBAS SN\",\"\",\"2\",20230105,0,202303",
         }},
        {"one process sent after the change",
         {{900103, "20.03.2023", 900002}},
         {
             "\"504\",\"187\",\"10120230364\",20230201,\"08\",\"80890900361\",\"IVONE LOPES SALES\","
             "\"SITIO CACIMBAS SN\",\"\",\"2\",20230201,0,202303",
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        semProcessos();
        for (const auto &[pk, data, comissao] : c.processos)
            processo(pk, QByteArray::number(pk % 10000).rightJustified(4, '0').constData(), data,
                     {{comissao, "Membro", "808.909.003-61"}});
        auto a = run("TLCOMC504");
        EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
        EXPECT_EQ(linhasEscritas(*a), c.esperado);
    }
}

// OD 109 meets the authorisers in the unit's own database, as GE 101 meets
// the managers: one registered under another database at the unit's location
// code was written as the unit's authoriser.
TEST_F(ManagersLayoutsTest, AuthoriserOfAnotherDatabaseIsNotTheUnits)
{
    db.exec({
        "UPDATE TCMCE_GEST SET INGRESSO = 'N', VINCULO = 'E', NUMEXP = '014/2023', DT_FIM = DATE '2024-12-31' "
        "WHERE PK_TCMCE_GEST = 900002",
        "UPDATE TCMCE_GEST SET INGRESSO = 'C', VINCULO = 'A', NUMEXP = '012/2023', DT_FIM = DATE '2023-12-31' "
        "WHERE PK_TCMCE_GEST = 900003",
        "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NUMEXP, NOME, CARGO, TIPO, CODLO, "
        "DT_INICIO, DT_FIM, DB) VALUES (900005, 900005, '909.808.703-15', 'N', 'E', '077/2023', 'Daniel Queiroz Aragão', "
        "'02', '1', '010901', DATE '2023-03-20', DATE '2024-12-31', 7)",
    });
    auto a = run("TBASOD109");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    // The two authorisers of the unit (01/09/01, managing unit 11) who took
    // office in March: Bruno on the 1st, Alice on the 16th.
    EXPECT_EQ(linhasEscritas(*a), std::vector<std::string>({
                                      "\"109\",\"187\",202300,11,\"09\",\"01\",20230301,\"30340450347\",\"C\",\"A\","
                                      "\"0122023\",20230301,202303,\"BRUNO TEIXEIRA CAMPELO\",20231231,\"02\"",
                                      "\"109\",\"187\",202300,11,\"09\",\"01\",20230316,\"20230340350\",\"N\",\"E\","
                                      "\"0142023\",20230316,202303,\"ALICE NOGUEIRA BESSA\",20241231,\"02\"",
                                  }));
}

// --- BA 308 -----------------------------------------------------------------

namespace {

class ExpenseItemBalanceTest : public RecordTestFixture {
protected:
    ExpenseItemBalanceTest() : RecordTestFixture("ba308") {}
    void SetUp() override
    {
        RecordTestFixture::SetUp();
        params.muniCod = "187";
        params.exercOrc = "202300";
        params.entidades = "900001";
        params.dataIni = "01.02.2023";
        params.dataFim = "28.02.2023";
        db.exec({"INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, PODER, TIPO_TCE, CODAUDESP) "
                 "VALUES (900001, 0, 'Fundo 900001', '01', 3, 91)"});
    }
    /// An item of one classification that differs from its siblings only in
    /// the sub-element.
    static QString item(int ficha, const char *emaed)
    {
        return QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, "
                              "PROGRAMA, ACAO, PROJATIV, CATEC, EMAED, FONRO, COMPFR_STN, EXTRA, CODLO, DB) VALUES (%1, %1, "
                              "900001, '01', '04', '02', '12', '361', '0004', '2015', '2015', '3.3.90.30.00', '%2', "
                              "'1540000000', 7, 'N', 'F90021', -1)")
            .arg(QString::number(ficha), QLatin1String(emaed));
    }
    /// A ledger entry of the item on account 629991100.
    static QString lancamento(int ficha, const char *data, const char *debito, const char *credito)
    {
        return QStringLiteral("INSERT INTO CONDIA_TCE (BALCO, UG, DB, DATAE, DEBIT, CREDI, IE, FICHA_DES, CDCATEC, FONRO) "
                              "VALUES ('629991100', 900001, -1, '%1', %2, %3, 2, %4, '3.3.90.30.01', '1540000000')")
            .arg(QLatin1String(data), QLatin1String(debito), QLatin1String(credito), QString::number(ficha));
    }
};

} // namespace

// Two items of one classification differing only in the sub-element gave two
// lines with one key (the second reported as a duplicate); they are one line
// with their balances summed (debit less credit, the nature from its sign).
// A third item of the key that did not move in the month still counts in its
// balances; alone, an item that did not move has no line. Entries are
// summed before they meet their item, and one that meets none adds nothing.
TEST_F(ExpenseItemBalanceTest, ItemsDifferingOnlyInTheSubElementAreOneLineSummed)
{
    struct Case {
        const char *nome;
        QStringList lancamentos;
        std::vector<std::string> esperado;
    };
    const std::string chave = "\"308\",\"187\",202300,91,\"629991100000000\",\"04\",\"02\",\"12\",\"361\",\"0004\","
                              "\"2\",\"015\",\"2015\",\"33903000\",\"1\",\"540000000\",\"7000\",202302,";
    const Case cases[] = {
        {"two sub-elements moved in the month",
         {lancamento(900051, "10.01.2023", "0", "500"), lancamento(900051, "10.02.2023", "50", "200"),
          lancamento(900052, "12.02.2023", "0", "300")},
         {chave + "\"C\",500.00,50.00,500.00,\"C\",950.00,0"}},
        {"a third not moved in the month",
         {lancamento(900051, "10.01.2023", "0", "500"), lancamento(900051, "10.02.2023", "50", "200"),
          lancamento(900052, "12.02.2023", "0", "300"), lancamento(900053, "20.01.2023", "0", "100")},
         {chave + "\"C\",600.00,50.00,500.00,\"C\",1050.00,0"}},
        {"none moved in the month", {lancamento(900053, "20.01.2023", "0", "100")}, {}},
        {"entries of an item number under another database or of no item count nowhere",
         {lancamento(900051, "10.02.2023", "50", "200"),
          lancamento(900052, "11.02.2023", "70", "0").replace("900001, -1,", "900001, 2,"),
          lancamento(900059, "12.02.2023", "0", "90")},
         {chave + "\"C\",0.00,50.00,200.00,\"C\",150.00,0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        db.exec({"DELETE FROM CONDIA_TCE WHERE UG = 900001", "DELETE FROM DESDIS WHERE PK_DESDIS BETWEEN 900051 AND 900053",
                 item(900051, "01"), item(900052, "02"), item(900053, "03")});
        db.exec(c.lancamentos);
        auto a = run("TBALBA308");
        EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
        EXPECT_EQ(lines(*a), c.esperado);
    }
}
