#pragma once

#include "arquivo.h"
#include "registry.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

/// A finding of a record run: its column and message.
struct Finding {
    int coluna;
    QString descricao;
};

/// Runs record types of the registry on a copy of the year database of its
/// own, keeping the statuses and findings of the last run.
class RecordTestFixture : public ::testing::Test {
protected:
    explicit RecordTestFixture(const char *connection) : con(db.open(connection), connection) {}

    void SetUp() override { ASSERT_TRUE(db.isValid()); }

    /// March 2023 of municipality 187 for the given entities: the month the
    /// layout fixtures are written for.
    void marcoDe2023(const char *entidades)
    {
        params.muniCod = "187";
        params.exercOrc = "202300";
        params.entidades = entidades;
        params.dataIni = "01.03.2023";
        params.dataFim = "31.03.2023";
    }

    /// Generates the record type of that class with `params`.
    std::unique_ptr<engine::TArquivo> run(const char *className)
    {
        const engine::RecordType *type = engine::recordTypeByClass(QLatin1String(className));
        EXPECT_NE(type, nullptr) << className;
        statuses.clear();
        findings.clear();
        // As a run does: the queries follow the columns this database has.
        params.colunas = shell::ColunasOpcionais::ler(con.db());
        auto a = std::make_unique<engine::TArquivo>(*type, params);
        a->setFuncProgress([this](const QString &, const QString &, const QString &, const QString &s) { statuses << s; });
        a->setFuncError([this](const QString &, const QString &, int c, const QString &d, const QString &) {
            findings.push_back({c, d});
        });
        a->Gerar(con.db());
        return a;
    }
    /// The messages of the last run's findings.
    QStringList descriptions() const
    {
        QStringList out;
        for (const Finding &f : findings)
            out << f.descricao;
        return out;
    }
    /// The file as written, as text so that a difference reads plainly.
    std::string written(engine::TArquivo &a)
    {
        EXPECT_TRUE(a.Exportar(out.path()));
        return readFile(out.path() + "/" + a.GetFileName()).toStdString();
    }
    /// One field of every line, in file order.
    static std::vector<std::string> campos(const engine::TArquivo &a, const char *campo)
    {
        std::vector<std::string> out;
        for (const engine::TLinha &l : a.Linhas())
            out.push_back(l.campo(QLatin1String(campo)).toStdString());
        return out;
    }
    /// The lines in file order.
    static std::vector<std::string> lines(const engine::TArquivo &a)
    {
        std::vector<std::string> v;
        for (const engine::TLinha &l : a.Linhas())
            v.push_back(l.texto().toStdString());
        return v;
    }

    TestYearDb db;
    TestConnection con;
    engine::RunParams params;
    QStringList statuses;
    std::vector<Finding> findings;
    QTemporaryDir out;
};
