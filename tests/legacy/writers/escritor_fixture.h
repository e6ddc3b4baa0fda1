#pragma once
// Runs legacy writers over a fresh copy of the demo year database and reads
// back the files, lists and error rows they leave: either a whole run on its
// thread (rodar) or one writer at a time (executar) on a frame of the test's
// own (totals shared between the test's writers).
#include "dm_gerar_arquivos.h"
#include "geracao_legada.h"
#include "test_year_db.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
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

    /// A whole run of these writers on the run's own thread and connection.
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

    /// One writer on the test's own frame (see frame()).
    void executar(const legacy::Escritor &e) { EXPECT_TRUE(frame().executar(e)); }

    /// A frame of the test's own for the writers run one at a time.
    legacy::TDM_GerarArquivos &frame()
    {
        if (!m_dm) {
            if (!conexao.isValid())
                conexao = db.open(QStringLiteral("escritores"));
            m_dm = std::make_unique<legacy::TDM_GerarArquivos>(conexao, valores);
            m_dm->setVerificaSeFaz([](const QString &, const QString &) { return true; });
        }
        return *m_dm;
    }

    const legacy::ListasGeracao &listas() { return frame().listas(); }

    /// One writer of a gate's list, by its code.
    static legacy::Escritor escritor(const QList<legacy::Escritor> &lista, const QString &codigo)
    {
        for (const legacy::Escritor &e : lista)
            if (e.codigo == codigo)
                return e;
        ADD_FAILURE() << "no writer " << codigo.toStdString();
        return {};
    }

    /// The file's bytes, "<missing>" when there is none.
    QByteArray ler(const QString &nome)
    {
        QFile f(QDir(out.path()).filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    /// The file's lines (Windows-1252 read as Latin-1; CR LF split off).
    QStringList linhas(const QString &nome)
    {
        const QByteArray bytes = ler(nome);
        if (bytes == "<missing>")
            return {QStringLiteral("<missing>")};
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }

    TestYearDb db;
    QTemporaryDir out;
    shell::YearDatabase base;
    QSqlDatabase conexao;
    legacy::ValoresExecucao valores;

private:
    std::unique_ptr<legacy::TDM_GerarArquivos> m_dm;
};

/// The same over the run of every demo entity (the documents' writers).
class EscritorTodasEntidadesTest : public EscritorLegadoTest {
protected:
    void SetUp() override
    {
        EscritorLegadoTest::SetUp();
        valores.entidades = {1, 2, 3, 4};
    }
};
