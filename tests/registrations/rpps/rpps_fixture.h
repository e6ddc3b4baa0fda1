#pragma once

#include "janela_cadastro.h"

#include "data_modules.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

/// A pension-regime screen over a fresh year database, driven like a user.
class RppsTela : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void abre(const registrations::CadastroDef &def);
    void clica(const char *botao);
    static void teclas(class QLineEdit *edit, const QString &texto);
    void digita(const QString &field, const QString &texto);
    void data(const QString &field, const QString &ddmmaaaa);
    void escolhe(const QString &field, const QVariant &valor);
    /// Moves to the row whose fields hold these values.
    void vaiPara(const QStringList &fields, const QVariantList &values);
    QVariant scalar(const QString &sql);
    QStringList textos();
    bool emEdicao();

    TestYearDb db;
    CapturedMessages captured;
    std::unique_ptr<shell::Tdm> dm;
    std::unique_ptr<registrations::JanelaCadastro> w;
};
