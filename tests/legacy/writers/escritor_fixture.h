#pragma once
// Runs legacy writers over a fresh copy of the demo year database and reads
// back the files, lists and error rows they leave.
#include "geracao_legada.h"
#include "test_year_db.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class EscritorLegadoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        base.path = db.databasePath();
        base.user = "QTRVORN8";
        valores.exercicio = "2023";
        valores.mudarMes("01 - Janeiro");
        valores.responsavel = "PR";
        valores.tipoEnvio = "M";
        valores.CodMunicipio = "057";
        valores.entidades = {1};
        valores.pasta = out.path();
    }

    /// The check-box key of a writer: "chgebas101".
    static QString caixa(const legacy::Escritor &e)
    {
        return "ch" + QString(e.arquivo).remove('.').toLower() + e.codigo;
    }

    std::unique_ptr<legacy::GeracaoLegada> rodar(const QList<legacy::Escritor> &escritores)
    {
        QSet<QString> caixas;
        for (const legacy::Escritor &e : escritores)
            caixas << caixa(e);
        auto run = std::make_unique<legacy::GeracaoLegada>(base, valores, escritores, caixas);
        bool fim = false;
        QObject::connect(run.get(), &legacy::GeracaoLegada::terminou, qApp, [&fim] { fim = true; });
        run->start();
        for (int i = 0; i < 800 && !fim; ++i)
            QTest::qWait(25);
        EXPECT_TRUE(fim);
        run->wait();
        return run;
    }

    /// One writer of a gate's list, by its code.
    static legacy::Escritor escritor(const QList<legacy::Escritor> &lista, const QString &codigo)
    {
        for (const legacy::Escritor &e : lista)
            if (e.codigo == codigo)
                return e;
        ADD_FAILURE() << "no writer " << codigo.toStdString();
        return {};
    }

    QByteArray ler(const QString &nome)
    {
        QFile f(QDir(out.path()).filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    TestYearDb db;
    QTemporaryDir out;
    shell::YearDatabase base;
    legacy::ValoresExecucao valores;
};
