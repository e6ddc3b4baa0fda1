#pragma once

// Runs legacy writers, one at a time, over a fresh copy of the demo year
// database and reads back the files they wrote.
#include "dm_gerar_arquivos.h"
#include "test_year_db.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class EscritoresLegadosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        conexao = db.open(QStringLiteral("escritores"));
        valores.exercicio = "2023";
        valores.mudarMes("01 - Janeiro");
        valores.responsavel = "PR";
        valores.tipoEnvio = "M";
        valores.entidades = {1, 2, 3, 4};
        valores.CodMunicipio = "057";
        valores.pasta = out.path();
    }

    /// A frame of its own for the writers of one test (totals shared).
    legacy::TDM_GerarArquivos &frame()
    {
        if (!m_dm) {
            m_dm = std::make_unique<legacy::TDM_GerarArquivos>(conexao, valores);
            m_dm->setVerificaSeFaz([](const QString &, const QString &) { return true; });
        }
        return *m_dm;
    }

    void rodar(const legacy::Escritor &e) { EXPECT_TRUE(frame().executar(e)); }

    /// The file's lines (Windows-1252 read as Latin-1; CR LF split off).
    QStringList linhas(const QString &nome)
    {
        QFile f(QDir(out.path()).filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing>")};
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }

    const legacy::ListasGeracao &listas() { return frame().listas(); }

    TestYearDb db;
    QSqlDatabase conexao;
    QTemporaryDir out;
    legacy::ValoresExecucao valores;

private:
    std::unique_ptr<legacy::TDM_GerarArquivos> m_dm;
};
