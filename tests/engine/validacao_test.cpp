/*
 * Checks how a column's raw text becomes its place in an exported line. TValidacao reads an
 * attribute text into a type and a length range, normalises a value by it and reports a finding
 * when the result is too short or too long. LineLayout lists a line's fields, ValoresLinha holds
 * one row's values against that layout and exports them as bytes, and TLinha wraps those bytes and
 * reads fields and keys back by position. The shortcuts JaNormal and ExportarDireto are held
 * against the full export, which serves as their reference. The tests use no database and share no
 * fixture.
 */
#include "chave_primaria.h"
#include "linha.h"
#include "validacao.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TValidacao, ParsesTheAttributeText)
{
    // A single number after "tam:" is the maximum and leaves the minimum at 0, so "tam:5" reads as
    // 0 to 5. An unknown or absent type falls back to tvCaracter, empty pieces between semicolons
    // are skipped, and blanks around a piece do not matter.
    const struct {
        const char *text;
        TTipoValidacao tipo;
        int min, max;
    } cases[] = {
        {"tipo:c;tam:3,3", TTipoValidacao::tvCaracter, 3, 3},
        {"tipo:n;tam:6,6", TTipoValidacao::tvNumerico, 6, 6},
        {"tipo:d;tam:4,13", TTipoValidacao::tvDecimal, 4, 13},
        {"tam:5", TTipoValidacao::tvCaracter, 0, 5},
        {"tipo:x;tam:1,2", TTipoValidacao::tvCaracter, 1, 2},
        {" tipo:n ; ; tam:2,8 ", TTipoValidacao::tvNumerico, 2, 8},
        {"", TTipoValidacao::tvCaracter, 0, 0},
    };
    for (const auto &c : cases) {
        const TValidacao v(QString::fromLatin1(c.text));
        EXPECT_EQ(v.Tipo(), c.tipo) << c.text;
        EXPECT_EQ(v.MinLen(), c.min) << c.text;
        EXPECT_EQ(v.MaxLen(), c.max) << c.text;
    }
}

TEST(TValidacao, ExportForms)
{
    // Text is trimmed, upper-cased, stripped of accents and cut to the maximum: "Conceição"
    // becomes CONCEICAO, then CONCE at 5. Commas, quotes and line breaks are dropped, as they
    // would break the quoted, comma-separated line. A number keeps its digits whatever the
    // maximum, since a cut one would be another number. A null decimal is written as zeros filling
    // the maximum of 13: ten digits, the point and two decimals.
    const struct {
        const char *attr;
        QString value;
        QString expected;
    } cases[] = {
        {"tipo:c;tam:1,40", QStringLiteral("  João da Silva "), QStringLiteral("\"JOAO DA SILVA\"")},
        {"tipo:c;tam:1,5", QStringLiteral("Conceição"), QStringLiteral("\"CONCE\"")},
        {"tipo:c;tam:0,10", QStringLiteral("a,b\"c\r\nd"), QStringLiteral("\"ABCD\"")},
        {"tipo:c;tam:0,10", QString(), QStringLiteral("\"\"")},
        {"tipo:n;tam:11,11", QStringLiteral("123.456.789-09"), QStringLiteral("12345678909")},
        {"tipo:n;tam:1,2", QStringLiteral("12345"), QStringLiteral("12345")}, // never cut
        {"tipo:d;tam:4,13", QStringLiteral("1234,5"), QStringLiteral("1234.5")},
        {"tipo:d;tam:4,13", QStringLiteral("1234.50"), QStringLiteral("1234.50")},
        {"tipo:d;tam:4,13", QString(), QStringLiteral("0000000000.00")},
        {"tipo:d;tam:4,13", QStringLiteral("-15.30"), QStringLiteral("-15.30")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TValidacao(QString::fromLatin1(c.attr)).Exportar(c.value), c.expected) << c.attr;
}

TEST(TValidacao, Findings)
{
    // Lengths are measured on the normalised value, and the message quotes that form. "  -- // "
    // normalises to nothing, so it is below a minimum of 1, and "5" as a decimal becomes ".5", two
    // characters where four are needed. Text over the maximum is only an "Aviso", because the
    // export cuts it to fit; numbers and decimals are not cut, so the same excess is an "Erro".
    const struct {
        const char *attr;
        QString value;
        QString expected;
    } cases[] = {
        {"tipo:c;tam:1,40", QStringLiteral("José"), QString()},
        {"tipo:c;tam:1,40", QStringLiteral("  -- // "),
         QStringLiteral("Erro - Valor do tipo 'C' menor que o tamanho mínimo - Campo: Campo - Valor: ''")},
        {"tipo:c;tam:1,3", QStringLiteral("abcd"),
         QStringLiteral("Aviso - Valor do tipo 'C' maior que o tamanho máximo - Campo: Campo - Valor: 'ABCD'")},
        {"tipo:n;tam:8,8", QStringLiteral("0"),
         QStringLiteral("Erro - Valor do tipo 'N' menor que o tamanho mínimo - Campo: Campo - Valor: '0'")},
        {"tipo:n;tam:1,2", QStringLiteral("123"),
         QStringLiteral("Erro - Valor do tipo 'N' maior que o tamanho máximo - Campo: Campo - Valor: '123'")},
        {"tipo:d;tam:4,13", QStringLiteral("12345678901,00"),
         QStringLiteral("Erro - Valor do tipo 'D' maior que o tamanho máximo - Campo: Campo - Valor: '12345678901.00'")},
        {"tipo:d;tam:4,13", QStringLiteral("5"),
         QStringLiteral("Erro - Valor do tipo 'D' menor que o tamanho mínimo - Campo: Campo - Valor: '.5'")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TValidacao(QString::fromLatin1(c.attr)).Validar(c.value, QStringLiteral("Campo")), c.expected)
            << c.attr << " " << c.value.toStdString();
}

TEST(TChavePrimaria, NamesCompareInUpperCaseWithoutTrimming)
{
    // The blank before NumConta is deliberate: the list is split at the commas and the blank stays
    // part of the name. So " NUMCONTA" is in the key and "NumConta" is not, while letter case
    // makes no difference.
    const TChavePrimaria key(QStringLiteral("TipoDoc,DtRefDoc, NumConta"));
    EXPECT_TRUE(key.InKey(QStringLiteral("dtrefdoc")));
    EXPECT_TRUE(key.InKey(QStringLiteral(" NUMCONTA")));
    EXPECT_FALSE(key.InKey(QStringLiteral("NumConta")));
}

TEST(LineLayout, KeysAndExportOrder)
{
    // The base fields come first, TipoDoc, MuniCod and ExercOrc at 0 to 2, so the fields declared
    // here take 3 to 6. Interno has no attribute text and is therefore not exported. Fantasma
    // names no field of the layout and adds nothing to the key.
    const LineLayout layout("BAS", "XX", "999", BaseFields::TipoDocMuniCodExercOrc,
                            {
                                {"Nome", "tipo:c;tam:1,10", src::notSet()},
                                {"Interno", nullptr, src::notSet()},
                                {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                                {"Valor", "tipo:d;tam:4,13", src::notSet()},
                            },
                            "DtRefDoc,Nome,TipoDoc,Fantasma");
    EXPECT_EQ(layout.className(), QStringLiteral("TBASXX999Linha"));
    // Two numberings meet here. exported() gives positions in the layout and skips 4, Interno;
    // keyFields() gives positions among the exported fields, so DtRefDoc is 5 in the layout but 4
    // in the key. The key follows the layout's order, not that of the key text, which names
    // DtRefDoc first.
    EXPECT_EQ(layout.exported(), QList<int>({0, 1, 2, 3, 5, 6}));
    // Key positions among the exported fields, with and without DtRefDoc.
    EXPECT_EQ(layout.keyFields(true), QList<int>({0, 3, 4}));
    EXPECT_EQ(layout.keyFields(false), QList<int>({0, 3}));

    ValoresLinha valores(layout, "999", "057", "202300");
    valores.setValue(layout.indexOf("Nome"), QStringLiteral("Água"));
    valores.setValue(layout.indexOf("Interno"), QStringLiteral("não sai"));
    valores.setValue(layout.indexOf("DtRefDoc"), QStringLiteral("202301"));
    valores.setValue(layout.indexOf("Valor"), QStringLiteral("10,5"));
    // The line holds exported fields only, so key() must be given positions from keyFields(), not
    // from indexOf(): position 4 is DtRefDoc here, while the layout's 4 is Interno.
    const TLinha line(layout, valores.exportar());
    EXPECT_EQ(line.texto(), QByteArray("\"999\",\"057\",202300,\"AGUA\",202301,10.5"));
    EXPECT_EQ(line.key(layout.keyFields(true)), QByteArray("\"999\",\"AGUA\",202301"));
    EXPECT_EQ(line.campo("Valor"), QStringLiteral("10.5"));
    // A field that is not exported reads back as empty, even though a value was set for it.
    EXPECT_EQ(line.campo("Interno"), QString());
    EXPECT_EQ(line.dadosLinha(), QStringLiteral("TipoDoc = \"999\",\r\nMuniCod = \"057\",\r\nExercOrc = 202300,\r\n"
                                                "Nome = \"AGUA\",\r\nDtRefDoc = 202301,\r\nValor = 10.5"));

    // A new row starts from the base values.
    valores.limpar();
    // limpar() empties the row's own fields but keeps the base values given at construction, so
    // one ValoresLinha can serve row after row.
    EXPECT_EQ(valores.value(layout.indexOf("Nome")), QString());
    EXPECT_EQ(valores.value(layout.indexOf("MuniCod")), QStringLiteral("057"));
}

TEST(TLinha, KeepsSingleByteText)
{
    const LineLayout layout("BAS", "XX", "999", BaseFields::TipoDoc, {{"Nome", "tipo:c;tam:0,20", src::notSet()}}, nullptr);
    ValoresLinha valores(layout, "999", "", "");
    // The replacement happens when the value is set, not at export: Ł and ź have no place in the
    // single-byte set and are stored as "?", while ó, € and ÿ are kept. The export then drops each
    // "?", turns "ód" into OD and leaves € and ÿ as they are.
    valores.setValue(1, QStringLiteral("Łódź €ÿ"));
    EXPECT_EQ(valores.value(1), QStringLiteral("?ód? €ÿ"));
    // Written as UTF-8.
    EXPECT_EQ(TLinha(layout, valores.exportar()).texto(), QByteArray("\"999\",\"OD \xE2\x82\xAC\xC3\xBF\""));
}

// One normalisation serves the file and the check: both agree with what
// Exportar and Validar give apart, blanks at the ends included.
TEST(TValidacao, ExportAndCheckTogetherAgreeWithEachApart)
{
    const struct {
        const char *attr;
        QString value;
    } cases[] = {
        {"tipo:c;tam:1,40", QStringLiteral("José da Silva")}, {"tipo:c;tam:1,3", QStringLiteral("abcd")},
        {"tipo:c;tam:1,40", QStringLiteral("  -- // ")},      {"tipo:c;tam:1,40", QStringLiteral(" Ação\t")},
        {"tipo:n;tam:8,8", QStringLiteral("0")},              {"tipo:n;tam:1,8", QStringLiteral(" 12.3 ")},
        {"tipo:d;tam:4,13", QStringLiteral("12345678901,00")}, {"tipo:d;tam:4,13", QStringLiteral(" -7.5")},
        {"tipo:d;tam:4,13", QString()},
    };
    for (const auto &c : cases) {
        const TValidacao v(QString::fromLatin1(c.attr));
        // Starts with a leftover text so that a value without a finding proves the message is
        // cleared, not merely left untouched.
        QString mensagem = QStringLiteral("antes");
        EXPECT_EQ(v.ExportarEValidar(c.value, QStringLiteral("Campo"), mensagem), v.Exportar(c.value))
            << c.attr << " " << c.value.toStdString();
        EXPECT_EQ(mensagem, v.Validar(c.value, QStringLiteral("Campo"))) << c.attr << " " << c.value.toStdString();
    }
}

// A stored history value in its normal form is its own export form; any
// other is left to Exportar.
TEST(TValidacao, StoredValueInNormalFormIsItsOwnExport)
{
    // A false answer does not say that the export would differ, only that Exportar must decide:
    // "10.50" is refused although it is a plain decimal. The maximum counts, so "ABCD" is refused
    // at 3, but the minimum does not: a null text passes with a minimum of 1.
    const struct {
        const char *attr;
        QString value;
        bool normal;
    } cases[] = {
        {"tipo:c;tam:1,10", QStringLiteral("AGUA 12"), true},  {"tipo:c;tam:1,10", QString(), true},
        {"tipo:c;tam:1,10", QStringLiteral("Agua"), false},    {"tipo:c;tam:1,10", QStringLiteral("ÁGUA"), false},
        {"tipo:c;tam:1,3", QStringLiteral("ABCD"), false},     {"tipo:c;tam:1,10", QStringLiteral("A-B"), false},
        {"tipo:n;tam:1,8", QStringLiteral("00123"), true},     {"tipo:n;tam:1,8", QStringLiteral("1.5"), false},
        {"tipo:d;tam:4,13", QStringLiteral("10.50"), false},
    };
    for (const auto &c : cases) {
        const TValidacao v(QString::fromLatin1(c.attr));
        EXPECT_EQ(v.JaNormal(c.value), c.normal) << c.attr << " " << c.value.toStdString();
        if (c.normal) {
            // Being its own export still leaves the quotes to add for text; a number goes out
            // bare.
            const QString proprio = v.Tipo() == TTipoValidacao::tvCaracter ? u'"' + c.value + u'"' : c.value;
            EXPECT_EQ(v.Exportar(c.value), proprio) << c.attr << " " << c.value.toStdString();
        }
    }
}

// A kept line holds its bytes and no spare room, and the export reports the
// columns the check refuses.
TEST(TLinha, KeepsItsBytesAtTheirSizeWithTheFindingsOfItsExport)
{
    const LineLayout layout("BAS", "XX", "999", BaseFields::TipoDoc,
                            {{"Nome", "tipo:c;tam:1,3", src::notSet()}, {"Valor", "tipo:n;tam:2,2", src::notSet()}},
                            nullptr);
    ValoresLinha valores(layout, "999", "", "");
    valores.setValue(layout.indexOf("Nome"), QStringLiteral("Ações €"));
    valores.setValue(layout.indexOf("Valor"), QStringLiteral("7"));
    QList<std::pair<int, QString>> achados;
    const TLinha linha(layout, valores.exportar(achados));
    EXPECT_EQ(linha.texto(), QByteArray("\"999\",\"ACO\",7"));
    ASSERT_EQ(achados.size(), 2);
    // Findings carry the column counted from 1: Nome is at position 1 in the layout and is
    // reported as 2. Neither finding keeps its value out of the line: Nome is cut to "ACO" and the
    // short "7" is written as it stands.
    EXPECT_EQ(achados[0].first, 2);
    EXPECT_TRUE(achados[0].second.startsWith(QStringLiteral("Aviso - "))) << achados[0].second.toStdString();
    EXPECT_EQ(achados[1].first, 3);
    EXPECT_TRUE(achados[1].second.startsWith(QStringLiteral("Erro - "))) << achados[1].second.toStdString();

    valores.setValue(layout.indexOf("Nome"), QStringLiteral("Pé"));
    valores.setValue(layout.indexOf("Valor"), QStringLiteral("12"));
    // This must be the very next export after the one held by linha, because the check that
    // follows compares addresses, not text. A line exported in between would take the place right
    // behind linha.
    const QByteArray texto = valores.exportar();
    EXPECT_EQ(texto, QByteArray("\"999\",\"PE\",12"));
    // No spare room: the next line starts right after this one's closing zero.
    EXPECT_EQ(texto.constData(), linha.texto().constData() + linha.texto().size() + 1);
    EXPECT_EQ(texto.constData()[texto.size()], '\0');
}

// Lines share the memory they are kept in, yet each is a value of its own:
// a change to one leaves the others as they were, and they outlive what
// built them.
TEST(TLinha, KeptLinesShareMemoryYetStayApart)
{
    const LineLayout layout("BAS", "XX", "999", BaseFields::TipoDoc, {{"Nome", "tipo:c;tam:1,40", src::notSet()}},
                            nullptr);
    std::vector<QByteArray> linhas;
    {
        ValoresLinha valores(layout, "999", "", "");
        for (int i = 0; i < 5000; ++i) {
            valores.setValue(layout.indexOf("Nome"), QStringLiteral("Linha %1").arg(i));
            linhas.push_back(valores.exportar());
        }
    }
    // The copy may share its bytes with linhas[10] until it is changed, so both changes to it must
    // go to memory of its own. Appending to linhas[11] is the harder case: writing in place would
    // run over the start of a neighbouring line.
    QByteArray mudada = linhas[10];
    mudada += ",X";
    mudada[1] = '8';
    linhas[11].append("!");
    for (int i = 0; i < 5000; ++i) {
        const QByteArray esperada = QByteArray("\"999\",\"LINHA ") + QByteArray::number(i) + (i == 11 ? "\"!" : "\"");
        ASSERT_EQ(linhas[i], esperada) << i;
        ASSERT_EQ(linhas[i].constData()[linhas[i].size()], '\0') << i;
    }
    EXPECT_EQ(mudada, QByteArray("\"899\",\"LINHA 10\",X"));
}

// The direct export takes only values it can write as they are (letters
// upper-cased); what it writes is byte for byte what ExportarEValidar gives,
// and such a value has no finding. Anything else it leaves alone.
TEST(TValidacao, DirectExportAgreesWithTheFullExportOrDeclines)
{
    // Trailing blanks are ignored before the length is checked: "e   " fits a maximum of 1, and
    // four blanks pass with a minimum of 0 but not of 1. Leading blanks, tabs, accents and
    // characters the export would drop are declined. A decimal needs a point and two decimals, so
    // "10", "10.505" and "10,50" are declined, as is a null one, which the full export writes as
    // zeros. A length out of range is declined too, since it would need a finding: "1234.00" has 7
    // characters where 6 are allowed.
    const struct {
        const char *attr;
        QString value;
        bool direto;
    } cases[] = {
        {"tipo:c;tam:1,20", QStringLiteral("Agua 12 l'x:y"), true}, {"tipo:c;tam:0,20", QString(), true},
        {"tipo:c;tam:1,20", QString(), false},                      {"tipo:c;tam:1,3", QStringLiteral("abcd"), false},
        {"tipo:c;tam:1,20", QStringLiteral("Água"), false},         {"tipo:c;tam:1,20", QStringLiteral("A-B"), false},
        {"tipo:c;tam:1,20", QStringLiteral(" AB"), false},          {"tipo:c;tam:1,20", QStringLiteral("AB\t"), false},
        {"tipo:c;tam:1,20", QStringLiteral("A.B/C"), false},        {"tipo:c;tam:1,20", QStringLiteral("A\"B"), false},
        {"tipo:n;tam:1,8", QStringLiteral("00123"), true},          {"tipo:n;tam:6,6", QStringLiteral("123"), false},
        {"tipo:n;tam:1,8", QStringLiteral("1.5"), false},           {"tipo:n;tam:1,8", QStringLiteral(" 15"), false},
        {"tipo:d;tam:4,16", QStringLiteral("10.50"), true},         {"tipo:d;tam:4,16", QStringLiteral("-0.05"), true},
        {"tipo:d;tam:4,16", QStringLiteral("10,50"), false},        {"tipo:d;tam:4,16", QStringLiteral("10.505"), false},
        {"tipo:d;tam:4,16", QStringLiteral("10"), false},           {"tipo:d;tam:4,16", QString(), false},
        {"tipo:d;tam:4,6", QStringLiteral("1234.00"), false},       {"tipo:d;tam:4,16", QStringLiteral("1.0-"), false},
        {"tipo:d;tam:4,16", QStringLiteral("1.2.3"), false},        {"tipo:d;tam:4,16", QStringLiteral(" 1.25"), false},
        // A CHAR column's padding.
        {"tipo:c;tam:1,1", QStringLiteral("e   "), true},          {"tipo:c;tam:0,1", QStringLiteral("    "), true},
        {"tipo:c;tam:1,1", QStringLiteral("    "), false},         {"tipo:c;tam:1,20", QStringLiteral("A B  "), true},
        {"tipo:c;tam:1,2", QStringLiteral("ABC "), false},         {"tipo:c;tam:1,20", QStringLiteral("AB \t"), false},
        {"tipo:c;tam:1,20", QStringLiteral(" AB "), false},        {"tipo:c;tam:1,20", QStringLiteral("Á  "), false},
        {"tipo:n;tam:1,8", QStringLiteral("12  "), true},          {"tipo:n;tam:0,8", QStringLiteral("  "), true},
        {"tipo:n;tam:3,8", QStringLiteral("12  "), false},         {"tipo:d;tam:4,16", QStringLiteral("10.50 "), true},
        {"tipo:d;tam:4,16", QStringLiteral("  "), false},
    };
    for (const auto &c : cases) {
        const TValidacao v(QString::fromLatin1(c.attr));
        // The text already there shows that the export appends to its target, and that a refusal
        // leaves no half-written value behind it.
        QByteArray destino("x,");
        const bool direto = v.ExportarDireto(c.value, destino);
        EXPECT_EQ(direto, c.direto) << c.attr << " " << c.value.toStdString();
        QString mensagem;
        const QByteArray completo = v.ExportarEValidar(c.value, QStringLiteral("Campo"), mensagem).toUtf8();
        if (direto) {
            EXPECT_EQ(destino, "x," + completo) << c.attr << " " << c.value.toStdString();
            EXPECT_TRUE(mensagem.isEmpty()) << c.attr << " " << c.value.toStdString();
        } else {
            EXPECT_EQ(destino, QByteArray("x,")) << c.attr << " " << c.value.toStdString();
        }
    }
}

// A key is its fields in the order asked, upper-cased, joined by ","; a
// position past the line's fields counts as an empty field.
TEST(TLinha, KeyOfFieldsInAnyOrder)
{
    const LineLayout layout("BAS", "XX", "999", BaseFields::TipoDoc,
                            {{"A", "tipo:c;tam:0,9", src::notSet()}, {"B", "tipo:n;tam:0,9", src::notSet()},
                             {"C", "tipo:c;tam:0,9", src::notSet()}},
                            nullptr);
    const TLinha linha(layout, QByteArray("\"999\",\"ab\",12,\"\""));
    // Positions past the last field still get their separator, so {5, 7} gives "," while {7} alone
    // gives nothing. A position may be repeated, and -1 gives the first field, as 0 does.
    const struct {
        QList<int> posicoes;
        QByteArray chave;
    } cases[] = {
        {{}, ""},
        {{0}, "\"999\""},
        {{1, 2}, "\"AB\",12"},
        {{0, 3}, "\"999\",\"\""},
        {{2, 1}, "12,\"AB\""},
        {{1, 7}, "\"AB\","},
        {{3}, "\"\""},
        {{1, 1}, "\"AB\",\"AB\""},
        {{0, 1, 2, 3}, "\"999\",\"AB\",12,\"\""},
        {{7}, ""},
        {{5, 7}, ","},
        {{-1, 0}, "\"999\",\"999\""},
    };
    // One buffer is reused through the cases, starting longer than any expected key and in lower
    // case, so anything left over from an earlier key would show.
    QByteArray usada("uma chave anterior, mais longa que as dos casos e com letras minusculas");
    for (const auto &c : cases) {
        EXPECT_EQ(linha.key(c.posicoes), c.chave) << c.chave.toStdString();
        linha.key(c.posicoes, usada);
        EXPECT_EQ(usada, c.chave) << c.chave.toStdString();
    }
    // A line of one field, and one whose last field is empty.
    EXPECT_EQ(TLinha(layout, QByteArray("ab")).key({0, 0, 2}), QByteArray("AB,AB,"));
    // Fields are counted in the bytes, not in the layout: "a," has an empty field at 1 and none at
    // 2, and both count as empty.
    EXPECT_EQ(TLinha(layout, QByteArray("a,")).key({1, 2}), QByteArray(","));
    EXPECT_EQ(TLinha(layout, QByteArray()).key({0}), QByteArray());
}
