#pragma once
// Runs legacy writers over a fresh copy of the demo year database and reads
// back the files, lists and error rows they leave: either a whole run on its
// thread (rodar) or one writer at a time (executar) on a frame of the test's
// own (totals shared between the test's writers); or a whole run as the
// window starts it (rodarComoJanela), with the archive and the lists.
#include "dm_gerar_arquivos.h"
#include "geracao_legada.h"
#include "preparacao_geracao.h"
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

    /// The window's choices for the prefeitura's consolidated data of 2023
    /// (municipality 187, entity 1, output folder `out`).
    legacy::EscolhasLegadas escolhasDemo(const QString &mesTexto, const QString &tipoEnvioTexto) const
    {
        legacy::EscolhasLegadas e;
        e.exercicio = "2023";
        e.mesTexto = mesTexto;
        e.responsavel = 0;
        e.responsavelTexto = "PR - Prefeitura";
        e.tipoEnvio = 0;
        e.tipoEnvioTexto = tipoEnvioTexto;
        e.tipoBalancete = 0;
        e.consolidar = true;
        e.pasta = out.path();
        e.municipio = "187";
        e.empresa = "1";
        return e;
    }

    /// A whole run as the window starts it from these choices: its checks,
    /// its revenue unit and entity list, the writers of the ticked gates with
    /// every file box ticked, the archive asked for and the lists saved in
    /// `programa`. `valores` is left as the run took it.
    std::unique_ptr<legacy::GeracaoLegada> rodarComoJanela(legacy::EscolhasLegadas e, const QStringList &gates)
    {
        const QString mesTexto = e.mesTexto;
        valores = {};
        if (const auto falha = legacy::VerificarCampos(e, valores)) {
            ADD_FAILURE() << falha->mensagem.toStdString();
            return nullptr;
        }
        legacy::FechamentoGeracao f;
        {
            QSqlDatabase c = db.open(QStringLiteral("janela"));
            legacy::lerUnidadeReceita(c, valores);
            if (const auto falha = legacy::montarEntidades(c, e, valores, f.entidades)) {
                ADD_FAILURE() << falha->mensagem.toStdString();
                return nullptr;
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("janela"));
        QMap<QString, bool> marcados;
        for (const QString &g : gates)
            marcados[g] = true;
        const QList<legacy::Escritor> escritores = legacy::escritoresDaGeracao(marcados);
        QSet<QString> caixas;
        for (const legacy::Escritor &w : escritores) {
            caixas << caixa(w);
            f.listaEtiquetas += " | " + QString(w.arquivo).remove('.') + w.codigo;
        }
        f.mesTexto = mesTexto;
        f.responsavelTexto = e.responsavelTexto;
        f.zipar = true;
        f.pastaListas = programa.path();
        auto run = std::make_unique<legacy::GeracaoLegada>(base, valores, escritores, caixas);
        run->setFechamento(f);
        bool fim = false;
        QObject::connect(run.get(), &legacy::GeracaoLegada::terminou, qApp, [&fim] { fim = true; });
        run->start();
        for (int i = 0; i < 2400 && !fim; ++i) // up to 60 s: every group of the month
            QTest::qWait(25);
        EXPECT_TRUE(fim);
        run->wait();
        return run;
    }

    /// The files the run finished written (states 0 and 1), in list order.
    static QStringList escritos(const legacy::GeracaoLegada &run)
    {
        QStringList out;
        for (const legacy::ItemLista &a : run.listas().arquivos)
            if (a.status == 0 || a.status == 1)
                out << a.nome;
        return out;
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

    /// A per diem of the câmara's item 51 in May 2023: commitment 90701 of
    /// 2,000.00 (number 777, 3 May), liquidated 1,000.00 on 10 May and paid
    /// on 12 May by order 77 in two sequences of 600.00 and 400.00, each a
    /// payment row of the same sub-commitment with its own order row.
    void diariaPagaEmDuasSequencias()
    {
        db.exec({
            "INSERT INTO DESPES (PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, CODIF, DB, DATAE, NEMPG, TPEM, PRODU, VADEM,"
            " SATUA, CATEC, ELEMENTO, TCMCE_TIPOFOLHA, SUBEM, FONRO) VALUES (90701, 90701, 51, 80501, 51, 80501, -1,"
            " DATE '2023-05-03', 777, 'OR', 'Diárias da Presidente da Câmara', 2000.00, 0, '3.3.90.14.00', '14', '00', 0,"
            " '1500000000')",
            "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA)"
            " VALUES (90701, 90701, 1, DATE '2023-05-10', 1000.00, '00')",
            "INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, VADEM, VAPAG)"
            " VALUES (90701, 90701, 90701, 90701, 1, 1, DATE '2023-05-10', DATE '2023-05-12', 600.00, 600.00)",
            "INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, VADEM, VAPAG)"
            " VALUES (90702, 90701, 90701, 90701, 1, 1, DATE '2023-05-10', DATE '2023-05-12', 400.00, 400.00)",
            "INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, DATAE, DTPAG, VALOR)"
            " VALUES (90701, 77, 1, DATE '2023-05-12', DATE '2023-05-12', 600.00)",
            "INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, DATAE, DTPAG, VALOR)"
            " VALUES (90702, 77, 2, DATE '2023-05-12', DATE '2023-05-12', 400.00)",
            "INSERT INTO EMPORD (FK_DESPES, FK_ORDPAG) VALUES (90701, 90701)",
            "INSERT INTO EMPORD (FK_DESPES, FK_ORDPAG) VALUES (90701, 90702)",
            "INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (90701, 90701, 90701, 1, 77)",
            "INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (90702, 90702, 90701, 1, 77)",
            "INSERT INTO TCMCE_DIARIA (PKEMP, NUMSUB, CPF, PORTARIA, DT_PORTARIA, MOTIVO, CIDADE, UF, DT_SAIDA, DT_CHEGADA,"
            " QTD, VLR_UNI, VLR_TOTAL, DT_EMISSAO, NOME) VALUES (90701, 1, '38910427361', '090/2023', DATE '2023-05-02',"
            " 'Reunião na Assembleia Legislativa sobre o orçamento', 'Fortaleza', 'CE', DATE '2023-05-08',"
            " DATE '2023-05-09', 2.5, 400.00, 1000.00, DATE '2023-05-02', 'Maria do Socorro Alencar Feitosa')",
        });
        valores.mudarMes("05 - Maio");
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
    QTemporaryDir programa; ///< the program's folder of the lists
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
