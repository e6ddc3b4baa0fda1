#include "rpps_fixture.h"

#include "combo_valor.h"
#include "db_date_edit.h"
#include "janela_pesquisa.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace registrations;

void RppsTela::SetUp()
{
    ASSERT_TRUE(db.isValid());
    dm = std::make_unique<shell::Tdm>();
    ASSERT_TRUE(dm->open());
}

void RppsTela::TearDown()
{
    w.reset();
    dm.reset();
}

void RppsTela::abre(const CadastroDef &def)
{
    w = std::make_unique<JanelaCadastro>(def);
    // A lookup never waits for a user here; tests that choose set their own.
    w->setMostraPesquisa([](JanelaPesquisa &) { return false; });
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_TRUE(w->cadastro()->dados()->isOpen());
}

void RppsTela::clica(const char *botao)
{
    QPushButton *b = w->botao(QLatin1String(botao));
    ASSERT_NE(b, nullptr) << botao;
    ASSERT_TRUE(b->isEnabled()) << botao;
    b->click();
}

void RppsTela::digita(const QString &field, const QString &texto)
{
    QWidget *e = w->editor(field);
    ASSERT_NE(e, nullptr) << field.toStdString();
    ASSERT_TRUE(e->isEnabled()) << field.toStdString();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(e)) {
        memo->setPlainText(texto);
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(e);
    ASSERT_NE(edit, nullptr) << field.toStdString();
    edit->setFocus();
    edit->selectAll();
    edit->del();
    teclas(edit, texto);
}

void RppsTela::teclas(QLineEdit *edit, const QString &texto)
{
    // QTest types ASCII only; accented letters go in as the keyboard would.
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClicks(edit, QString(c));
        else
            edit->insert(QString(c));
    }
}

void RppsTela::data(const QString &field, const QString &ddmmaaaa)
{
    auto *e = qobject_cast<TEvDBDateEdit *>(w->editor(field));
    ASSERT_NE(e, nullptr) << field.toStdString();
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, ddmmaaaa);
    QTest::keyClick(e, Qt::Key_Tab);
}

void RppsTela::escolhe(const QString &field, const QVariant &valor)
{
    auto *combo = qobject_cast<ComboValor *>(w->editor(field));
    ASSERT_NE(combo, nullptr) << field.toStdString();
    combo->setValor(valor);
}

void RppsTela::vaiPara(const QStringList &fields, const QVariantList &values)
{
    RecordSet *rs = w->cadastro()->dados();
    const int row = rs->locate(fields, values);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(rs->setCurrentRow(row));
}

QVariant RppsTela::scalar(const QString &sql)
{
    TestConnection check(db.open(QStringLiteral("check")), QStringLiteral("check"));
    return check.scalar(sql);
}

QStringList RppsTela::textos()
{
    QStringList t;
    for (const shell::UserMessage &m : captured.messages())
        t << m.text;
    return t;
}

bool RppsTela::emEdicao() { return w->botao(QStringLiteral("btnConfirmar"))->isEnabled(); }
