/*
 * Switches a window's controls between edit and browse mode, opens the help file, and sorts and
 * sizes grids. For the modes, percorre walks the widget tree, classesDoControle names each
 * control's classes, and aplicaModo applies the rules for those names, with the Tag property and
 * tooltip as exceptions. Sorting rests on ClientDataSet, a sort proxy ordered by a named index or
 * a list of fields. SortColumn and ORDENA_GRID define such indexes and turn the direction on
 * repeated calls, finding the earlier state in the proxy itself, so the spelling of index names
 * must stay the same between calls.
 */
#include "funcoes_ui.h"

#include "app_errors.h"
#include "message_sink.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVariant>

#ifdef Q_OS_WIN
#include <QProcess>
#endif

#include <algorithm>

namespace shell {
namespace {

const QColor kBranco(255, 255, 255);
const QColor kCinzaClaro(236, 233, 216);  // product colour 14215660 ($D8E9EC)
const QColor kCinzaPalido(239, 239, 230); // product colour 15134703 ($E6EFEF)

// ---- Edit and browse mode ---------------------------------------------------

int tagDe(const QWidget *w)
{
    // A control without the property gives 0 and so takes the ordinary branch of each rule.
    return w->property("Tag").toInt();
}

void habilita(QWidget *w, bool enabled)
{
    w->setEnabled(enabled);
}

void pinta(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor); // every colour group, so a disabled control shows it too
    w->setPalette(p);
}

void estado(QWidget *w, bool enabled, const QColor &cor)
{
    habilita(w, enabled);
    pinta(w, cor);
}

// Editors of other types are reached through a declared, writable "text" property. The check
// matters because setProperty on an undeclared name would just attach a dynamic property and clear
// nothing.
void limpa(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->clear();
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->clear();
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->clear();
    else if (const int i = w->metaObject()->indexOfProperty("text"); i >= 0 && w->metaObject()->property(i).isWritable())
        w->setProperty("text", QString());
}

// The pieces of a compound control (a spin box's editor, a combo's line edit,
// a view's scroll bars and headers, a tab bar's arrows) are not controls of
// the window.
bool compoeControle(const QWidget *w)
{
    // Must come before the QAbstractScrollArea test, which a QScrollArea also passes: it holds
    // real controls, and percorre has to go into it.
    if (qobject_cast<const QScrollArea *>(w))
        return false;
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QTabBar *>(w)
           || qobject_cast<const QCalendarWidget *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QLineEdit *>(w);
}

// The tests are not exclusive. A TVORNDBGrid also carries TDBGrid, so in edit mode it is first
// enabled or disabled by its own row and then coloured by the TDBGrid row, which agrees on libera.
// Moving a row can therefore change the final state of such a control.
void aplicaModo(QWidget *w, const QStringList &classes, bool edicao)
{
    const auto is = [&](const char *c) { return classes.contains(QLatin1String(c)); };
    const int tag = tagDe(w);
    // Only a grid looks at this: the exact tooltip "LIBERA" keeps it usable while the window is
    // being edited.
    const bool libera = w->toolTip() == QLatin1String("LIBERA");

    // The rows in this order; a control of two rows takes the last change.
    if (edicao) {
        if (is("TVORNDBGrid"))
            habilita(w, libera);
        if (is("TDBEdit") || is("TDBMemo")) {
            if (tag == 66 || tag == 55)
                estado(w, false, kCinzaClaro);
            else
                estado(w, true, kBranco);
        }
        if (is("TCheckBox"))
            habilita(w, true);
        if (is("TRzDBRadioGroup"))
            habilita(w, tag != 55);
        if (is("TDBLookupComboBox"))
            estado(w, true, kBranco);
        // TMemo, TMaskEdit and TEdit are the classes that get emptied on a change of mode; the
        // data-aware editors keep their text, which comes from the record.
        if (is("TMemo")) {
            estado(w, true, kBranco);
            limpa(w);
        }
        if (is("TMaskEdit")) {
            if (tag == 55)
                estado(w, false, kCinzaClaro);
            else
                estado(w, true, kBranco);
            limpa(w);
        }
        if (is("TEdit")) {
            // Both tags lock the editor, but 66 keeps the text that 55 loses.
            if (tag == 66) {
                estado(w, false, kCinzaClaro);
            } else if (tag == 55) {
                estado(w, false, kCinzaClaro);
                limpa(w);
            } else {
                estado(w, true, kBranco);
                limpa(w);
            }
        }
        // The time editor follows the other data-aware editors: typing into
        // it in browse mode would start an edit behind the window's back.
        if (is("TEvDBDateEdit") || is("TEvDBNumEdit") || is("TEvDBTimeEdit"))
            estado(w, true, kBranco);
        // While editing, only speed buttons with tag 99 work; browse mode enables them all.
        if (is("TSpeedButton"))
            habilita(w, tag == 99);
        if (is("TRzDBComboBox")) {
            if (tag == 66 || tag == 55)
                estado(w, false, kCinzaClaro);
            else
                estado(w, true, kBranco);
        }
        // Tag 99 gives the grid the same pale colour in both modes; other grids go from white in
        // browse mode to grey here.
        if (is("TDBGrid"))
            estado(w, libera, tag == 99 ? kCinzaPalido : kCinzaClaro);
        if (is("TRzBitBtn") || is("TRzRapidFireButton"))
            habilita(w, tag == 55); // 66 locked, and only 55 is live
        return;
    }

    if (is("TVORNDBGrid"))
        habilita(w, true);
    if (is("TDBEdit") || is("TDBMemo")) {
        // Tag 55 turns the rule around: a TDBEdit with it is locked in edit mode and open in
        // browse mode, while one with 66 is locked in both.
        if (tag == 55)
            estado(w, true, kBranco);
        else
            estado(w, false, kCinzaClaro);
    }
    if (is("TCheckBox"))
        habilita(w, false);
    if (is("TRzDBRadioGroup"))
        habilita(w, tag == 55);
    if (is("TDBLookupComboBox"))
        estado(w, false, kCinzaClaro);
    if (is("TDBMemo"))
        estado(w, false, kCinzaClaro); // so every data-aware memo ends locked
    if (is("TMemo")) {
        estado(w, false, kCinzaClaro);
        limpa(w);
    }
    if (is("TMaskEdit")) {
        if (tag == 55)
            estado(w, true, kBranco);
        else
            estado(w, false, kCinzaClaro);
        limpa(w);
    }
    if (is("TEdit")) {
        estado(w, false, kCinzaClaro);
        // The reverse of edit mode: here 55 keeps its text and 66 is emptied.
        if (tag != 55)
            limpa(w);
    }
    if (is("TEvDBDateEdit") || is("TEvDBNumEdit") || is("TEvDBTimeEdit"))
        estado(w, false, kCinzaClaro);
    if (is("TComboBox") || is("TRzDBComboBox")) {
        if (tag == 55)
            estado(w, true, kBranco);
        else
            estado(w, false, kCinzaClaro);
    }
    if (is("TSpeedButton"))
        habilita(w, true);
    if (is("TDBGrid"))
        estado(w, true, tag == 99 ? kCinzaPalido : kBranco);
    // A button with tag 0 is off in edit mode and on here. One with 66 or 55 is off here unless it
    // is named btnFechar, in any letter case; edit mode does not look at the name.
    if (is("TRzBitBtn")) {
        if (tag == 66 || tag == 55)
            habilita(w, w->objectName().toUpper() == QLatin1String("BTNFECHAR"));
        else
            habilita(w, true);
    }
    if (is("TRzRapidFireButton"))
        habilita(w, tag != 66 && tag != 55);
}

// Child windows are skipped and keep their own mode. A widget with class names gets its rules and
// is not entered, one that forms a compound control is left alone with its parts, and anything
// else is taken for a container and searched. A spin box without a "classe" property, for example,
// is neither changed nor entered.
void percorre(QWidget *pai, bool edicao)
{
    for (QObject *o : pai->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        // Qt's own pieces ("qt_..."): never controls, but containers among them
        // (a tab widget's pages) hold controls.
        const QStringList classes =
            w->objectName().startsWith(QLatin1String("qt_")) ? QStringList() : classesDoControle(w);
        if (!classes.isEmpty())
            aplicaModo(w, classes, edicao);
        else if (!compoeControle(w))
            percorre(w, edicao);
    }
}

} // namespace

// The "classe" property wins over the C++ type, and this decides more than colour: a QLineEdit
// marked "TDBEdit" keeps its text on a change of mode, while an unmarked one counts as TEdit and,
// with tag 0, is emptied. The named classes are tested before the general Qt types, which would
// otherwise claim any of them that derive from those. An empty list means the control has no
// rules.
QStringList classesDoControle(const QWidget *control)
{
    if (!control)
        return {};
    const QString classe = control->property("classe").toString();
    if (!classe.isEmpty()) {
        if (classe == QLatin1String("TVORNDBGrid"))
            return {classe, QStringLiteral("TDBGrid")};
        return {classe};
    }
    if (control->inherits("TVORNDBGrid"))
        return {QStringLiteral("TVORNDBGrid"), QStringLiteral("TDBGrid")};
    if (control->inherits("TEvDBDateEdit"))
        return {QStringLiteral("TEvDBDateEdit")};
    if (control->inherits("TEvDBNumEdit"))
        return {QStringLiteral("TEvDBNumEdit")};
    if (control->inherits("TEvDBTimeEdit"))
        return {QStringLiteral("TEvDBTimeEdit")};
    if (qobject_cast<const QLineEdit *>(control))
        return {QStringLiteral("TEdit")};
    if (qobject_cast<const QPlainTextEdit *>(control) || qobject_cast<const QTextEdit *>(control))
        return {QStringLiteral("TMemo")};
    if (qobject_cast<const QCheckBox *>(control))
        return {QStringLiteral("TCheckBox")};
    if (qobject_cast<const QComboBox *>(control))
        return {QStringLiteral("TComboBox")};
    if (qobject_cast<const QToolButton *>(control))
        return {QStringLiteral("TSpeedButton")};
    if (qobject_cast<const QPushButton *>(control))
        return {QStringLiteral("TRzBitBtn")};
    if (qobject_cast<const QTableView *>(control))
        return {QStringLiteral("TDBGrid")};
    return {};
}

void Abilita(QWidget *window)
{
    if (window)
        percorre(window, true);
}

void Desabilita(QWidget *window)
{
    if (window)
        percorre(window, false);
}

// ---- Help ---------------------------------------------------------------------

QString TopicoAjuda(int numero)
{
    return QStringLiteral("::/IDH_Topic%1.htm").arg(numero);
}

void ABRE_HELP(const QString &topic)
{
    ABRE_HELP(topic, QCoreApplication::applicationDirPath());
}

// On Windows, when hh.exe cannot be started, control falls through to the desktop's handler, which
// is the only way on other systems. The user is told when that fails too.
void ABRE_HELP(const QString &topic, const QString &programFolder)
{
    const QString arquivo = QDir(programFolder).filePath(QStringLiteral("VORN9.chm"));
    if (!QFileInfo::exists(arquivo)) {
        messageSink().show({QStringLiteral("Arquivo de Ajuda"),
                            QStringLiteral("O Arquivo de Ajuda do VORN 8.0 (VORN9.chm), \r\n"
                                           "Não foi Encontrado, Faça uma Atualização do Item "
                                           "\"Arquivo de Ajuda do VORN 8.0\"."),
                            MessageIcon::Warning, false});
        return;
    }
#ifdef Q_OS_WIN
    // Windows' help viewer takes the topic after the file: "...\VORN9.chm::/IDH_Topic2010.htm".
    if (QProcess::startDetached(QStringLiteral("hh.exe"), {QDir::toNativeSeparators(arquivo) + topic}))
        return;
#else
    Q_UNUSED(topic);
#endif
    // The desktop's handler gets the file only: it has no way to take the
    // topic, so the help opens at its first page.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)))
        messageSink().show({QStringLiteral("Arquivo de Ajuda"),
                            QStringLiteral("Não há neste computador um programa que abra o "
                                           "Arquivo de Ajuda do VORN 8.0 (VORN9.chm)."),
                            MessageIcon::Warning, false});
}

// ---- Grids --------------------------------------------------------------------

ClientDataSet::ClientDataSet(QObject *parent) : QSortFilterProxyModel(parent) { setSortRole(Qt::EditRole); }

// A definition with the same name, in any letter case, is replaced rather than added twice. The
// rows are not sorted again by this; the index has to be set for a new definition to take effect.
void ClientDataSet::addIndex(const QString &name, const QString &fields, bool descending)
{
    for (IndexDef &d : m_defs) {
        if (d.name.compare(name, Qt::CaseInsensitive) == 0) {
            d = {name, fields, descending};
            return;
        }
    }
    m_defs.append({name, fields, descending});
}

// The pointer goes into m_defs and holds only until that list changes.
const ClientDataSet::IndexDef *ClientDataSet::definicao(const QString &name) const
{
    for (const IndexDef &d : m_defs)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

void ClientDataSet::setIndexName(const QString &name)
{
    // An empty name drops the index and returns to the source model's order.
    if (name.isEmpty()) {
        m_index.clear();
        m_byFields = false;
        ordenar(QString(), false);
        return;
    }
    const IndexDef *d = definicao(name);
    if (!d)
        throw DatabaseError(QStringLiteral("Índice '%1' não encontrado").arg(name));
    // A copy, because sorting emits signals, and a slot that changed the definitions would leave d
    // dangling.
    const IndexDef def = *d;
    // Sorting comes before m_index is changed: an unknown field throws here, and the previous
    // index then stays in force.
    ordenar(def.fields, def.descending);
    m_index = name;
    m_byFields = false;
}

void ClientDataSet::setIndexFieldNames(const QString &fields)
{
    ordenar(fields, false);
    m_index = fields;
    // m_index holds either an index name or a list of fields, and this flag tells which. An empty
    // list leaves no index at all.
    m_byFields = !fields.isEmpty();
}

QString ClientDataSet::currentIndexFields() const
{
    if (m_byFields)
        return m_index;
    const IndexDef *d = m_index.isEmpty() ? nullptr : definicao(m_index);
    return d ? d->fields : QString();
}

bool ClientDataSet::currentIndexDescending() const
{
    // A list of fields is always ascending, so only a named index can answer true.
    const IndexDef *d = m_byFields || m_index.isEmpty() ? nullptr : definicao(m_index);
    return d && d->descending;
}

QString ClientDataSet::fieldName(int column) const
{
    const QAbstractItemModel *src = sourceModel();
    if (!src)
        return {};
    const QString nome = src->headerData(column, Qt::Horizontal, kFieldNameRole).toString();
    // A source model without field names is addressed by its column titles instead.
    return nome.isEmpty() ? src->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() : nome;
}

int ClientDataSet::fieldColumn(const QString &field) const
{
    const QAbstractItemModel *src = sourceModel();
    if (!src)
        return -1;
    for (int c = 0; c < src->columnCount(); ++c)
        if (fieldName(c).compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// Fields are separated by semicolons, and blanks around them are ignored: "CIDADE; NOME" with
// those fields in columns 3 and 1 gives the columns 3, 1. They are gathered in a local list first,
// so an unknown field throws before the current order is touched.
void ClientDataSet::ordenar(const QString &fields, bool descending)
{
    QList<int> colunas;
    for (const QString &campo : fields.split(u';', Qt::SkipEmptyParts)) {
        const int c = fieldColumn(campo.trimmed());
        if (c < 0)
            throw DatabaseError(QStringLiteral("Campo '%1' não encontrado").arg(campo.trimmed()));
        colunas.append(c);
    }
    // Must be set before the sort, because lessThan reads m_columns while the rows are compared.
    m_columns = colunas;
    if (m_columns.isEmpty()) {
        // Column -1 brings back the source model's order. The base class is named outright because
        // the override of sort ends up in this method again.
        QSortFilterProxyModel::sort(-1);
        return;
    }
    const Qt::SortOrder ordem = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Same first column and order: sort() would keep the old order of the
    // other fields, so sort again from scratch.
    if (sortColumn() == m_columns.first() && sortOrder() == ordem)
        invalidate();
    else
        QSortFilterProxyModel::sort(m_columns.first(), ordem);
}

// Views call this when the user sorts by a header, so such a sort is recorded as an index like any
// other.
void ClientDataSet::sort(int column, Qt::SortOrder order)
{
    if (column < 0) {
        setIndexName(QString());
        return;
    }
    const QString campo = fieldName(column);
    if (!active() || campo.isEmpty())
        return;
    if (order == Qt::AscendingOrder) {
        setIndexFieldNames(campo);
        return;
    }
    // A list of fields can only ascend, so descending order needs a named index: VALOR gets
    // "idxVALORDec", the name ORDENA_GRID also uses.
    const QString dec = QStringLiteral("idx") + campo + QStringLiteral("Dec");
    addIndex(dec, campo, true);
    setIndexName(dec);
}

namespace {
// A model without an edit role (a plain display model) still sorts.
QVariant valor(const QModelIndex &index, int role)
{
    const QVariant v = index.data(role);
    return v.isValid() || role == Qt::DisplayRole ? v : index.data(Qt::DisplayRole);
}
} // namespace

// The first field that differs decides: two rows with the same CIDADE are ordered by NOME under
// "CIDADE;NOME". The base class applies the direction, so descending turns all the fields around
// together. Rows are looked up without a parent, which suits flat tables, not trees.
bool ClientDataSet::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QAbstractItemModel *src = sourceModel();
    for (int c : m_columns) {
        const int r = m_ordem.compara(valor(src->index(left.row(), c), sortRole()),
                                      valor(src->index(right.row(), c), sortRole()));
        if (r != 0)
            return r < 0;
    }
    return false;
}

// Successive calls for NOME alternate: the first sets NOME_index_asc, the second finds that name
// and sets NOME_index_desc, the third finds a name other than the ascending one and starts over.
// Models other than ClientDataSet are left alone.
void SortColumn(QAbstractItemModel *dataset, const QString &fields)
{
    auto *cds = qobject_cast<ClientDataSet *>(dataset);
    if (!cds)
        return;
    const QString asc = fields + QStringLiteral("_index_asc");
    // Read before the definitions are cleared, since the choice of direction depends on it.
    const QString anterior = cds->indexName();
    cds->clearIndexDefs();
    if (anterior != asc) {
        cds->addIndex(asc, fields, false);
        cds->setIndexName(asc);
    } else {
        const QString desc = fields + QStringLiteral("_index_desc");
        cds->addIndex(desc, fields, true);
        cds->setIndexName(desc);
    }
}

namespace {

// Defines both directions at once and leaves the ascending one in force. ORDENA_GRID can then
// switch by name alone, which needs both to exist, as setIndexName throws on an unknown name.
void fazPar(ClientDataSet *cds, const QString &campo)
{
    cds->clearIndexDefs();
    cds->setIndexName(QString());
    const QString asc = QStringLiteral("idx") + campo + QStringLiteral("Asc");
    cds->addIndex(asc, campo, false);
    cds->addIndex(QStringLiteral("idx") + campo + QStringLiteral("Dec"), campo, true);
    cds->setIndexName(asc);
}

void primeiroRegistro(QAbstractItemView *grid, int coluna)
{
    QAbstractItemModel *m = grid->model();
    if (!m || m->rowCount() == 0)
        return;
    // Stays in the current column; without a current cell it takes the one given, with a negative
    // number raised to 0.
    const int c = grid->currentIndex().isValid() ? grid->currentIndex().column() : std::max(coluna, 0);
    grid->setCurrentIndex(m->index(0, c));
}

} // namespace

// The grid's own model is what gets sorted. From an unsorted start, a first click on VALOR defines
// its pair of indexes and sorts ascending, a second switches to "idxVALORDec" and a third back to
// "idxVALORAsc"; a click on another field replaces the pair and starts ascending. Each sort ends
// on the first row.
void ORDENA_GRID(QAbstractItemModel *dataset, QAbstractItemView *grid, int column)
{
    Q_UNUSED(dataset);
    auto *cds = grid ? qobject_cast<ClientDataSet *>(grid->model()) : nullptr;
    if (!cds || !cds->active())
        return;
    const QString f = cds->fieldName(column);
    const QString asc = QStringLiteral("idx") + f + QStringLiteral("Asc");
    const QString dec = QStringLiteral("idx") + f + QStringLiteral("Dec");

    if (cds->indexDefs().isEmpty()) {
        const QString campos = cds->indexFieldNames();
        if (campos.isEmpty() || campos != f) {
            fazPar(cds, f);
        } else {
            // The rows already ascend by this field through a list of fields, so this click counts
            // as the second one and goes to descending.
            fazPar(cds, campos);
            cds->setIndexName(dec);
        }
    } else if (cds->currentIndexFields() != f) {
        fazPar(cds, f);
    } else {
        cds->setIndexName(cds->currentIndexDescending() ? asc : dec);
    }
    primeiroRegistro(grid, column);
}

// Estimates widths from character counts, not from the font: 8 pixels a character for data, or 10
// a character for the title when it is longer than all the data measured. The title VALOR over
// data of at most 2 characters gives 50 pixels; with 12 characters of data it gives 96.
void AutoSizeDBGrid(QTableView *grid, QAbstractItemModel *dataset)
{
    if (!grid || !dataset || !grid->model())
        return;
    const bool mostrado = grid->model() == dataset;
    // When the grid shows this dataset, measuring starts at its current row and the rows above do
    // not count; any other dataset is read from its first row.
    const int inicio = mostrado && grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;

    constexpr int kCampos = 201;
    const int campos = std::min(dataset->columnCount(), kCampos);
    QList<qsizetype> maior(campos, 0);
    for (int r = inicio; r < dataset->rowCount(); ++r)
        for (int c = 0; c < campos; ++c)
            maior[c] = std::max(maior[c], dataset->index(r, c).data(Qt::DisplayRole).toString().size());
    // Moves the current row to the top, which is why inicio was read earlier.
    if (mostrado)
        primeiroRegistro(grid, 0);

    QAbstractItemModel *m = grid->model();
    for (int i = 0; i < m->columnCount(); ++i) {
        const qsizetype titulo = m->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString().size();
        // Measured texts and grid columns are matched by position. A column beyond those measured
        // counts as empty, so its title alone sets the width.
        const qsizetype comprimento = i < campos ? maior[i] : 0;
        grid->setColumnWidth(i, int(comprimento < titulo ? titulo * 10 : comprimento * 8));
    }
}

} // namespace shell
