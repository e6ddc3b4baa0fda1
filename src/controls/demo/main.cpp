// A form with each of the program's controls, bound to a small model.
#include "check_cnpj.h"
#include "check_cpf.h"
#include "date_calendar.h"
#include "date_edit.h"
#include "db_date_edit.h"
#include "db_num_edit.h"
#include "db_time_edit.h"
#include "edit_btn.h"
#include "focus_color.h"
#include "gauge.h"
#include "gradient.h"
#include "record_edit_state.h"
#include "vorn_db_grid.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds five sample records owned by the parent. The header labels are the same names that
// DemoForm later passes to setDataSource and setCampoCK, so renaming a column means changing both
// places.
QStandardItemModel *makeModel(QObject *parent)
{
    auto *model = new QStandardItemModel(0, 5, parent);
    model->setHorizontalHeaderLabels({"MARCA", "NOME", "DATA", "VALOR", "HORA"});
    const struct {
        const char *marca, *nome;
        QDate data;
        double valor;
        QTime hora;
    } rows[] = {
        {"S", "Ana Beatriz Moreira", QDate(2023, 3, 31), 1234.5, QTime(7, 30)},
        {"N", "Carlos Eduardo Lima", QDate(2023, 4, 12), 880.0, QTime(13, 0)},
        {"S", "Francisca das Chagas", QDate(2023, 5, 2), 15320.75, QTime(8, 15)},
        {"N", "José Raimundo Alves", QDate(2023, 6, 19), 42.1, QTime(23, 59, 59, 999)},
        {"N", "Maria do Socorro Silva", QDate(2023, 7, 7), 310.0, QTime(18, 45)},
    };
    for (const auto &r : rows) {
        QList<QStandardItem *> items;
        items << new QStandardItem(QString::fromUtf8(r.marca)) << new QStandardItem(QString::fromUtf8(r.nome));
        auto *data = new QStandardItem;
        // Dates, numbers and times are stored as typed values, not as text. The proxy can then
        // sort them by value, with 880 before 1234.5, where text would put "1234.5" first.
        data->setData(r.data, Qt::EditRole);
        auto *valor = new QStandardItem;
        valor->setData(r.valor, Qt::EditRole);
        auto *hora = new QStandardItem;
        // The fourth row's 23:59:59.999 is the time editor's special case, the one it shows as
        // 24:00.
        hora->setData(r.hora, Qt::EditRole);
        items << data << valor << hora;
        model->appendRow(items);
    }
    return model;
}

// Makes a label that follows the edit's text and tells whether its check digits hold. The lambda
// keeps plain pointers, so the edit and the validator must live as long as the label; here the
// form owns all three.
QLabel *checkLabel(QLineEdit *edit, controls::CheckDigitsValidator *check, QWidget *parent)
{
    auto *label = new QLabel(parent);
    auto refresh = [edit, check, label] {
        const bool ok = check->IsValid(edit->text());
        label->setText(ok ? QStringLiteral("válido") : QStringLiteral("inválido"));
        label->setStyleSheet(ok ? QStringLiteral("color: #206020") : QStringLiteral("color: #b02020"));
    };
    // With the label as context object, the connection ends when the label is destroyed.
    QObject::connect(edit, &QLineEdit::textChanged, label, refresh);
    // textChanged fires only on later changes, so the initial text is checked by hand.
    refresh();
    return label;
}

// Builds the whole form in its constructor: the editors are bound to the source model, the grid to
// a sorting proxy over it, and a lambda keeps the two on the same record. The widgets that main()
// drives for the screenshot are kept as public members.
class DemoForm : public QDialog {
public:
    DemoForm()
    {
        setWindowTitle(QStringLiteral("Controles"));
        auto *model = makeModel(this);
        // Only the grid looks through the proxy. Sorting therefore changes the order on screen and
        // leaves the model's row numbers, which the editors use, as they were.
        auto *proxy = new QSortFilterProxyModel(this);
        proxy->setSourceModel(model);

        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 8);

        // Title on a gradient, teal to blue-grey from left to right.
        auto *title = new TEvGradient(this);
        title->setDirection(TEvGradient::fdLeftToRight);
        title->setBeginColor(QColor(0, 128, 128));
        title->setEndColor(QColor(96, 125, 139));
        title->setFixedHeight(30);
        auto *titleText = new QLabel(QStringLiteral("  CONTROLES DO SISTEMA"), title);
        titleText->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
        auto *tl = new QHBoxLayout(title);
        tl->setContentsMargins(6, 0, 6, 0);
        tl->addWidget(titleText);
        outer->addWidget(title);

        auto *body = new QHBoxLayout;
        body->setContentsMargins(10, 4, 10, 0);
        body->setSpacing(14);
        outer->addLayout(body);

        auto *form = new QFormLayout;
        form->setLabelAlignment(Qt::AlignRight);
        body->addLayout(form);

        // This number's check digits are right: the weighted sums are 295 and 347, which modulo 11
        // give 2 and 5. The label starts as "válido".
        cpf = new QLineEdit(QStringLiteral("529.982.247-25"), this);
        auto *checkCpf = new TEvCheckCPF(this);
        checkCpf->setAssociate(cpf);
        auto *cpfRow = new QHBoxLayout;
        cpfRow->addWidget(cpf);
        cpfRow->addWidget(checkLabel(cpf, checkCpf, this));
        form->addRow(QStringLiteral("CPF (TEvCheckCPF):"), cpfRow);

        // The modulo 11 digits for this number would be 81, so the final 80 shows the "inválido"
        // state.
        auto *cnpj = new QLineEdit(QStringLiteral("11.222.333/0001-80"), this);
        auto *checkCnpj = new TEvCheckCNPJ(this);
        checkCnpj->setAssociate(cnpj);
        auto *cnpjRow = new QHBoxLayout;
        cnpjRow->addWidget(cnpj);
        cnpjRow->addWidget(checkLabel(cnpj, checkCnpj, this));
        form->addRow(QStringLiteral("CNPJ (TEvCheckCNPJ):"), cnpjRow);

        dbDate = new TEvDBDateEdit(this);
        dbDate->setShowButton(true);
        dbDate->setHintBtn(QStringLiteral("Calendário"));
        dbDate->setDataSource(model, QStringLiteral("DATA"));
        form->addRow(QStringLiteral("Data (TEvDBDateEdit):"), dbDate);

        date = new TEvDateEdit(this);
        date->setShowButton(true);
        date->setDateValue(QDate(2023, 12, 15));
        form->addRow(QStringLiteral("Data (TEvDateEdit):"), date);

        num = new TEvDBNumEdit(this);
        num->setShowButton(true);
        num->setHintBtn(QStringLiteral("Calculadora"));
        num->setDataSource(model, QStringLiteral("VALOR"));
        form->addRow(QStringLiteral("Valor (TEvDBNumEdit):"), num);

        auto *time = new TEvDBTimeEdit(this);
        time->setDataSource(model, QStringLiteral("HORA"));
        form->addRow(QStringLiteral("Hora (TEvDBTimeEdit):"), time);

        auto *edit = new TEvEditBtn(this);
        edit->setText(QStringLiteral("C:\\FOLHA\\FOLHA202303.TXT"));
        edit->setHintBtn(QStringLiteral("Selecionar arquivo"));
        form->addRow(QStringLiteral("Arquivo (TEvEditBtn):"), edit);

        gauge = new TEvGauge(this);
        gauge->setShowPercent(true);
        gauge->setProgress(47);
        form->addRow(QStringLiteral("Progresso (TEvGauge):"), gauge);

        auto *bar = new TEvGauge(this);
        bar->setGaugeStyle(TEvGauge::gsBar);
        bar->setBevelStyle(TEvGauge::bvNone);
        bar->setBoxColor(QColor(128, 255, 0));
        bar->setColor(QColor(64, 128, 128));
        bar->setAutoSize(false);
        bar->setFixedSize(203, 4);
        bar->Initialize(0, 100);
        bar->setProgress(65);
        form->addRow(QStringLiteral("Barra (TEvGauge):"), bar);

        auto *right = new QVBoxLayout;
        body->addLayout(right, 1);
        right->addWidget(new QLabel(QStringLiteral("TVORNDBGrid (clique no título ordena; MARCA é caixa de seleção):"), this));
        grid = new TVORNDBGrid(this);
        // The model goes in before the column widths, as a header without columns has nothing to
        // resize, and before the connection to selectionModel() below, as setModel() installs a
        // new selection model.
        grid->setModel(proxy);
        grid->setCampoCK(QStringLiteral("MARCA"));
        grid->setCheckBox(true);
        grid->setCampoCKEditar(true);
        grid->setColumnWidth(0, 48);
        grid->setColumnWidth(1, 170);
        grid->setColumnWidth(2, 80);
        grid->setColumnWidth(3, 80);
        grid->setColumnWidth(4, 80);
        grid->setMinimumSize(480, 150);
        grid->Indexar(1);
        right->addWidget(grid);
        // Row 0 is taken in the proxy's order. The change signal is not connected yet, which is
        // why follow() is called by hand further down.
        grid->setCurrentIndex(proxy->index(0, 1));

        auto *buttons = new QDialogButtonBox(this);
        auto *ok = buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
        ok->setDefault(true);
        buttons->addButton(QStringLiteral("&Voltar"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        right->addStretch();
        right->addWidget(buttons);

        // The editors follow the grid's current record (through the proxy).
        auto follow = [proxy, this](const QModelIndex &current) {
            // A grid row is a proxy row and has to be mapped back. Sorted by VALOR from high to
            // low, proxy row 0 is source row 2 (15320.75); unmapped, the editors would show source
            // row 0 instead. An invalid index gives row -1.
            const int row = proxy->mapToSource(current).row();
            dbDate->dataLink()->setCurrentRow(row);
            num->dataLink()->setCurrentRow(row);
            timeEdit->dataLink()->setCurrentRow(row);
        };
        // follow reads this member through this, so it must be set before the first call two lines
        // below.
        timeEdit = time;
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, follow);
        follow(grid->currentIndex());
        // The edit state is asked for by the source model, the one the editors are bound to, and
        // not by the proxy.
        controls::RecordEditState::of(model)->edit();

        auto *focusColor = new TEvFocusColor(this);
        focusColor->setColor(QColor(192, 220, 192));
        focusColor->setChangeFont(false);
        focusColor->setSkipTag(99);
    }

    QLineEdit *cpf;
    TEvDBDateEdit *dbDate;
    TEvDateEdit *date;
    TEvDBNumEdit *num;
    TEvDBTimeEdit *timeEdit;
    TEvGauge *gauge;
    TVORNDBGrid *grid;
};

// The form with the calendar and the calculator beside it, as one picture.
QImage composite(DemoForm &form)
{
    // grab() renders the widget itself and does not copy the screen, so windows that overlap or
    // lie outside the form do no harm.
    const QPixmap formShot = form.grab();
    TFrmDBDateEdCal *calendar = TFrmDBDateEdCal::shared();
    TFrmDBNumEdCalc *calc = TFrmDBNumEdCalc::shared();
    const QPixmap calShot = calendar->grab();
    const QPixmap calcShot = calc->grab();
    const int gap = 12;
    // The right-hand column is as wide as the wider of the two windows, with a gap on both sides.
    // Its height allows 76 pixels beyond the two pictures, for captions and spacing.
    QImage out(formShot.width() + gap + std::max(calShot.width(), calcShot.width()) + gap,
               std::max(formShot.height(), calShot.height() + calcShot.height() + 3 * gap + 40), QImage::Format_RGB32);
    out.fill(QColor(90, 90, 90));
    QPainter p(&out);
    p.drawPixmap(0, 0, formShot);
    const int x = formShot.width() + gap;
    p.setPen(Qt::white);
    p.drawText(x, 16, QStringLiteral("TFrmDBDateEdCal"));
    p.drawPixmap(x, 22, calShot);
    // The second caption goes below the calendar: with a calendar 150 pixels high, y is 190 and
    // the calculator is drawn from 196. It then ends 46 pixels below the sum of both heights,
    // within the 76 allowed.
    const int y = 22 + calShot.height() + gap + 6;
    p.drawText(x, y, QStringLiteral("TFrmDBNumEdCalc"));
    p.drawPixmap(x, y + 6, calcShot);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Set before the form is built, since a new default locale applies to QLocale objects
    // constructed after it.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    DemoForm form;
    form.show();

    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--screenshot"));
    // The option without a file name counts as absent: with two arguments and the option at index
    // 1, at + 1 equals the size and the form opens normally.
    if (at < 0 || at + 1 >= args.size())
        return form.exec();

    const QString file = args.at(at + 1);
    // The steps are chained timers, so the event loop can lay out and paint between them; the
    // picture is taken about 1.1 seconds after the loop starts. The captured locals stay alive
    // because main() is still inside app.exec().
    QTimer::singleShot(300, &form, [&] {
        form.activateWindow();
        form.cpf->setFocus();
        form.dbDate->ShowCalendar();
        form.num->ShowCalculator();
        // No equals sign is fed after these keys, so the picture shows a calculation under way.
        TFrmDBNumEdCalc::shared()->feed(u'*');
        TFrmDBNumEdCalc::shared()->feed(u'2');
        QTimer::singleShot(500, &form, [&] {
            form.activateWindow();
            // The focus goes back to the CPF field after the pop-ups have opened, so that the
            // number editor is pictured unfocused, with its thousands separators.
            form.cpf->setFocus();
            QTimer::singleShot(300, &form, [&] {
                const bool saved = composite(form).save(file);
                app.exit(saved ? 0 : 1);
            });
        });
    });
    return app.exec();
}
