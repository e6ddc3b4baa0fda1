// A whole legacy run of the revenue-document group over the demo month:
// files, cover-letter rows and the archive.
#include "geracao_legada.h"
#include "writers/grupos.h"
#include "test_year_db.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace legacy;

// Without the revenue balance BR 301 in the same run there is no declared
// total to agree with: the receipts' file says so and the run ends with
// errors, the archive still written.
TEST(CorridaLegadaDcr, WritesTheMonthsFilesAndZipsThemWithoutTheBalancesTotal)
{
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    QTemporaryDir out;
    shell::YearDatabase base;
    base.path = db.databasePath();
    base.user = "QTRVORN8";
    ValoresExecucao valores;
    valores.exercicio = "2023";
    valores.mudarMes("01 - Janeiro");
    valores.responsavel = "PR";
    valores.tipoEnvio = "X";
    valores.entidades = {1, 2, 3, 4};
    valores.CodMunicipio = "057";
    valores.pasta = out.path();

    const QList<Escritor> escritores = escritoresDCR();
    QSet<QString> caixas;
    for (const Escritor &e : escritores)
        caixas << nomeCaixaArquivo(e.arquivo, e.codigo);
    FechamentoGeracao f;
    f.zipar = true;
    f.mesTexto = "01 - Janeiro";
    f.responsavelTexto = "PR - Prefeitura";
    GeracaoLegada run(base, valores, escritores, caixas);
    run.setFechamento(f);
    bool fim = false;
    QObject::connect(&run, &GeracaoLegada::terminou, qApp, [&fim] { fim = true; });
    run.start();
    for (int i = 0; i < 800 && !fim; ++i)
        QTest::qWait(25);
    ASSERT_TRUE(fim);
    run.wait();

    EXPECT_EQ(run.resultado(), FimGeracao::ComErros) << run.mensagemFinal().toStdString();
    QStringList arquivos;
    for (const ItemLista &a : run.listas().arquivos)
        arquivos << a.nome + QLatin1Char('/') + QString::number(a.status) + QLatin1Char('/') + QString::number(a.linhas);
    // A file with errors counts one line in the list.
    EXPECT_EQ(arquivos, (QStringList{"TR202301.DCR/0/1", "AT202301.DCR/1/6", "TX202301.DCR/1/6", "AX202301.DCR/1/1"}));
    ASSERT_EQ(run.listas().erros.size(), 1);
    EXPECT_EQ(run.listas().erros[0].seq, 12);
    EXPECT_EQ(run.listas().erros[0].corrigir,
              QString::fromUtf8("VALOR REG. 401: \"265.027,12\" - VALOR REG. 301: \"0,00\" = Diferença: \"-265.027,12\""));
    QStringList oficio;
    for (const ItemOficio &o : run.listas().oficio)
        oficio << o.arquivo + QLatin1Char('/') + QString::number(o.valor, 'f', 2);
    EXPECT_EQ(oficio, (QStringList{"TR202301.DCR/265027.12", "AT202301.DCR/0.00", "TX202301.DCR/0.00", "AX202301.DCR/0.00"}));
    EXPECT_TRUE(run.zipou());
    EXPECT_FALSE(run.nomeArquivo().isEmpty());
}
