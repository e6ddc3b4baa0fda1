// Rules of the payroll files without a database: splitting a line, amounts in
// cents, the comparison's period and verdict, reading an FP file, copying it.
#include "campos_linha.h"
#include "centavos.h"
#include "comparacao_folha.h"
#include "importacao_folha.h"
#include "linha_folha.h"
#include "tabelas_folha.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Opening with WriteOnly truncates, so one path can be rewritten case after case. The file is
// closed when the helper returns, which puts the bytes on disk before a reader opens it. A failed
// ASSERT leaves this helper alone; the calling test goes on.
void escrever(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Builds a liquidation that carries an amount in cents and leaves the other fields at their
// defaults, which is all that the totals and the verdict need here.
LiquidacaoFolha liq(Centavos v)
{
    LiquidacaoFolha l;
    l.vadem = v;
    return l;
}

// The file's counterpart of liq(). It also serves as a leftover row when a test wants to see a
// list emptied.
LinhaArquivoFolha arq(Centavos v)
{
    LinhaArquivoFolha l;
    l.valor = v;
    return l;
}

} // namespace

// Quotes protect commas and blanks, even a trailing blank, and a doubled quote inside them stands
// for one. Outside quotes, blanks around a value go and a blank inside it separates. A closing
// comma yields one more, empty field: "a," gives two fields, which the layout rules further down
// have to cope with.
TEST(PayrollLine, SplitsAsThePayrollSystemsWrite)
{
    struct Caso {
        const char *linha;
        QStringList campos;
    } casos[] = {
        {"\"958\",\"057\",202300", {"958", "057", "202300"}},
        {"\"SILVA, JOSE\",1", {"SILVA, JOSE", "1"}},
        {"\"diz \"\"oi\"\"\",2", {"diz \"oi\"", "2"}},
        {"a b,c", {"a", "b", "c"}},          // an inner blank splits unquoted values
        {"  a ,  b  ", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"\"\",x", {"", "x"}},
        {"\"Rua A, 10,  Centro \",9", {"Rua A, 10,  Centro ", "9"}},
    };
    // The line itself is printed with each failure, since the cases have no other name. A line
    // that cannot be split ends the test, because its fields would mean nothing.
    for (const Caso &c : casos) {
        QStringList campos;
        QString erro;
        ASSERT_TRUE(separarCampos(QString::fromUtf8(c.linha), &campos, &erro)) << c.linha;
        EXPECT_EQ(campos, c.campos) << c.linha;
    }
}

// The quote opened before SILVA runs to the end of the line, so the comma in the name and the one
// before the 1 cannot be told apart. The line is refused instead of being split by guesswork.
TEST(PayrollLine, AQuoteNeverClosedIsAnError)
{
    QStringList campos;
    QString erro;
    EXPECT_FALSE(separarCampos(QStringLiteral("\"958\",\"SILVA, JOSE,1"), &campos, &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("aspas"))) << erro.toStdString();
}

// Only the first comma goes, and the blank after it stays, so "SILVA, JOSE" keeps one blank
// between the names while "A, B, C" keeps its second comma. Blanks are trimmed at the ends only.
TEST(PayrollLine, TextValuesLoseTheirFirstCommaAndBlanks)
{
    EXPECT_EQ(valorTexto(QStringLiteral("SILVA, JOSE")), QStringLiteral("SILVA JOSE"));
    EXPECT_EQ(valorTexto(QStringLiteral("A, B, C")), QStringLiteral("A B, C"));
    EXPECT_EQ(valorTexto(QStringLiteral("  X  ")), QStringLiteral("X"));
}

// The order of the list is part of the contract: position i belongs to table SIM(951 + i), and the
// window tests address marks and counts by the same position. A table inserted in the middle would
// shift them all.
TEST(PayrollTables, NineFilesWithTheirFieldCounts)
{
    const QList<TabelaFolha> &t = tabelasFolha();
    ASSERT_EQ(t.size(), 9);
    // Parallel to the prefixes below: FP, at position 7, has 18 columns, and the tests of long and
    // short lines count against that number.
    const int campos[] = {40, 19, 20, 14, 14, 15, 15, 18, 17};
    const char *prefixos[] = {"AP", "DS", "RA", "IR", "ER", "CR", "SR", "FP", "AF"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(t[i].colunas.size(), campos[i]) << prefixos[i];
        EXPECT_EQ(t[i].prefixo, QLatin1String(prefixos[i]));
        // Position 7 gives SIM958 and its key PK_SIM958.
        EXPECT_EQ(t[i].tabela, QStringLiteral("SIM%1").arg(951 + i));
        EXPECT_EQ(t[i].chave, QStringLiteral("PK_SIM%1").arg(951 + i));
    }
    EXPECT_EQ(t[7].nomeArquivo("2023", "01"), QStringLiteral("FP202301.CPF"));
    // Zero-based. In the court's layout of IR, tested below, 202300 stands at position 2, just
    // ahead of the item code, and has to be dropped for the later columns to fall into place.
    EXPECT_EQ(t[3].campoExercicio, 2);
    EXPECT_EQ(t[4].campoExercicio, 2);
    // Columns count from zero here but from one in the messages to the user: column 9 is the
    // "campo 10 (TTPROVORCA)" of the refusals below.
    EXPECT_EQ(t[7].colunas[9].tipo, TipoCampo::Valor);
    EXPECT_EQ(t[0].colunas[34].tipo, TipoCampo::Bruto);
    EXPECT_EQ(t[7].colunas[8].tipo, TipoCampo::Referencia);
}

// Which layout a line is read by, and what becomes of fields past it.
TEST(PayrollLine, ReadByItsOwnLayout)
{
    // Fourteen fields, exactly the IR record. A closing comma makes fifteen, and so does the
    // exercise of the court's layout, so the number of fields alone cannot tell the two layouts
    // apart.
    const QByteArray item = "\"954\",\"057\",1001,\"1\",\"VENCIMENTO\",\"1\",\"10/2022\",20221201,20221202,\"15/2022\","
                            "20221201,20221202,\"1\",202301";
    // The nine fields before the amounts, with the comma that follows them. What a case appends
    // therefore starts at column 9, and nine well-formed amounts complete the 18 of the record.
    const QByteArray fp = "\"958\",\"057\",202300,\"05\",\"01\",202301,\"01\",20230130,202301,";
    // One table serves three outcomes. A refused line is checked by its reason only, and its
    // column is not looked at. An accepted line is checked by one value and by its warning.
    // Messages are compared by their beginning, so a case may stop before the advice at the end.
    struct Caso {
        const char *prefixo;
        QByteArray linha;
        int coluna;          // column whose value is checked
        const char *valor;   // its value; null: the line is refused
        const char *mensagem; // the refusal, or the warning ("" none)
    } casos[] = {
        {"IR", item, 2, "1001", ""},
        {"IR", item + ",", 2, "1001", ""},                 // the common export: a comma closes the line
        {"IR", item + ", ,", 12, "1", ""},
        {"IR", item + ",", 13, "202301", ""},
        {"IR", QByteArray(item).replace(",1001,", ",202300,1001,"), 2, "1001", ""}, // the court's layout
        {"IR", QByteArray(item).replace(",1001,", ",202300,1001,") + ",", 8, "20221202", ""},
        {"FP", fp + "186430.75,20507.38,0.00,186430.75,20507.38,41014.77,11.00,22.00,25000.00,", 17, "25000.00", ""},
        {"FP", fp + "186430.75,20507,38,0.00,186430.75,20507.38,41014.77,11.00,22.00,25000.00", 10, nullptr,
         "campo 11 (TTDEDUCOES) \"20507,38\": valor com vírgula; o separador decimal do arquivo é o ponto"},
        {"FP", fp + "186430.75,20507.38,0.00,186430,75,20507,38,41014.77,11.00,22.00,25000.00", 12, nullptr,
         "campo 13 (VAL_BCALC_RPPS) \"186430,75\": valor com vírgula"},
        {"FP", fp + "186430.75,20507.38,0.00,186430.75,20507.38,41014.77,11.00,22.00,25000.00,\"obs\"", 17, "25000.00",
         "a linha tem 19 campos e o registro FP tem 18: ignorado a partir do campo 19 (\"obs\")"},
        // One decimal digit after the comma splits the amount as well.
        {"FP", fp + "1500.00,165.00,0.00,1500.00,165.00,2153,7,11.00,22.00,25000.00", 14, nullptr,
         "campo 15 (VAL_PATRON_RPPS) \"2153,7\": valor com vírgula; o separador decimal do arquivo é o ponto"},
        {"FP", fp + "1500.00,165.00,0.00,1500.00,165.00,2153,7,11.00,22.00,25000.00,", 14, nullptr,
         "campo 15 (VAL_PATRON_RPPS) \"2153,7\": valor com vírgula"},
        {"FP", fp + "186430,75,20507,3,0.00,186430.75,20507.38,41014.77,11.00,22.00,25000.00", 9, nullptr,
         "campo 10 (TTPROVORCA) \"186430,75\": valor com vírgula"},
        {"AF", "\"959\",\"057\",202300,\"06\",\"01\",202301,\"01\",20230130,\"52998224725\",\"1\",\"1\",\"001/2020\","
               "1001,2600,5,\"1\",202301,160", 13, nullptr,
         "campo 14 (VLITEMREMU) \"2600,5\": valor com vírgula"},
        // Whole amounts side by side and a text past the record: joining
        // them would leave the text in an amount, so nothing was split.
        {"FP", fp + "186430.75,20507.38,0.00,186430.75,20507.38,41014.77,11,22,25000.00,\"obs\"", 15, "11",
         "a linha tem 19 campos e o registro FP tem 18: ignorado a partir do campo 19 (\"obs\")"},
        // An inner blank splits a value that is no amount: left as read, with a word.
        {"FP", fp + "186430.75,20507.38,0.00,186430.75,20507.38,41014.77,11.00,22.00,25000.00 1", 17, "25000.00",
         "a linha tem 19 campos e o registro FP tem 18: ignorado a partir do campo 19 (\"1\")"},
    };
    // An example of a split amount: "20507,38" unquoted makes 19 fields of 18, with 20507 at
    // column 10 and 38 at column 11. The reader must put them together again in the refusal and
    // name field 11. With two amounts split there are 20 fields, and the first one is named.
    for (const Caso &c : casos) {
        const TabelaFolha *t = tabelaDoPrefixo(QString::fromLatin1(c.prefixo));
        ASSERT_NE(t, nullptr);
        // Declared inside the loop so that a value or message left by one case cannot satisfy the
        // next.
        QStringList valores;
        QString porque, aviso;
        const bool lida = lerLinhaFolha(*t, QString::fromUtf8(c.linha), QStringLiteral("202301"), &valores, &porque, &aviso);
        if (!c.valor) {
            EXPECT_FALSE(lida) << c.linha.constData();
            EXPECT_TRUE(porque.startsWith(QString::fromUtf8(c.mensagem))) << porque.toStdString();
            continue;
        }
        ASSERT_TRUE(lida) << c.linha.constData() << ": " << porque.toStdString();
        // value() gives an empty string for a column past the end, so a list that came out too
        // short fails the comparison instead of stopping the program.
        EXPECT_EQ(valores.value(c.coluna), QString::fromUtf8(c.valor)) << c.linha.constData();
        // An empty expected message is a check too: the line must be read without any warning.
        if (*c.mensagem) {
            EXPECT_TRUE(aviso.startsWith(QString::fromUtf8(c.mensagem))) << c.linha.constData() << ": " << aviso.toStdString();
        } else {
            EXPECT_TRUE(aviso.isEmpty()) << c.linha.constData() << ": " << aviso.toStdString();
        }
    }
}

// Amounts are whole cents, so a text that cents cannot hold exactly is refused, not rounded:
// "1.005" fails while "10.500" passes as 1050, its third decimal being zero. Commas, blanks,
// exponents and an empty text are refused as well.
TEST(PayrollAmounts, CentsAreReadExactlyOrRefused)
{
    struct Caso {
        const char *texto;
        // The empty optional keeps a refusal apart from an amount of zero.
        std::optional<Centavos> valor;
    } casos[] = {
        {"1500", 150000}, {"1500.5", 150050}, {"1500.00", 150000}, {"-3.25", -325}, {"0.01", 1},
        {"10.500", 1050}, {"1500,00", std::nullopt}, {"1.500,00", std::nullopt}, {"", std::nullopt},
        {"abc", std::nullopt}, {"1.005", std::nullopt}, {" 1", std::nullopt}, {"1e3", std::nullopt},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(lerCentavos(QString::fromLatin1(c.texto)), c.valor) << c.texto;
    // Display form only: a dot between thousands, a comma before the cents and at least one digit
    // before it, so 5 becomes "0,05". lerCentavos refuses this form, so a formatted text cannot be
    // read back.
    EXPECT_EQ(formatarCentavos(389555), QStringLiteral("3.895,55"));
    EXPECT_EQ(formatarCentavos(-100), QStringLiteral("-1,00"));
    EXPECT_EQ(formatarCentavos(123456789), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(formatarCentavos(5), QStringLiteral("0,05"));
}

// Both ends belong to the period. January alone starts a day late, and the end follows the length
// of the month, 29 February in 2024 included.
TEST(PayrollComparison, PeriodStartsOnTheSecondInJanuary)
{
    struct Caso {
        int ano, mes;
        QDate inicio, fim;
    } casos[] = {
        {2023, 1, QDate(2023, 1, 2), QDate(2023, 1, 31)},
        {2023, 2, QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {2024, 2, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {2023, 12, QDate(2023, 12, 1), QDate(2023, 12, 31)},
    };
    for (const Caso &c : casos) {
        const PeriodoFolha p = periodoFolha(c.ano, c.mes);
        EXPECT_EQ(p.inicio, c.inicio);
        EXPECT_EQ(p.fim, c.fim);
    }
}

TEST(PayrollComparison, TotalsCompareExactlyWhateverTheOrder)
{
    // 0.1 + 0.2 style amounts: a sum of doubles would depend on the order.
    const Centavos partes[] = {110, 220, 1999, 333, 385555 - 110 - 220 - 1999 - 333 + 4000};
    // The five parts add up to 385555 + 4000 = 389555 cents, the same as the single file line they
    // are compared with. The number of rows on each side plays no part.
    QList<LiquidacaoFolha> lista;
    for (Centavos p : partes)
        lista << liq(p);
    const QList<LinhaArquivoFolha> arquivo{arq(389555)};
    EXPECT_EQ(totalLiquidacoes(lista), 389555);
    EXPECT_EQ(compararTotais(lista, arquivo), Veredito::Conferem);
    std::reverse(lista.begin(), lista.end());
    EXPECT_EQ(compararTotais(lista, arquivo), Veredito::Conferem);

    // One cent is enough to differ; there is no tolerance.
    EXPECT_EQ(compararTotais({liq(99999)}, {arq(100000)}), Veredito::NaoConferem);
    // With either side empty there is nothing to compare, which is a third outcome with an empty
    // text and not a mismatch.
    EXPECT_EQ(compararTotais({}, arquivo), Veredito::Nenhum);
    EXPECT_EQ(compararTotais(lista, {}), Veredito::Nenhum);
    EXPECT_EQ(textoVeredito(Veredito::Conferem), QStringLiteral("Os Valores Conferem"));
    EXPECT_EQ(textoVeredito(Veredito::NaoConferem),
              QStringLiteral("Valores não Conferem - Analise com Atenção para Localizar as Diferênças"));
    EXPECT_TRUE(textoVeredito(Veredito::Nenhum).isEmpty());
}

// The comparison reads an FP line as the import of the same file does: a
// trailing field past the record is ignored, a short line, a decimal comma
// or an amount that is none is refused naming the file, the line and the field.
TEST(PayrollComparison, ReadsTheFpFileAsTheImportReadsIt)
{
    QTemporaryDir dir;
    const QString fp = dir.filePath("FP202301.CPF");
    // Fields 11 to 18, with the comma that leads them. A line built up to its tenth field and
    // followed by this has the 18 that FP requires.
    const QByteArray resto = ",0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00";
    // One file with several things to tolerate: a byte-order mark, Windows line ends, a nineteenth
    // field and a blank last line that must not become a row. The amounts are 3000.10 + 895.45, or
    // 389555 cents.
    escrever(fp, "\xEF\xBB\xBF\"958\",\"057\",202300,\"06\",\"01\",202301,\"AN\",20230130,202301,3000.10" + resto + "\r\n"
                 "\"958\",\"057\",202300,\"06\",\"02\",202301,\"AC\",20230131,202301,895.45" + resto + ",\"extra\"\r\n\r\n");
    QList<LinhaArquivoFolha> linhas;
    QString erro;
    ASSERT_TRUE(lerArquivoFolha(fp, &linhas, &erro)) << erro.toStdString();
    ASSERT_EQ(linhas.size(), 2) << "a trailing field past the record is ignored, as the import ignores it";
    EXPECT_EQ(linhas[0].arq, QStringLiteral("958")); // the byte-order mark is not part of the first field
    EXPECT_EQ(linhas[0].mun, QStringLiteral("057"));
    EXPECT_EQ(linhas[0].orgao, QStringLiteral("06"));
    EXPECT_EQ(linhas[1].unid, QStringLiteral("02"));
    EXPECT_EQ(linhas[0].ref, QStringLiteral("01/2023"));
    EXPECT_EQ(linhas[0].tipo, QStringLiteral("AN"));
    EXPECT_EQ(linhas[1].data, QDate(2023, 1, 31));
    EXPECT_EQ(totalArquivo(linhas), 389555);

    struct Caso {
        QByteArray linha;
        const char *mensagem;
    } ruins[] = {
        {"\"958\",\"057\",202300,\"06\",\"01\",202301,\"AN\",20230230,202301,10.00" + resto,
         "campo 8 (DTEMISFPAG) \"20230230\": não é uma data aaaammdd"},
        {"\"958\",\"057\",202300,\"06\",\"01\",202301,\"AN\",20230130,202301,\"1500,00\"" + resto,
         "campo 10 (TTPROVORCA) \"1500,00\": valor com vírgula; o separador decimal do arquivo é o ponto"},
        {"\"958\",\"057\",202300,\"06\",\"01\",202301,\"AN\",20230130,202301,abc" + resto,
         "campo 10 (TTPROVORCA) \"abc\": não é um valor numérico"},
        {"\"958\",\"057\",202300,\"06\",\"01\",202301,\"AN\",20230130,202301,10.005" + resto,
         "campo 10 (TTPROVORCA) \"10.005\": não é um valor em reais e centavos"},
        // A decimal comma outside quotes splits the amount: too few fields.
        {"\"958\",\"057\",202300,\"06\",\"01\",202301,\"AN\",20230130,202301,1500,00", "a linha tem 11 campos; o arquivo FP exige 18"},
        {"\"958\",\"057\"", "a linha tem 2 campos; o arquivo FP exige 18"},
    };
    // The bad line comes second, after a good one, so the case shows both that lines are numbered
    // from one and that a row already read is not handed over when a later line fails.
    for (const Caso &c : ruins) {
        escrever(fp, "\"958\",\"057\",202300,\"06\",\"01\",202301,\"AN\",20230130,202301,1.00" + resto + "\r\n" + c.linha
                         + "\r\n");
        // A leftover row goes in first: the list can be empty afterwards only if the reader
        // emptied it.
        linhas = {arq(0)};
        EXPECT_FALSE(lerArquivoFolha(fp, &linhas, &erro)) << c.linha.constData();
        EXPECT_TRUE(linhas.isEmpty());
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Arquivo FP202301.CPF, linha 2, ") + QString::fromUtf8(c.mensagem)))
            << erro.toStdString();
    }

    // A file without lines is read successfully and yields no rows; it is not an error.
    escrever(fp, "");
    EXPECT_TRUE(lerArquivoFolha(fp, &linhas, &erro));
    EXPECT_TRUE(linhas.isEmpty());
}

// The arguments are the export root, the month and the source file. An empty result means refusal,
// with the reason in erro. Otherwise the month becomes a folder between the root and the file's
// own name.
TEST(PayrollComparison, CopyDestinationNeedsAMonthAndAFullRoot)
{
    QString erro;
    EXPECT_TRUE(destinoCopia(QStringLiteral("/exp/"), QString(), QStringLiteral("/a/FP202301.CPF"), &erro).isEmpty());
    EXPECT_EQ(erro, QStringLiteral("Selecione o Mês de Referência Antes de Continuar!"));
    // Root and month are both " <" here and only the empty result is checked, so this case does
    // not say which of the two was refused.
    EXPECT_TRUE(destinoCopia(QStringLiteral(" <"), QStringLiteral(" <"), QStringLiteral("/a/FP.CPF"), &erro).isEmpty());
    EXPECT_TRUE(destinoCopia(QString(), QStringLiteral("01"), QStringLiteral("/a/FP202301.CPF"), &erro).isEmpty());
    EXPECT_TRUE(erro.contains(QStringLiteral("CAMINHO"))) << erro.toStdString();
    EXPECT_TRUE(destinoCopia(QStringLiteral("exporta"), QStringLiteral("01"), QStringLiteral("/a/FP202301.CPF"), &erro).isEmpty());
    EXPECT_TRUE(erro.contains(QStringLiteral("não é um caminho completo"))) << erro.toStdString();
    EXPECT_EQ(destinoCopia(QStringLiteral("/exp/"), QStringLiteral("03"), QStringLiteral("/a/FP202303.CPF"), &erro),
              QStringLiteral("/exp/03/FP202303.CPF"));
    // A root without its closing separator must give the same path as the one with it.
    EXPECT_EQ(destinoCopia(QStringLiteral("/exp"), QStringLiteral("03"), QStringLiteral("/a/FP202303.CPF"), &erro),
              QStringLiteral("/exp/03/FP202303.CPF"));
}


// Cut while committing a table: it is neither among the tables replaced nor
// among those that kept their rows.
TEST(PayrollCut, ATableCutWhileCommittingIsSaidToBeUncertain)
{
    // A summary is built by hand for a run that committed AP and lost the connection while
    // committing DS, so the text can be tested without a database.
    ResumoFolha r;
    ResultadoArquivo ap;
    ap.indice = 0;
    ap.situacao = SituacaoArquivo::Importado;
    ap.registros = 3;
    ap.arquivo = QStringLiteral("/folha/AP202301.CPF");
    ResultadoArquivo ds;
    ds.indice = 1;
    ds.situacao = SituacaoArquivo::ConexaoPerdida;
    ds.arquivo = QStringLiteral("/folha/DS202301.CPF");
    // This flag is what puts DS under its own heading; counting it as replaced or as untouched
    // would tell the user something that is not known.
    ds.confirmacaoIncerta = true;
    ds.motivo = QStringLiteral("a conexão com a base de dados foi perdida ao confirmar a gravação; não se sabe se os "
                               "dados de 01/2023 foram substituídos pelo arquivo");
    r.arquivos = {ap, ds};
    const QStringList linhas = textoImportacaoCortada(r, QStringLiteral("2023"), QStringLiteral("01")).split("\r\n");
    // Checked fatally because the lines are then indexed up to 5.
    ASSERT_GE(linhas.size(), 6);
    EXPECT_EQ(linhas[0], QStringLiteral("A importação da folha de 01/2023 parou no arquivo DS202301.CPF."));
    EXPECT_EQ(linhas[1], QStringLiteral("Tabelas com o mês substituído pelos arquivos: 1"));
    EXPECT_EQ(linhas[3], QStringLiteral("Tabela que pode ou não ter o mês substituído:"));
    EXPECT_TRUE(linhas[4].contains(QStringLiteral("DS202301.CPF")));
    // Nine tables, less the one replaced and the one in doubt, leave seven, including those that
    // the run did not reach.
    EXPECT_EQ(linhas[5], QStringLiteral("Tabelas que ficaram como estavam: 7"));
}
