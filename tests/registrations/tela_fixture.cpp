/*
 * Builds the state the registration tests share: a year database with its data module open, a
 * window over it, and helpers that press buttons, fill editors and read results. SetUp opens the
 * module before a test calls abre, which creates the window the other helpers use. Checks and
 * generator runs take connections of their own, and messages gather in the captured list until a
 * test clears it.
 */
#include "tela_fixture.h"

#include "arquivo.h"
#include "combo_valor.h"
#include "record_set.h"
#include "registry.h"

#include <QLineEdit>
#include <QPushButton>

using namespace registrations;

void TelaBanco::SetUp()
{
    ASSERT_TRUE(db.isValid());
    dm = std::make_unique<shell::Tdm>();
    ASSERT_TRUE(dm->open());
}

void TelaBanco::TearDown() { dm.reset(); }

QVariant TelaBanco::scalar(const QString &sql)
{
    // The connection lasts for this one call, so a read sees what has been committed by then.
    TestConnection check(db.open(QStringLiteral("check")), QStringLiteral("check"));
    return check.scalar(sql);
}

QString TelaBanco::ultimaMensagem()
{
    return captured.messages().isEmpty() ? QString() : captured.messages().last().text;
}

QStringList TelaBanco::textos()
{
    QStringList t;
    for (const shell::UserMessage &m : captured.messages())
        t << m.text;
    return t;
}

QStringList TelaBanco::gera(const char *className, const QString &entidades, const QString &ini, const QString &fim)
{
    TestConnection con(db.open(QStringLiteral("geracao")), QStringLiteral("geracao"));
    engine::RunParams p;
    p.muniCod = QStringLiteral("057");
    p.exercOrc = QStringLiteral("202300");
    p.entidades = entidades;
    p.dataIni = ini;
    p.dataFim = fim;
    // The lookup result is dereferenced at once, so className has to be a registered record type.
    engine::TArquivo a(*engine::recordTypeByClass(QLatin1String(className)), p);
    a.Gerar(con.db());
    QStringList out;
    for (const engine::TLinha &l : a.Linhas())
        out << l.texto();
    return out;
}

// The window goes before the data module whose transaction it holds.
void TelaCadastro::TearDown()
{
    w.reset();
    TelaBanco::TearDown();
}

void TelaCadastro::abre(const CadastroDef &def)
{
    // If a window is already open, the new one is built before the assignment destroys the old.
    w = std::make_unique<JanelaCadastro>(def);
    w->show();
    ASSERT_TRUE(w->cadastro()->dados()->isOpen());
}

void TelaCadastro::clica(const char *botao)
{
    QPushButton *b = w->botao(QLatin1String(botao));
    ASSERT_NE(b, nullptr) << botao;
    // A click on a disabled button does nothing, so without this check the test would carry on as
    // if it had been pressed.
    ASSERT_TRUE(b->isEnabled()) << botao;
    b->click();
}

QLineEdit *TelaCadastro::edit(const QString &field)
{
    auto *e = qobject_cast<QLineEdit *>(w->editor(field));
    // A fatal assertion cannot be used in a function that returns a value, so callers have to
    // check for null themselves.
    EXPECT_NE(e, nullptr) << field.toStdString();
    return e;
}

void TelaCadastro::digita(const QString &field, const QString &texto)
{
    QLineEdit *e = edit(field);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isEnabled()) << field.toStdString();
    e->setText(texto);
}

void TelaCadastro::escolhe(const QString &field, const QVariant &valor)
{
    auto *combo = qobject_cast<ComboValor *>(w->editor(field));
    ASSERT_NE(combo, nullptr) << field.toStdString();
    combo->setValor(valor);
}

void TelaCadastro::vaiPara(const QStringList &fields, const QVariantList &values)
{
    RecordSet *rs = w->cadastro()->dados();
    const int row = rs->locate(fields, values);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(rs->setCurrentRow(row));
}

QVariant TelaCadastro::valor(const QString &field) { return w->cadastro()->dados()->fieldValue(field); }

bool TelaCadastro::emEdicao() { return w->botao(QStringLiteral("btnConfirmar"))->isEnabled(); }

void TelaCadastroFD::SetUp()
{
    TelaCadastro::SetUp();
    dmFD = std::make_unique<shell::TdmFD>();
    ASSERT_TRUE(dmFD->open());
}

// The window goes before the data modules it reads through.
void TelaCadastroFD::TearDown()
{
    w.reset();
    dmFD.reset();
    // The base resets w again, which does nothing on a pointer that is already empty.
    TelaCadastro::TearDown();
}

void TelaCodigos::TearDown()
{
    w.reset();
    TelaBanco::TearDown();
}

void TelaCodigos::abre(const GradeCodigosDef &def)
{
    w = std::make_unique<JanelaCodigos>(def);
    w->show();
    ASSERT_TRUE(w->dados()->isOpen());
    // An empty grid fails here and not later in a cell lookup.
    ASSERT_GT(w->dados()->rowCount(), 0);
}

int TelaCodigos::linha(const char *field, const QVariant &value)
{
    return w->dados()->locate({QLatin1String(field)}, {value});
}

QModelIndex TelaCodigos::celula(int row, const char *field)
{
    return w->dados()->index(row, w->dados()->fieldIndex(QLatin1String(field)));
}

void TelaCodigos::ok() { w->findChild<QPushButton *>(QStringLiteral("btnOK"))->click(); }
