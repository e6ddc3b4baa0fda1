#pragma once

#include "data_modules.h"
#include "janela_cadastro.h"
#include "janela_codigos.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QModelIndex>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

class QLineEdit;

/// A fresh year database with the data module open, as the registration
/// windows find it when the application starts.
class TelaBanco : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// One value read on a connection of its own, past the window's transaction.
    QVariant scalar(const QString &sql);
    QString ultimaMensagem();
    QStringList textos();
    /// Runs a record type of the new generator on the test database; its lines.
    QStringList gera(const char *className, const QString &entidades, const QString &ini, const QString &fim);

    TestYearDb db;
    CapturedMessages captured;
    std::unique_ptr<shell::Tdm> dm;
};

/// A registration form window, driven like a user.
class TelaCadastro : public TelaBanco {
protected:
    void TearDown() override;

    void abre(const registrations::CadastroDef &def);
    void clica(const char *botao);
    QLineEdit *edit(const QString &field);
    void digita(const QString &field, const QString &texto);
    void escolhe(const QString &field, const QVariant &valor);
    /// Moves to the row whose fields hold these values.
    void vaiPara(const QStringList &fields, const QVariantList &values);
    QVariant valor(const QString &field);
    bool emEdicao();

    std::unique_ptr<registrations::JanelaCadastro> w;
};

/// A registration form window with both data modules open, as the bodies
/// and managers (on `dmFD`) and the other screens (on `dm`) find them.
class TelaCadastroFD : public TelaCadastro {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<shell::TdmFD> dmFD;
};

/// A grid of court codes, driven like a user.
class TelaCodigos : public TelaBanco {
protected:
    void TearDown() override;

    void abre(const registrations::GradeCodigosDef &def);
    int linha(const char *field, const QVariant &value);
    QModelIndex celula(int row, const char *field);
    void ok();

    std::unique_ptr<registrations::JanelaCodigos> w;
};
