// What a writer counts or totals while it writes belongs to the run it
// writes for, not to its declaration: two runs may use the same
// declarations at once (the window's run and a test's, or two windows'), and
// each must write what it would write alone.
#include "escritor_fixture.h"
#include "writers/grupos.h"

#include <algorithm>

using namespace legacy;

namespace {

/// A frame of its own writing into `pasta`, every box ticked.
std::unique_ptr<TDM_GerarArquivos> quadro(QSqlDatabase db, ValoresExecucao v, const QString &pasta)
{
    v.pasta = pasta;
    auto dm = std::make_unique<TDM_GerarArquivos>(db, v);
    dm->setVerificaSeFaz([](const QString &, const QString &) { return true; });
    return dm;
}

/// The file's lines, one a line, as text that reads plainly in a failure.
std::string linhasDe(const QString &pasta, const QString &nome)
{
    QFile f(QDir(pasta).filePath(nome));
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return QString::fromLatin1(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString();
}

/// The cover-letter rows as "order value remark".
std::string oficio(const TDM_GerarArquivos &dm)
{
    QStringList out;
    for (const ItemOficio &o : dm.listas().oficio)
        out << QStringLiteral("%1 %2 %3").arg(o.ordem).arg(o.valor, 0, 'f', 2).arg(o.obs);
    return out.join('\n').toStdString();
}

} // namespace

TEST_F(EscritorLegadoTest, TwoRunsOfOneDeclarationShareNoCountsNorTotals)
{
    valores.tipoEnvio = "X";
    conexao = db.open(QStringLiteral("corridas"));
    // Numbered within the day (CA 701), numbered across the file (PE 502),
    // cover-letter totals of the file (BD 302).
    const QList<Escritor> escritores = {escritor(escritoresCRD(), "701"), escritor(escritoresLCO(), "502"),
                                        escritor(escritoresBAL(), "302")};
    for (const Escritor &e : escritores) {
        SCOPED_TRACE(e.codigo.toStdString());
        QTemporaryDir sozinha, primeira, segunda;
        auto so = quadro(conexao, valores, sozinha.path());
        ASSERT_TRUE(so->executar(e));
        const QString nome = so->listas().arquivos.value(0).nome;
        const std::string esperadas = linhasDe(sozinha.path(), nome);
        ASSERT_GE(std::count(esperadas.begin(), esperadas.end(), '\n'), 2) << "two lines are needed to show a count";

        // The second run writes its whole file while the first is between
        // its first and second rows.
        auto outra = quadro(conexao, valores, segunda.path());
        Escritor intercalado = e;
        bool feito = false;
        intercalado.checar = [&, antes = e.checar](TDM_GerarArquivos &dm, engine::RowReader &r) {
            if (antes)
                antes(dm, r);
            if (!feito) {
                feito = true;
                EXPECT_TRUE(outra->executar(e));
            }
        };
        auto uma = quadro(conexao, valores, primeira.path());
        ASSERT_TRUE(uma->executar(intercalado));
        EXPECT_TRUE(feito);
        EXPECT_EQ(linhasDe(primeira.path(), nome), esperadas);
        EXPECT_EQ(linhasDe(segunda.path(), nome), esperadas);
        EXPECT_EQ(oficio(*uma), oficio(*so));
        EXPECT_EQ(oficio(*outra), oficio(*so));
    }
}
