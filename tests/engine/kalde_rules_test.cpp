// Rules of a generation run that need no database.
#include "app_errors.h"
#include "kalde.h"
#include "registry.h"
#include "small_tmpfs.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Builds the lookup that checagensCruzadas calls for its sums, from a map keyed "class:column",
// such as "TDCDNF602:ValBruto". The map is captured by value, so a later change to the caller's
// map reaches the check only through a new call of somas.
SomaDeColuna somas(const QMap<QString, double> &values)
{
    return [values](const QString &className, const QString &coluna) -> std::optional<double> {
        const QString key = className + QLatin1Char(':') + coluna;
        // A missing key must come back as nullopt, because value() alone would give 0.0, and a
        // record type that was not generated would look like one whose sum is zero.
        if (!values.contains(key))
            return std::nullopt;
        return values.value(key);
    };
}

} // namespace

TEST(ChecagensCruzadas, ComparesTheSumsRoundedToCents)
{
    // Pairs that differ in binary but not in cents: 0.1 + 0.2 is slightly more than 0.3, and
    // 1000.004 - 100.0 = 900.004, which rounds to the 900.00 of LQ 612. The paid side is 500.0 -
    // 0.0 against 500.0.
    const QMap<QString, double> equal = {
        {"TDCDNF602:ValBruto", 0.1 + 0.2}, {"TDCDIF603:ValTotItem", 0.3},
        {"TBALBD302:ValLiqNoMes", 1000.004}, {"TBALBD302:ValEstornLiqNoMes", 100.0}, {"TDCDLQ612:ValLiq", 900.0},
        {"TBALBD302:ValPagoNoMes", 500.0}, {"TBALBD302:ValEstornPagNoMes", 0.0}, {"TDCDNP604:ValNotaPag", 500.0},
    };
    // The first flag says that group DCD took part in the run, the second that the balances did.
    EXPECT_TRUE(checagensCruzadas(somas(equal), true, true).isEmpty());

    QMap<QString, double> different = equal;
    // One change for each of the three checks: 0.30 against 0.25, 1000.004 - 100.0 = 900.00
    // against 1234.50, and 500.00 against 499.99, where a single cent is enough. The messages show
    // two decimals with a comma and no thousands separator.
    different["TDCDIF603:ValTotItem"] = 0.25;
    different["TDCDLQ612:ValLiq"] = 1234.5;
    different["TDCDNP604:ValNotaPag"] = 499.99;
    EXPECT_EQ(checagensCruzadas(somas(different), true, true),
              QStringList({"Erro - Soma de NF602:ValBruto(0,30) difere da soma de IF603:ValTotItem(0,25)",
                           "Erro - Soma de BD302:\"ValLiqNoMes-ValEstornLiqNoMes\"(900,00) difere da soma de LQ612:ValLiq(1234,50)",
                           "Erro - Soma de BD302:\"ValPagoNoMes-ValEstornPagNoMes\"(500,00) difere da soma de NP604:ValNotaPag(499,99)"}));

    // Without the balances only the invoice check runs; without DCD none.
    EXPECT_EQ(checagensCruzadas(somas(different), true, false).size(), 1);
    EXPECT_TRUE(checagensCruzadas(somas(different), false, true).isEmpty());
    // A record type that was not generated takes no part.
    different.remove("TDCDNP604:ValNotaPag");
    // The paid check drops out because its NP 604 side is now nullopt. The invoice check and the
    // LQ 612 check still differ, hence two.
    EXPECT_EQ(checagensCruzadas(somas(different), true, true).size(), 2);
}

TEST(ChecagensCruzadas, ARecordThatCouldNotBeReadIsNotCompared)
{
    // BD 302 failed: its sums are zero, which would blame the data.
    const QMap<QString, double> values = {
        {"TDCDNF602:ValBruto", 10.0}, {"TDCDIF603:ValTotItem", 10.0},
        {"TBALBD302:ValLiqNoMes", 0.0}, {"TBALBD302:ValEstornLiqNoMes", 0.0}, {"TDCDLQ612:ValLiq", 900.0},
        {"TBALBD302:ValPagoNoMes", 0.0}, {"TBALBD302:ValEstornPagNoMes", 0.0}, {"TDCDNP604:ValNotaPag", 500.0},
    };
    // This optional last argument tells the check which classes failed to be read. It is needed
    // apart from the sums, since a failed class here still has sums, all zero.
    const auto falhou = [](const QString &className) { return className == QLatin1String("TBALBD302"); };
    // The invoice pair is equal at 10.00 and adds nothing, so both messages come from BD 302,
    // which stands on one side of each remaining pair.
    EXPECT_EQ(checagensCruzadas(somas(values), true, true, falhou),
              QStringList({"Erro - A soma de BD302:\"ValLiqNoMes-ValEstornLiqNoMes\" não foi comparada com a soma de "
                           "LQ612:ValLiq: o registro BD302 não pôde ser lido.",
                           "Erro - A soma de BD302:\"ValPagoNoMes-ValEstornPagNoMes\" não foi comparada com a soma de "
                           "NP604:ValNotaPag: o registro BD302 não pôde ser lido."}));
    // The other side failing says its own name.
    const auto lqFalhou = [](const QString &className) { return className == QLatin1String("TDCDLQ612"); };
    // BD 302 counts as read here, so its zeros are ordinary sums again. first() looks at the LQ
    // 612 pair alone; what the paid pair, 0.00 against 500.00, reports is not tested.
    EXPECT_EQ(checagensCruzadas(somas(values), true, true, lqFalhou).first(),
              "Erro - A soma de BD302:\"ValLiqNoMes-ValEstornLiqNoMes\" não foi comparada com a soma de LQ612:ValLiq: "
              "o registro LQ612 não pôde ser lido.");
}

TEST(TKALDE, RefusesEntityListsItCannotUse)
{
    // The accepted list is placed as text inside the IN (...) of the queries, so whatever is not a
    // list of plain numbers has to be stopped in the constructor. Blank lists get a message of
    // their own; the other refusals quote the list as it was given.
    const struct {
        const char *entidades;
        const char *expected; // nullptr: accepted
    } cases[] = {
        {"1, 2, 3", nullptr},
        {"1,2 ,  3", nullptr},
        {"7", nullptr},
        {"", "Nenhuma entidade foi selecionada para a geração dos arquivos."},
        {"   ", "Nenhuma entidade foi selecionada para a geração dos arquivos."},
        {"1, 2) OR (1=1", "Lista de entidades inválida: 1, 2) OR (1=1"},
        {"1,,2", "Lista de entidades inválida: 1,,2"},
        {"-1", "Lista de entidades inválida: -1"},
    };
    for (const auto &c : cases) {
        try {
            // The constructor does the checking and throws, so the two expectations after it run
            // for accepted lists and the catch block for refused ones.
            TKALDE run("057", "202300", QString::fromUtf8(c.entidades), "01.01.2023", "31.01.2023");
            EXPECT_EQ(c.expected, nullptr) << c.entidades;
            // Blanks around the commas are brought to one form: "1,2 ,  3" becomes "1, 2, 3". A
            // list without a 2, here "7", is tested for acceptance alone.
            EXPECT_EQ(run.params().entidades, QString(c.entidades).contains('2') ? "1, 2, 3" : run.params().entidades);
        } catch (const shell::AppError &e) {
            ASSERT_NE(c.expected, nullptr) << c.entidades;
            EXPECT_EQ(e.message(), QString::fromUtf8(c.expected));
        }
    }
    // The same constructor refuses a date that is not in the calendar and a budget year of four
    // digits where the accepted runs give six.
    EXPECT_THROW(TKALDE("057", "202300", "1", "32.01.2023", "31.01.2023"), shell::AppError);
    EXPECT_THROW(TKALDE("057", "2023", "1", "01.01.2023", "31.01.2023"), shell::AppError);
}

TEST(TKALDE, RegistryHoldsTheFiftyFiveRecordTypesInOrder)
{
    const QList<RecordType> &types = registro();
    // The group counts further down add up to this: 7 + 1 + 8 + 4 + 9 + 14 + 2 + 9 + 1 = 55. A new
    // record type changes both this number and its group's.
    ASSERT_EQ(types.size(), 55);
    EXPECT_EQ(types.first().className(), "TBASGE101");
    // The seven BAS types fill indexes 0 to 6, so index 7 is the single ORC type.
    EXPECT_EQ(types[7].className(), "TORCRE201");
    EXPECT_EQ(types.last().className(), "TCTRRC999");
    QMap<QString, int> perGroup;
    for (const RecordType &t : types)
        ++perGroup[t.grupo];
    // Map equality also compares the keys, so a group without record types, such as OSC, must be
    // absent and not present with 0.
    EXPECT_EQ(perGroup, (QMap<QString, int>{{"BAS", 7}, {"ORC", 1}, {"BAL", 8}, {"DCR", 4}, {"LCO", 9},
                                            {"DCD", 14}, {"OUT", 2}, {"CPF", 9}, {"CTR", 1}}));
    EXPECT_TRUE(types.last().mensal());
    EXPECT_FALSE(types.first().mensal());
    EXPECT_EQ(types.first().tabelaHistorico(), "KALDE_BAS_GE101");
}

TEST(TKALDE, QueryOfOneRecordForTheRun)
{
    TKALDE run("057", "202300", "1, 2", "01.01.2023", "31.01.2023");
    // The day.month.year dates given to the constructor must reach the SQL as DATE 'yyyy-mm-dd'
    // literals, and the entity list as the content of IN (...).
    const QString sql = run.GetBlocoSQL("BAS", "GE101");
    EXPECT_TRUE(sql.contains("D.EMPRESA IN (1, 2)"));
    EXPECT_TRUE(sql.contains("G.DT_INICIO BETWEEN DATE '2023-01-01' AND DATE '2023-01-31'"));
    EXPECT_TRUE(sql.contains("G.TIPO = '1'"));
    // Group codes are matched with their letter case, and an unknown group gives an empty string,
    // the same answer as a record type without a query.
    EXPECT_EQ(run.GetBlocoSQL("bas", "GE101"), "");
    EXPECT_EQ(run.GetBlocoSQL("ORC", "RE201"), "");
}

TEST(TKALDE, QuerySetFileDecodesBackToTheQueries)
{
    TKALDE run("057", "202300", "1, 2", "01.01.2023", "31.01.2023");
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(run.SaveXMLGrupo("BAS", dir.path(), &error)) << error.toStdString();
    QFile file(dir.path() + "/BAS.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // Base64 in lines of at most 76 characters.
    const QRegularExpression longLine(QStringLiteral("[A-Za-z0-9+/=]{77}"));
    EXPECT_FALSE(longLine.match(QString::fromLatin1(bytes)).hasMatch());

    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(bytes));
    const QDomElement queryset = doc.documentElement().firstChildElement("queryset");
    EXPECT_EQ(doc.documentElement().tagName(), "ibe_sql_queries");
    // fromBase64 skips characters outside its alphabet, so the line breaks inside the encoded text
    // do no harm. The bytes it gives are then read as UTF-8.
    const auto decode = [](const QDomElement &e) { return QString::fromUtf8(QByteArray::fromBase64(e.text().toLatin1())); };
    EXPECT_EQ(decode(queryset.firstChildElement("caption")), "BAS");
    QStringList captions;
    for (QDomElement q = queryset.firstChildElement("query"); !q.isNull(); q = q.nextSiblingElement("query")) {
        // The caption is stored first because captions.last() then names the record whose query is
        // asked of the same run. The file holds the query without outer blanks, hence the
        // trimmed().
        captions << decode(q.firstChildElement("caption"));
        const QString source = decode(q.firstChildElement("source"));
        EXPECT_EQ(source, run.GetBlocoSQL("BAS", captions.last()).trimmed());
    }
    EXPECT_EQ(captions, QStringList({"GE101", "OR103", "UO104", "CB106", "XC107", "UG108", "OD109"}));

    // A group whose record types have no query: the caption only.
    ASSERT_TRUE(run.SaveXMLGrupo("CPF", dir.path()));
    QFile cpf(dir.path() + "/CPF.xml");
    ASSERT_TRUE(cpf.open(QIODevice::ReadOnly));
    EXPECT_EQ(cpf.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ibe_sql_queries><queryset><caption>Q1BG"
                                        "</caption></queryset></ibe_sql_queries>\r\n"));

    // A missing folder is not created: the call returns false and fills the error text.
    EXPECT_FALSE(run.SaveXMLGrupo("BAS", dir.path() + "/nao/existe", &error));
    EXPECT_TRUE(error.startsWith("Não foi possível gravar o arquivo "));
}

TEST(TKALDE, QuerySetFileOnAFullDiskIsNotWritten)
{
    // The small disk may not be mountable on this machine, and then the test is skipped, not
    // failed.
    SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << "sem disco cheio para o teste: " << disk.why();
    disk.fill();
    TKALDE run("057", "202300", "1, 2", "01.01.2023", "31.01.2023");
    QString error;
    EXPECT_FALSE(run.SaveXMLGrupo("CPF", disk.path(), &error)); // a small file: only the last flush fails
    EXPECT_TRUE(error.startsWith("Não foi possível gravar o arquivo ")) << error.toStdString();
    // A failed save must not leave a cut-off file under the final name, where it could be taken
    // for a whole one.
    EXPECT_FALSE(QFile::exists(disk.path() + "/CPF.xml"));
    EXPECT_FALSE(run.SaveXMLGrupo("BAS", disk.path(), &error));
    EXPECT_FALSE(QFile::exists(disk.path() + "/BAS.xml"));
}
