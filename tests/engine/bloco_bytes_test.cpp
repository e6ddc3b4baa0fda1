#include "bloco_bytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

// Strings small and larger than any block come back whole, each ending in a
// zero, and stay so after the keeper is gone.
TEST(BlocoBytes, KeepsEveryStringWholeWhateverItsSize)
{
    std::vector<QByteArray> guardadas;
    std::vector<QByteArray> esperadas;
    {
        BlocoBytes bloco;
        for (int i = 0; i < 3000; ++i) {
            const QByteArray s = i % 500 == 7 ? QByteArray(300 * 1024 + i, char('a' + i % 26)) : QByteArray::number(i).repeated(i % 40);
            esperadas.push_back(s);
            guardadas.push_back(bloco.guardar(s));
        }
        guardadas.push_back(bloco.guardar(QByteArrayView()));
        esperadas.push_back(QByteArray());
    }
    for (size_t i = 0; i < guardadas.size(); ++i) {
        ASSERT_EQ(guardadas[i], esperadas[i]) << i;
        ASSERT_EQ(guardadas[i].constData()[guardadas[i].size()], '\0') << i;
    }
}
