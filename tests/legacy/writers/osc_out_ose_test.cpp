// Per diem, transfers, public works and their measurements over the demo
// month; which of these files each responsible party and submission type
// starts.
#include "escritor_fixture.h"
#include "geracao_legada.h"
#include "writers/formatos_legados.h"
#include "writers/grupos.h"

using namespace legacy;

namespace {

// Shortens each error row to its record code and field number, as "805/7". Order and repeats are
// kept, so a comparison also checks how many rows there are.
QStringList codigosDosErros(const ListasGeracao &l)
{
    QStringList out;
    for (const ItemErro &e : l.erros)
        out << e.tipo.left(3) + QLatin1Char('/') + QString::number(e.seq);
    return out;
}

} // namespace

// Sends each text through both converters, whether or not it looks like an amount or a date, since
// text columns can hold either.
TEST(FormatosDeTexto, AmountsAndDatesHeldAsTextNeverFail)
{
    // In an amount the last comma or dot marks the decimals, earlier ones are dropped and extra
    // decimals are cut: 1.234,567 gives 1234.56, and 15.03.2023 is read as 1503.2023 and gives
    // 1503.20. A date in day.month.year order is turned round to 20230315; other texts just keep
    // their digits, without sign, and text with no digits gives 0.
    const struct {
        QString texto;
        QString valor, data;
    } casos[] = {
        {"", "0.00", "0"},
        {"   ", "0.00", "0"},
        {"1234.5", "1234.50", "12345"},
        {"1.234,567", "1234.56", "1234567"},
        {"-0,5", "-0.50", "05"},
        {"98765432109876543210", "98765432109876543210.00", "98765432109876543210"},
        {"15.03.2023", "1503.20", "20230315"},
        {"2023-03-15", "20230315.00", "20230315"},
        {"abc", "0.00", "0"},
    };
    for (const auto &c : casos) {
        // The twenty-digit case is too large for a 64-bit integer, and a double would change its
        // last digits, so it holds the conversion to working on the text.
        EXPECT_EQ(fmt::valorDeTexto(c.texto, 2), c.valor) << c.texto.toStdString();
        EXPECT_EQ(fmt::dataDeTexto(c.texto), c.data) << c.texto.toStdString();
    }
    // Cut, not rounded up to 7.3.
    EXPECT_EQ(fmt::valorDeTexto("7,25", 1), "7.2");
    // With no decimals the separator goes too.
    EXPECT_EQ(fmt::valorDeTexto("7,25", 0), "7");
}

// The lines run by organ and unit, from 01/03 to 04/04. In each one the total is days times daily
// rate: 2.5 x 180.00 = 450.00 in the first, 0.5 x 120.00 = 60.00 for the trip that leaves and
// returns on the same day.
TEST_F(EscritorTodasEntidadesTest, DA805PerDiemPaidInTheMonth)
{
    executar(escritor(escritoresOUT(), "805"));
    // One line per trip paid in January; the February trip is not there.
    // Two and a half days are written 2.5; the month is the payment's.
    EXPECT_EQ(ler("DA202301.OUT"),
              "\"805\",\"057\",202300,\"01\",\"03\",\"51287306462\",\"015/2023\",20230111,202301,\"PARTICIPACAO NO CURSO DE "
              "CAPACITACAO SOBRE O SISTEMA DE INFORMACOES MUNICIPAIS (SIM) PROMOVIDO PELO TRIBUNAL DE CONTAS DO ESTADO DO "
              "CEARA\",\"FORTALEZA\",\"CE\",20230116,20230118,2.5,180.00,450.00,20230112,\"00000087\",\"001\",\"54\"\r\n"
              "\"805\",\"057\",202300,\"02\",\"01\",\"38910427361\",\"003/2023\",20230118,202301,\"AUDIENCIA NO MINISTERIO DA "
              "INTEGRACAO E DO DESENVOLVIMENTO REGIONAL PARA TRATAR DA RECUPERACAO DA BARRAGEM DO ACUDE VELHO\",\"BRASILIA\","
              "\"DF\",20230123,20230126,3.5,450.00,1575.00,20230119,\"00000006\",\"001\",\"5\"\r\n"
              "\"805\",\"057\",202300,\"03\",\"05\",\"73150628318\",\"002/2023\",20230105,202301,\"CONDUCAO DE PACIENTES PARA "
              "CONSULTAS E EXAMES ESPECIALIZADOS NA REDE ESTADUAL DE SAUDE\",\"FORTALEZA\",\"CE\",20230109,20230110,1.5,120.00,"
              "180.00,20230105,\"00000023\",\"001\",\"18\"\r\n"
              "\"805\",\"057\",202300,\"03\",\"05\",\"73150628318\",\"009/2023\",20230119,202301,\"TRANSPORTE DE PACIENTES EM "
              "TRATAMENTO ONCOLOGICO AO HOSPITAL REGIONAL DO CARIRI\",\"JUAZEIRO DO NORTE\",\"CE\",20230124,20230124,0.5,120.00,"
              "60.00,20230105,\"00000023\",\"002\",\"41\"\r\n"
              "\"805\",\"057\",202300,\"04\",\"04\",\"70812594304\",\"004/2023\",20230125,202301,\"PARTICIPACAO NO ENCONTRO "
              "ESTADUAL DE DIRIGENTES MUNICIPAIS DE EDUCACAO SOBRE O NOVO FUNDEB E O TRANSPORTE ESCOLAR\",\"FORTALEZA\",\"CE\","
              "20230130,20230131,1.5,250.00,375.00,20230126,\"00000031\",\"001\",\"29\"\r\n");
    EXPECT_TRUE(listas().erros.isEmpty());
    ASSERT_EQ(listas().oficio.size(), 1);
    EXPECT_EQ(listas().oficio[0].ordem, 1);
    // The cover letter carries no amount for this file, though its lines do.
    EXPECT_EQ(listas().oficio[0].valor, 0);
}

// The helper brings the per diem and the run's month, May, as the file name read below shows. The
// two sequences of order 77 must not double the line or its total of 2.5 x 400.00 = 1000.00.
TEST_F(EscritorTodasEntidadesTest, DA805PerDiemPaidByOneOrderInTwoSequencesIsOneLine)
{
    diariaPagaEmDuasSequencias();
    executar(escritor(escritoresOUT(), "805"));
    EXPECT_EQ(linhas("DA202305.OUT"),
              QStringList{"\"805\",\"057\",202300,\"02\",\"01\",\"38910427361\",\"090/2023\",20230502,202305,"
                          "\"REUNIAO NA ASSEMBLEIA LEGISLATIVA SOBRE O ORCAMENTO\",\"FORTALEZA\",\"CE\",20230508,20230509,"
                          "2.5,400.00,1000.00,20230503,\"00000777\",\"001\",\"77\""});
    EXPECT_TRUE(listas().erros.isEmpty());
}

namespace {

/// Another payment of the May per diem's liquidation (diariaPagaEmDuasSequencias):
/// a further instalment, or instalment 1 (paid on 12 May by order 77) paid by
/// one more order.
struct OutroPagamento {
    // 1 stands for the instalment the helper already inserted; another number adds a new one.
    int numsub;
    // As day.month.year, put into the SQL between quotes.
    const char *dia;
    // Decides which payment is named when day and instalment are the same.
    int ordpg;
};

// Builds the inserts for one more payment. n is its place in the case's list and keeps the order
// keys apart; it has no bearing on which payment comes first.
QStringList outroPagamento(const OutroPagamento &o, int n)
{
    // For instalment 2 on order 78 with n = 0 the keys are 90720 for the order and 90712 for the
    // instalment. Instalment 1 reuses the row 90701, so its payment gets no DESSUB row. Within one
    // case a new instalment number may appear only once, or its key would repeat.
    const QString ordem = QString::number(90720 + n), dessub = QString::number(o.numsub == 1 ? 90701 : 90710 + o.numsub);
    const QString numsub = QString::number(o.numsub), ordpg = QString::number(o.ordpg), dia = QLatin1String(o.dia);
    QStringList sql;
    if (o.numsub != 1)
        sql << QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, "
                              "VADEM, VAPAG) VALUES (%1, 90701, 90701, 90701, %2, 1, '%3', '%3', 100.00, 100.00)")
                   .arg(dessub, numsub, dia);
    // The order and its payment share one date. SUBORD comes last because it names the keys of
    // both the order and the instalment.
    sql << QStringLiteral("INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, DATAE, DTPAG, VALOR) VALUES (%1, %2, 1, '%3', '%3', 100.00)")
               .arg(ordem, ordpg, dia)
        << QStringLiteral("INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (%1, %2, 90701, %3, %4)")
               .arg(ordem, dessub, numsub, ordpg);
    return sql;
}

// One parameter of the suite: the payments added to the helper's own, and the instalment and order
// the single line must then name.
struct CasoPrimeiroPagamento {
    const char *nome;
    // May be listed in any order; the dates and numbers decide which one is named.
    std::vector<OutroPagamento> outros;
    const char *numSubEmp, *numNotaPag; ///< the payment the line names
};

// Liquidated on 10 May; every case gives the one line of the per diem with
// the payment it names.
const CasoPrimeiroPagamento kCasosPrimeiroPagamento[] = {
    {"SecondInstalmentLaterInTheMonth", {{2, "20.05.2023", 78}}, "001", "77"},
    {"SecondInstalmentOnAnEarlierDay", {{2, "11.05.2023", 78}}, "002", "78"},
    {"SameDayLowestInstalment", {{2, "12.05.2023", 76}}, "001", "77"},
    {"SameInstalmentLowestOrder", {{1, "12.05.2023", 75}}, "001", "75"},
    // April's and June's payments are not May's: May's first is named, and
    // the per diem is written in its liquidation's month.
    {"FirstOfTheMonthsPayments", {{2, "28.04.2023", 70}, {3, "20.05.2023", 79}, {4, "05.06.2023", 71}}, "001", "77"},
};

// GoogleTest finds this by the argument's type and prints the case name; without it a failure
// would show the struct's raw bytes.
void PrintTo(const CasoPrimeiroPagamento &c, std::ostream *os) { *os << c.nome; }

// The second base adds GetParam to the usual fixture, so the test body runs once for each case.
class DiariaPrimeiroPagamentoTest : public EscritorTodasEntidadesTest,
                                    public ::testing::WithParamInterface<CasoPrimeiroPagamento> {};

} // namespace

// Once: a per diem paid in two instalments (two payments of its
// liquidation) in the month was written twice, two equal trips for the
// court.
TEST_P(DiariaPrimeiroPagamentoTest, DA805PerDiemPaidInInstalmentsIsOneLineNamingItsFirstPayment)
{
    const CasoPrimeiroPagamento &c = GetParam();
    // Has to run before the extra payments, whose rows refer to its key 90701.
    diariaPagaEmDuasSequencias();
    // The index becomes n, giving order keys 90720, 90721 and so on.
    for (size_t i = 0; i < c.outros.size(); ++i)
        db.exec(outroPagamento(c.outros[i], int(i)));
    executar(escritor(escritoresOUT(), "805"));
    // All lines are joined into one text, so a second line for the same trip fails here and is
    // shown in the message. The total stays 1000.00 however many payments of 100.00 were added: it
    // is the trip's amount, not the sum paid.
    EXPECT_EQ(linhas("DA202305.OUT").join('\n').toStdString(),
              QStringLiteral("\"805\",\"057\",202300,\"02\",\"01\",\"38910427361\",\"090/2023\",20230502,202305,"
                             "\"REUNIAO NA ASSEMBLEIA LEGISLATIVA SOBRE O ORCAMENTO\",\"FORTALEZA\",\"CE\","
                             "20230508,20230509,2.5,400.00,1000.00,20230503,\"00000777\",\"%1\",\"%2\"")
                  .arg(c.numSubEmp, c.numNotaPag)
                  .toStdString());
    EXPECT_TRUE(listas().erros.isEmpty());
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Casos, DiariaPrimeiroPagamentoTest, ::testing::ValuesIn(kCasosPrimeiroPagamento),
                         [](const ::testing::TestParamInfo<CasoPrimeiroPagamento> &i) { return std::string(i.param.nome); });

// A missing act and a city of three letters each give an error row, and the trip is written all
// the same.
TEST_F(EscritorTodasEntidadesTest, DA805TripWithoutActIsWrittenWithItsErrors)
{
    db.exec({"UPDATE TCMCE_DIARIA SET PORTARIA = NULL, CIDADE = 'Icó' WHERE PKEMP = 80502"});
    executar(escritor(escritoresOUT(), "805"));
    const QStringList l = linhas("DA202301.OUT");
    ASSERT_EQ(l.size(), 5);
    // The numbers are the fields' places in the line, counted from one: 7 is the act, 11 the city.
    EXPECT_EQ(codigosDosErros(listas()), (QStringList{"805/7", "805/11"}));
    const ItemErro &portaria = listas().erros[0];
    // Names the commitment, 87, without the leading zeros it has in the line.
    EXPECT_EQ(portaria.id, "EMPENHO: 87 - ENTIDADE: 1");
    EXPECT_EQ(portaria.erro, "Numero da Portaria da Diária não foi Informado.");
    EXPECT_EQ(portaria.corrigir, "");
    EXPECT_EQ(portaria.solucao, "Verifique a Diária no Sistema de Tavrin > Liquidação ou no Menu Cadastro > Diárias deste Sistema.");
    // The error row keeps the whole line as written to the file.
    EXPECT_EQ(portaria.linha, l[0]);
    // An empty act is written as ten blanks, while one that is filled in, such as 015/2023, is not
    // padded.
    EXPECT_TRUE(l[0].contains(",\"51287306462\",\"          \",20230111,"));
    EXPECT_TRUE(l[0].contains(",\"ICO\",\"CE\","));
    // Quotes the city as stored, with its accent and small letters, though the file has ICO.
    EXPECT_EQ(listas().erros[1].corrigir, "CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Icó\" ");
    EXPECT_EQ(listas().arquivos.last().status, int(EstadoArquivo::ComErros));
}

// Code 17215001 makes a transfer federal, with FED at the head of its identifier. The grantor's
// name is then the only thing wrong with the lines.
TEST_F(EscritorLegadoTest, TF807DemoTransfersAreFederalWithoutTheGrantorsName)
{
    valores.tipoEnvio = "E";
    executar(escritor(escritoresOUT(), "807"));
    // The granting body's name comes from an expense item with the entry's
    // item number: the demo's revenue items have none, so it is empty.
    EXPECT_EQ(ler("TF202301.OUT"),
              "\"807\",\"057\",\"FED300006202301\",202301,\"17215001000\",\"  \",1,\"" + QByteArray(60, ' ')
                  + "\",\"COTAPARTE DO ICMS  JANEIRO\",\"0104\",\"000741\",20230110,20230110,20230110,2400000.00,143870.55\r\n"
                    "\"807\",\"057\",\"FED300008202301\",202301,\"17215101000\",\"  \",1,\"" + QByteArray(60, ' ')
                  + "\",\"COTAPARTE DO IPVA  JANEIRO\",\"0104\",\"000741\",20230112,20230112,20230112,310000.00,21460.80\r\n");
    // One row for each of the two lines; field 8 is the grantor's name, written as sixty blanks.
    EXPECT_EQ(codigosDosErros(listas()), (QStringList{"807/8", "807/8"}));
    // A file sent is named in the cover letter, errors or not.
    ASSERT_EQ(listas().oficio.size(), 1);
    EXPECT_EQ(listas().oficio[0].arquivo, "TF202301.OUT");
    EXPECT_EQ(listas().oficio[0].ordem, 1);
    EXPECT_EQ(listas().oficio[0].valor, 0);
}

// The counterpart of the federal case: code 17225101 gives the identifier EST in place of FED.
TEST_F(EscritorLegadoTest, TF807StateTransferWithTheGrantorsName)
{
    valores.tipoEnvio = "A";
    // The expense item takes the revenue item's own number, 300005, which is what lets the writer
    // find a name for the grantor. Its unit leads to the name expected below, and the field that
    // was two blanks now holds 04.
    db.exec({"UPDATE RECDIS SET CODRE = '17225101' WHERE FICHA = 300005",
             "INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, DOTAC, DB) "
             "VALUES (300005, 1, '01', '03', '01', '04', 0, -1)"});
    executar(escritor(escritoresOUT(), "807"));
    const QStringList l = linhas("TF202301.OUT");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[1], "\"807\",\"057\",\"EST300008202301\",202301,\"17225101000\",\"04\",1,\"SECRETARIA DE ADMINISTRACAO E "
                    "FINANCAS\",\"COTAPARTE DO IPVA  JANEIRO\",\"0104\",\"000741\",20230112,20230112,20230112,310000.00,21460.80");
    // Only the line left unchanged still lacks its name.
    EXPECT_EQ(codigosDosErros(listas()), (QStringList{"807/8"}));
}

TEST_F(EscritorLegadoTest, OS901WorksRenderedInTheMonthOfEveryEntity)
{
    valores.tipoEnvio = "E";
    // Both works below belong to organ 01, so choosing entity 2 alone does not narrow the file.
    valores.entidades = {2};
    executar(escritor(escritoresOSE(), "901"));
    // The school renovation and the health post; the road paving rendered in
    // December is not January's. The court unit code is split in halves.
    const QByteArray vazios = "\"" + QByteArray(20, ' ') + "\",\"" + QByteArray(20, ' ') + "\",\"" + QByteArray(12, ' ') + "\",\""
                              + QByteArray(80, ' ') + "\",\"" + QByteArray(8, ' ') + "\",\"" + QByteArray(12, ' ') + "\"\r\n";
    // Each work ends in the same six blank fields, held in vazios; their widths are part of what
    // is checked.
    EXPECT_EQ(ler("OS202301.OSE"),
              "\"901\",\"057\",20221107,\"O\",\"0012\",202300,\"01\",\"04\",\"REFORMA E AMPLIACAO DA ESCOLA DE ENSINO FUNDAMENTAL "
              "JOSE LEITE SAMPAIO COM CONSTRUCAO DE DUAS SALAS DE AULA E QUADRA COBERTA\",\"         \",\"I\",20230531,486320.75,"
              "\"ART CE20221108541\",\"CE318274\",\"REGINA CELIA MORAIS ANDRADE\",\"60491835205\",20221107,\"33.917.528/000189\","
              "\"SERTAO ENGENHARIA E CONSTRUCOES LTDA\",\"CE0052260\",\"8835241875\",\"AVENIDA PLACIDO CASTELO 640  PLANALTO "
              "UNIVERSITARIO\",\"63900000\",\"QUIXADA\",\"CE\","
                  + vazios
                  + "\"901\",\"057\",20230109,\"O\",\"0015\",202300,\"01\",\"05\",\"CONSTRUCAO DE UNIDADE BASICA DE SAUDE PORTE I NO "
                    "DISTRITO DE BAIXIO DAS PEDRAS\",\"         \",\"I\",20230930,1124870.40,\"ART CE20230102298\",\"CE402155\","
                    "\"MARCOS ANTONIO TEIXEIRA ROLIM\",\"27158304671\",20230109,\"19.406.285/000193\",\"ROLIM TEIXEIRA ENGENHARIA "
                    "EIRELI\",\"CE0060917\",\"8835473390\",\"RUA JOSE DE ALENCAR 215  SAO FRANCISCO\",\"63578000\",\"SAO JOAQUIM DO "
                    "ACUDE VELHO\",\"CE\","
                  + vazios);
    EXPECT_TRUE(listas().erros.isEmpty());
    ASSERT_EQ(listas().oficio.size(), 1);
    // No work rendered in February.
    valores.mudarMes("02 - Fevereiro");
    // A run of its own, since the fixture's lists still hold January's file.
    auto fevereiro = rodar({escritor(escritoresOSE(), "901")});
    // A writer that finds no work still leaves its row in the file list.
    ASSERT_EQ(fevereiro->listas().arquivos.size(), 1);
    EXPECT_EQ(fevereiro->listas().arquivos[0].status, int(EstadoArquivo::SemInformacao));
}

// A text of three letters, an empty one and a null each count as too short.
TEST_F(EscritorLegadoTest, OS901ShortTextsAreErrors)
{
    valores.tipoEnvio = "E";
    // Only the health post is changed; the school keeps its texts and adds no error row.
    db.exec({"UPDATE TCMCE_OBRA SET DESCRICAO_OBR = 'UBS', NOME_EMP_ENGENHEIRO_OBR = '', CIDADE_EMP_OBR = NULL "
             "WHERE CODIGO_OBR = 15"});
    executar(escritor(escritoresOSE(), "901"));
    // These are the description, the engineering company's name and its city, by the writer's own
    // field numbers: in the line itself the name and the city stand at 20 and 25.
    EXPECT_EQ(codigosDosErros(listas()), (QStringList{"901/9", "901/19", "901/24"}));
    EXPECT_EQ(listas().arquivos.last().status, int(EstadoArquivo::ComErros));
}

TEST_F(EscritorLegadoTest, MO902MeasurementWithoutValueOrDateWritesZeros)
{
    valores.tipoEnvio = "E";
    // Ties three commitments to the two works, and each gives one line: two for the school, work
    // 12, and one for the health post, work 15.
    db.exec({"UPDATE DESPES SET CODOBRA = 12 WHERE PKEMP IN (600002, 600004)",
             "UPDATE DESPES SET CODOBRA = 15 WHERE PKEMP = 80502"});
    executar(escritor(escritoresOSE(), "902"));
    // The value measured and its date are not kept: 0.00 and 0, and the
    // reference month has no leading zero.
    const QByteArray medicao = ",\"  \",0.00,0,\"" + QByteArray(11, ' ') + "\",\"" + QByteArray(40, ' ') + "\",\""
                               + QByteArray(11, ' ') + "\",\"" + QByteArray(40, ' ') + "\",A,";
    const QByteArray art = ",\"" + QByteArray(20, ' ') + "\",\"20231\"\r\n";
    // Within unit 01/04 the commitment of 19 January comes before that of 10 January, so the date
    // does not set the order. The work's date, number and engineer are repeated on each of its
    // lines.
    EXPECT_EQ(ler("MO202301.OSE"),
              "\"902\",\"057\",202300,\"01\",\"04\",20230119,\"600002\",20221107,\"O\",\"0012\"" + medicao
                  + "\"60491835205\",\"REGINA CELIA MORAIS ANDRADE\"" + art
                  + "\"902\",\"057\",202300,\"01\",\"04\",20230110,\"600004\",20221107,\"O\",\"0012\"" + medicao
                  + "\"60491835205\",\"REGINA CELIA MORAIS ANDRADE\"" + art
                  + "\"902\",\"057\",202300,\"01\",\"05\",20230112,\"87\",20230109,\"O\",\"0015\"" + medicao
                  + "\"27158304671\",\"MARCOS ANTONIO TEIXEIRA ROLIM\"" + art);
    // The zeros and blanks of the measurement count as valid and add no error row.
    EXPECT_TRUE(listas().erros.isEmpty());
    ASSERT_EQ(listas().oficio.size(), 1);
}

// Checks only which writers start, not what they write: the hook notes each file name and answers
// false.
TEST_F(EscritorLegadoTest, WhichFilesEachPartyAndSubmissionTypeStart)
{
    // In these cases DA starts each time, TF only for PR under E and A, MO under E and X, and SO
    // under M and X. The names stand in the order the writers are run, OUT before OSE.
    const struct {
        const char *responsavel, *envio;
        QStringList iniciados;
    } casos[] = {
        {"PR", "M", {"DA.OUT", "SO.OSE"}},
        {"PR", "E", {"DA.OUT", "TF.OUT", "OS.OSE", "MO.OSE"}},
        {"PR", "A", {"DA.OUT", "TF.OUT", "OS.OSE"}},
        {"CA", "E", {"DA.OUT", "OS.OSE", "MO.OSE"}},
        {"UG", "X", {"DA.OUT", "OS.OSE", "MO.OSE", "SO.OSE"}},
    };
    const QSqlDatabase con = db.open(QStringLiteral("filtros"));
    for (const auto &c : casos) {
        // Each case gets its own object and a changed copy of the run's values, so the fixture's
        // values stay as they were and no case affects the next.
        TDM_GerarArquivos dm(con, [&] {
            ValoresExecucao v = valores;
            v.responsavel = c.responsavel;
            v.tipoEnvio = c.envio;
            return v;
        }());
        QStringList iniciados;
        // Has to be set before the first executar, or the earlier writers would start without
        // being noted.
        dm.setVerificaSeFaz([&](const QString &arquivo, const QString &) {
            iniciados << arquivo;
            return false;
        });
        for (const Escritor &e : escritoresOUT() + escritoresOSE())
            dm.executar(e);
        // The message names the party and the submission type, as the loop would otherwise hide
        // which case failed.
        EXPECT_EQ(iniciados, c.iniciados) << c.responsavel << " " << c.envio;
    }
}
