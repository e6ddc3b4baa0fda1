// A whole legacy run of the expense documents, the payroll and the pension
// regime over the demo month: the payroll sheets compared with the same
// run's liquidations, the files, the cover letter and the archive.
#include "geracao_legada.h"
#include "writers/grupos.h"
#include "test_year_db.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace legacy;

TEST(CorridaLegadaCpfRpp, ThePayrollAgreesWithTheRunsLiquidations)
{
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    // The health fund changes manager in April: its January liquidations
    // are counted once, under January's manager.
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
    valores.CodMunicipio = "187";
    valores.CodOrgaoTCE = "01";
    valores.CodUnidaTCE = "01";
    valores.pasta = out.path();

    const QList<Escritor> escritores = escritoresDCD() + escritoresCPF() + escritoresRPP();
    QSet<QString> caixas;
    for (const Escritor &e : escritores)
        caixas << QStringLiteral("ch") + e.arquivo.toLower().remove('.') + e.codigo;
    FechamentoGeracao f;
    f.zipar = true;
    f.mesTexto = "01 - Janeiro";
    f.responsavelTexto = "PR - Prefeitura";
    GeracaoLegada run(base, valores, escritores, caixas);
    run.setFechamento(f);
    bool fim = false;
    QObject::connect(&run, &GeracaoLegada::terminou, qApp, [&fim] { fim = true; });
    run.start();
    for (int i = 0; i < 1200 && !fim; ++i)
        QTest::qWait(25);
    ASSERT_TRUE(fim);
    run.wait();

    EXPECT_EQ(run.resultado(), FimGeracao::ComSucesso) << run.mensagemFinal().toStdString();
    for (const ItemErro &e : run.listas().erros)
        ADD_FAILURE() << e.tipo.toStdString() << ": " << e.id.toStdString() << " " << e.corrigir.toStdString();
    QStringList cpfRpp;
    for (const ItemLista &a : run.listas().arquivos)
        if (a.nome.endsWith(".CPF") || a.nome.endsWith(".RPP"))
            cpfRpp << a.nome.left(2) + QLatin1Char('/') + QString::number(a.status);
    EXPECT_EQ(cpfRpp, (QStringList{"AP/1", "DS/1", "RA/1", "IR/1", "ER/1", "CR/1", "SR/1", "FP/1", "AF/1", "CI/1", "MI/1",
                                   "IN/1", "CN/1", "ME/1", "LR/3", "AR/1", "PR/1", "BS/3", "PN/3"}));
    const auto folha = std::find_if(run.listas().oficio.begin(), run.listas().oficio.end(),
                                    [](const ItemOficio &o) { return o.arquivo == "FP202301.CPF"; });
    ASSERT_NE(folha, run.listas().oficio.end());
    EXPECT_NEAR(folha->valor, 838212.17, 1e-6);
    EXPECT_TRUE(run.zipou());
}
