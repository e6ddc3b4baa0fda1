// A whole legacy run of the expense-document group over the demo month:
// files, cover-letter rows and the archive.
#include "geracao_legada.h"
#include "writers/grupos.h"
#include "test_year_db.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace legacy;

// Builds a run from a database, the window's choices and the group's writers, starts it and waits
// for its end signal while events are processed. The closing choices are handed over before
// start(), and the lists are read only after wait(). The written files and the letter's rows are
// then compared in order, so a writer that moves within the group fails the test too.
TEST(CorridaLegadaDcd, WritesTheMonthsFilesAndZipsThem)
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

    const QList<Escritor> escritores = escritoresDCD();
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
    // With qApp as context the lambda runs in the application's thread, so the flag is set and
    // read in one thread and needs no lock.
    QObject::connect(&run, &GeracaoLegada::terminou, qApp, [&fim] { fim = true; });
    run.start();
    // qWait processes events, which a plain sleep would not, so a queued signal can arrive. The
    // limit is 800 x 25 ms, about 20 seconds.
    for (int i = 0; i < 800 && !fim; ++i)
        QTest::qWait(25);
    ASSERT_TRUE(fim);
    run.wait();

    EXPECT_EQ(run.resultado(), FimGeracao::ComSucesso) << run.mensagemFinal().toStdString();
    QStringList gravados;
    for (const ItemLista &a : run.listas().arquivos)
        if (a.status == int(EstadoArquivo::Gravado))
            gravados << a.nome;
    EXPECT_EQ(gravados, (QStringList{"NE202301.DCD", "NF202301.DCD", "IF202301.DCD", "NP202301.DCD", "CP202301.DCD", "AE202301.DCD",
                                     "EF202301.DCD", "DP202301.DCD", "EL202301.DCD", "EG202301.DCD", "LQ202301.DCD", "PF202301.DCD",
                                     "XD202301.DCD", "XE202301.DCD"}));
    QStringList oficio;
    for (const ItemOficio &o : run.listas().oficio)
        oficio << o.arquivo + QLatin1Char('/') + QString::number(o.ordem);
    // Fourteen files give fifteen rows: LQ has two, numbered 2 and 3, and the others have one,
    // numbered 1.
    EXPECT_EQ(oficio, (QStringList{"NE202301.DCD/1", "NF202301.DCD/1", "IF202301.DCD/1", "NP202301.DCD/1", "CP202301.DCD/1", "AE202301.DCD/1",
                                   "EF202301.DCD/1", "DP202301.DCD/1", "EL202301.DCD/1", "EG202301.DCD/1", "LQ202301.DCD/2", "LQ202301.DCD/3", "PF202301.DCD/1",
                                   "XD202301.DCD/1", "XE202301.DCD/1"}));
    EXPECT_TRUE(run.zipou());
    EXPECT_FALSE(run.nomeArquivo().isEmpty());
}
