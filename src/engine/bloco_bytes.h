#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace engine {

/// Keeps many small byte strings that live about as long as each other (a
/// record's lines, its keys) one after the other in shared blocks: one
/// allocation for many of them instead of one each. Every string it gives is
/// an ordinary QByteArray ending in a zero; a change to one copies it, never
/// touching the block, and the strings outlive the BlocoBytes.
class BlocoBytes {
public:
    QByteArray guardar(QByteArrayView bytes);

private:
    QByteArray m_bloco;
    char *m_proximo = nullptr;
    qsizetype m_livre = 0;
    qsizetype m_tamanho = 2048; ///< of the next block; grows, so a few strings keep little
};

} // namespace engine
