#pragma once

#include "tela_fixture.h"

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

/// A pension-regime screen over a fresh year database, driven like a user:
/// opened active, with lookups that never wait, and typed key by key.
class RppsTela : public TelaCadastro {
protected:
    void abre(const registrations::CadastroDef &def);
    static void teclas(class QLineEdit *edit, const QString &texto);
    void digita(const QString &field, const QString &texto);
    void data(const QString &field, const QString &ddmmaaaa);
};
