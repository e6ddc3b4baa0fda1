// A whole legacy run over the demo year, as the window starts it for the
// prefeitura's consolidated data: the budget ("00") and January. Every file
// the run writes is compared byte for byte with the files kept under
// expected/<month>/, and no other file may appear.
//
// To write the expected files again after a deliberate change, run this test
// with KALDE_REGENERAR_ESPERADOS=1 and read the differences before committing.
#include "escritor_fixture.h"
#include "preparacao_geracao.h"

#include <QDirIterator>

using namespace legacy;

namespace {

/// A gate of the run and the months it is ticked in (as the month's choice
/// ticks them: the budget the budget's groups, a month the others). A group
/// joins the comparison as one more row.
struct GrupoCorrida {
    const char *gate;
    bool noOrcamento;
    bool noMes;
};

const QList<GrupoCorrida> &gruposComparados()
{
    static const QList<GrupoCorrida> grupos = {
        {"CheckBAS", true, true},
        {"CheckORC", true, false},
        {"CheckBAL", false, true},
        {"CheckLCO", false, true},
        {"CheckCTR", false, true},
    };
    return grupos;
}

QString pastaEsperada(const QString &mes) { return QStringLiteral(KALDE_ESPERADOS_DIR "/") + mes; }

QStringList arquivosDe(const QString &pasta)
{
    QStringList out = QDir(pasta).entryList(QDir::Files, QDir::Name);
    return out;
}

} // namespace

class CorridaLegadaTest : public EscritorLegadoTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(CorridaLegadaTest, FilesOfTheDemoYearAsExpected)
{
    const QString mes = QString::fromLatin1(GetParam());
    const bool orcamento = mes == QLatin1String("00");
    EscolhasLegadas escolhas;
    escolhas.exercicio = "2023";
    escolhas.mesTexto = orcamento ? QStringLiteral("00 - Gerar Orçamento") : QStringLiteral("01 - Janeiro");
    escolhas.responsavel = 0;
    escolhas.responsavelTexto = "PR - Prefeitura";
    escolhas.tipoEnvio = 0;
    escolhas.tipoEnvioTexto = "X - Padrão";
    escolhas.tipoBalancete = 0;
    escolhas.consolidar = true;
    escolhas.pasta = out.path();
    escolhas.municipio = "187";
    escolhas.empresa = "1";
    ASSERT_FALSE(VerificarCampos(escolhas, valores).has_value());
    {
        QSqlDatabase c = db.open(QStringLiteral("corrida_entidades"));
        QList<ItemEntidade> entidades;
        ASSERT_FALSE(montarEntidades(c, escolhas, valores, entidades).has_value());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("corrida_entidades"));

    QMap<QString, bool> gates;
    for (const GrupoCorrida &g : gruposComparados())
        gates[QLatin1String(g.gate)] = orcamento ? g.noOrcamento : g.noMes;
    auto run = rodar(escritoresDaGeracao(gates));
    ASSERT_EQ(run->resultado(), FimGeracao::ComSucesso) << run->mensagemFinal().toStdString();

    const QString esperada = pastaEsperada(mes);
    const QStringList escritos = arquivosDe(out.path());
    if (qEnvironmentVariableIsSet("KALDE_REGENERAR_ESPERADOS")) {
        QDir(esperada).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(esperada));
        for (const QString &nome : escritos)
            ASSERT_TRUE(QFile::copy(QDir(out.path()).filePath(nome), QDir(esperada).filePath(nome))) << nome.toStdString();
        GTEST_SKIP() << "expected files written to " << esperada.toStdString();
    }
    EXPECT_EQ(escritos, arquivosDe(esperada));
    for (const QString &nome : escritos) {
        QFile f(QDir(esperada).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        EXPECT_EQ(ler(nome), f.readAll()) << nome.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Meses, CorridaLegadaTest, ::testing::Values("00", "01"),
                         [](const ::testing::TestParamInfo<const char *> &i) {
                             return std::string("Mes") + i.param;
                         });
