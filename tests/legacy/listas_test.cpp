// The error list's filters.
#include "listas.h"

#include <gtest/gtest.h>

using namespace legacy;

TEST(FiltrarErros, ByTypeAndFileWithLongKeys)
{
    // A title long enough that code + " - " + title passes the key's width.
    const QString longo = "612 - " + QString(70, QLatin1Char('L'));
    const QString cortado = longo.left(kLarguraTipoErro);
    const QList<ItemErro> erros = {
        {1, "ERRO", "101 - GESTORES", "CPF", "", "", "", ""},
        {2, "ADVERTENCIA", "101 - GESTORES", "NOME", "", "", "", ""},
        {3, "ERRO", cortado, "VALOR", "", "", "", ""},
    };
    struct Case {
        int tipo;
        QString arquivo;
        QList<int> seqs;
    };
    const Case cases[] = {
        {2, "TODOS", {1, 2, 3}}, {0, "TODOS", {1, 3}}, {1, "TODOS", {2}}, {3, "", {1, 2, 3}},
        {1, "101 - GESTORES", {2}}, {0, "101 - GESTORES", {1}},
        // The combo may hold the whole key or the cut one: both find the rows.
        {2, longo, {3}}, {2, cortado, {3}},
    };
    for (const Case &c : cases) {
        QList<int> seqs;
        for (const ItemErro &e : filtrarErros(erros, c.tipo, c.arquivo))
            seqs << e.seq;
        EXPECT_EQ(seqs, c.seqs) << c.tipo << " " << c.arquivo.toStdString();
    }
}
