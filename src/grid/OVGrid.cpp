/*
 * Ties a table view, its model, delegate and selection into one editable grid and tells a host
 * what happens through GridEvents. Keys and double clicks open a cell through openCell;
 * commitEditor moves its entry into the model's pending row, and storeRow writes that row in a
 * transaction and rebuilds the lines. A change of the current cell passes gate, which commits and
 * stores first and can refuse it. The grid keeps its own current row and column, which
 * restoreCurrent puts back into the view after a rebuild, while the phases stop these steps from
 * setting each other off.
 */
#include "OVGrid.h"

#include "AppError.h"

#include "CellText.h"
#include "Connection.h"
#include "EditPhase.h"
#include "GridAccessibility.h"
#include "GridColumnLayout.h"
#include "GridDelegate.h"
#include "GridEvents.h"
#include "GridLineStyle.h"
#include "GridModel.h"
#include "GridPrinter.h"
#include "GridSelection.h"
#include "Recordset.h"
#include "UiServices.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int TipDelayMs = 500;

int dataTypeOf(FieldType type) {
    switch (type) {
    case FieldType::Long:
        return GridColumn::Long;
    case FieldType::Single:
        return GridColumn::Single;
    case FieldType::Double:
        return GridColumn::Double;
    case FieldType::Currency:
        return GridColumn::Currency;
    case FieldType::Date:
        return GridColumn::Date;
    case FieldType::Boolean:
        return GridColumn::Boolean;
    case FieldType::Text:
    case FieldType::Unknown:
        break;
    }
    return GridColumn::Text;
}

} // namespace

// The state and the event handling behind the public methods. It is destroyed before the QWidget
// base of the grid, so objects the base still owns must not call back into it by then.
class OVGrid::Private : public QObject {
public:
    explicit Private(OVGrid* grid);

    bool eventFilter(QObject* object, QEvent* event) override;
    bool filter(QObject* object, QEvent* event);
    // Runs what the user's input started; an error of the data store ends it and is
    // reported to the host instead of unwinding through the event loop.
    template <typename Action> bool shielded(Action action) {
        try {
            action();
            return true;
        } catch (const AppError& error) {
            events->Error(error.message());
            return false;
        }
    }

    QWidget* openEditor() const;
    QModelIndex indexOf(int dataRow, int column) const;
    // A row's key is its position, so it holds only until the lines are rebuilt: storing, deleting
    // or grouping can give the same row another key.
    qint32 keyOf(int dataRow) const { return model->rows().positionOfDataRow(dataRow); }
    GridRow rowAt(qint32 position) const;
    void moveTo(int dataRow, int column);
    void restoreCurrent();
    QModelIndex gate(const QModelIndex& wanted);
    void currentChanged(const QModelIndex& now);

    bool openCell(qint16 keyAscii);
    // Closes the open cell without reading it.
    void closeCell();
    bool commitEditor();
    void cancelCell();
    bool storeRow();
    // Writes a row change and what the host derives from it in one transaction; on an
    // error neither stays, in the file or in the row set.
    template <typename Write> void writeWithDerived(Write write);
    void editorKey(int key);
    bool viewKey(QKeyEvent* key);

    bool inGrid(const QWidget* widget) const;
    void focusChanged(QWidget* old, QWidget* now);
    void leaveGrid();
    void showTip();

    // Changes the lines and spans the group lines anew; the caller puts the current cell
    // back afterwards.
    template <typename Change> void rebuild(Change change) {
        // While this phase lasts, currentChanged ignores the view's own moves of the current cell,
        // so the reset of the lines neither alters currentRow nor reaches the host.
        const EditPhases::Step rebuilding(phases, EditPhase::Rebuilding);
        change();
        layout.applySpans();
    }

    OVGrid* q;
    // Stands in while the host has set no handler, so events is never null. Both members come
    // before model, whose construction already uses the pointer.
    GridEvents noEvents;
    GridEvents* events = &noEvents;
    UiServices* ui = nullptr;
    QString programFolder;
    QTableView* view;
    GridModel* model;
    GridColumnLayout layout;
    GridDelegate* delegate;
    GridSelection* selection;
    QTimer tipTimer;
    QPoint tipPoint;
    bool tipsOn = false;

    // The grid's own steps under way. Whether a cell is open and a row pending is read
    // from the editor and the model, which the view can change under the grid.
    EditPhases phases;
    int currentRow = -1; // data row; -1 is the new-record row
    int currentColumn = 0;
};

OVGrid::Private::Private(OVGrid* grid)
    : q(grid), view(new QTableView(q)), model(new GridModel(events, view->palette(), q)),
      layout(*view, *model) {
    view->setObjectName(QStringLiteral("Grid"));
    auto* box = new QVBoxLayout(q);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(view);

    view->setModel(model);
    delegate = new GridDelegate(*model, q);
    view->setItemDelegate(delegate);
    // The view does not delete a selection model that is replaced, so the plain one is fetched
    // first and deleted once the new one is in place.
    selection = new GridSelection(model, q);
    QItemSelectionModel* plain = view->selectionModel();
    view->setSelectionModel(selection);
    delete plain;
    // When storing throws, the error goes to the host and allowed is still invalid, so the current
    // cell stays where it is.
    selection->setGate([this](const QModelIndex& wanted) {
        QModelIndex allowed;
        shielded([&] { allowed = gate(wanted); });
        return allowed;
    });
    new GridAccessibility(view);
    auto* lineStyle = new GridLineStyle();
    lineStyle->setParent(q);
    view->setStyle(lineStyle);

    // The view opens no cell by itself; cells open through openCell, so that the host's BeforeEdit
    // is asked first.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setTabKeyNavigation(true);
    view->setWordWrap(true);
    view->verticalHeader()->setSectionsClickable(false);
    view->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Rows one line high, as a register is read line by line.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    // Without tracking, mouse moves would arrive only while a button is held, and the tips would
    // not start.
    view->viewport()->setMouseTracking(true);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);

    tipTimer.setSingleShot(true);
    tipTimer.setInterval(TipDelayMs);
    connect(&tipTimer, &QTimer::timeout, this, [this] { shielded([this] { showTip(); }); });
    connect(selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) { shielded([this, now] { currentChanged(now); }); });
    connect(delegate, &GridDelegate::editorKey, this,
            [this](int key) { shielded([this, key] { editorKey(key); }); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        shielded([this, old, now] { focusChanged(old, now); });
    });
}

QWidget* OVGrid::Private::openEditor() const {
    QWidget* editor = delegate->editor();
    // An editor the view has let go of (a reset of the rows) is not open any more.
    return editor != nullptr && view->indexWidget(delegate->editIndex()) == editor ? editor
                                                                                   : nullptr;
}

// Turns a data row and a column counted from 1 into a model index. Data row -1 gives the
// new-record line; an unknown row or column gives an invalid index, which callers take as nowhere
// to go.
QModelIndex OVGrid::Private::indexOf(int dataRow, int column) const {
    const int line = model->rows().lineOfDataRow(dataRow);
    if (line < 0 || column < 1 || column > model->gridColumnCount())
        return QModelIndex();
    return model->index(line, column - 1);
}

GridRow OVGrid::Private::rowAt(qint32 position) const {
    const int line = model->rows().lineOfPosition(position);
    if (line < 0)
        return GridRow();
    return GridRow{position, position, model->rows().line(line).dataRow};
}

// Goes through the gate like a move by mouse or key, so it can commit the open cell, store the row
// left behind, or be refused.
void OVGrid::Private::moveTo(int dataRow, int column) {
    const QModelIndex index = indexOf(dataRow, column);
    if (index.isValid())
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

// Puts the view back on the grid's current cell after the lines were rebuilt.
void OVGrid::Private::restoreCurrent() {
    model->setCurrentDataRow(currentRow);
    const QModelIndex index = indexOf(currentRow, currentColumn);
    if (!index.isValid() || index == view->currentIndex())
        return;
    // Lets the gate pass this move as it is: the cell is just being put back, and nothing is to be
    // committed or stored for it.
    const EditPhases::Step restoring(phases, EditPhase::Restoring);
    selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

// Decides where a wanted move ends. Group lines are refused. An open cell is committed first, and
// a pending row is stored when the move leaves the current row; if either is refused, the invalid
// index keeps the cell. Moves within the row leave its changes pending.
QModelIndex OVGrid::Private::gate(const QModelIndex& wanted) {
    if (phases.during(EditPhase::Restoring))
        return wanted;
    // A copy, not a reference: storing rebuilds the lines, and a reference into them would dangle
    // when the target is looked up below.
    const GridRowMap::Line line = model->rows().line(wanted.row());
    if (line.isGroupLine())
        return QModelIndex();
    const int column = wanted.column() + 1;
    if (!commitEditor())
        return QModelIndex();
    if (line.dataRow != currentRow && model->hasPending() && !storeRow())
        return QModelIndex();
    // Storing may have rebuilt the lines.
    return indexOf(line.dataRow, column);
}

// Takes over the view's new current cell and tells the host. The grid's own fields are set before
// the event, so a handler that asks for the current row gets the new one.
void OVGrid::Private::currentChanged(const QModelIndex& now) {
    if (phases.during(EditPhase::Rebuilding) || !now.isValid())
        return;
    const GridRowMap::Line& line = model->rows().line(now.row());
    if (line.isGroupLine())
        return;
    const int column = now.column() + 1;
    // Ends here after restoreCurrent, whose cell is the one already recorded; the host gets no
    // event for it.
    if (line.dataRow == currentRow && column == currentColumn)
        return;
    // Worked out from the lines as they are now. If the gate has just stored the row, this is its
    // key after the rebuild.
    const qint32 lastKey = keyOf(currentRow);
    const int lastColumn = currentColumn;
    currentRow = line.dataRow;
    currentColumn = column;
    model->setCurrentDataRow(currentRow);
    events->RowColChange(lastKey, lastColumn);
}

// Opens the current cell for editing and returns whether it is open; one already open counts as
// success. keyAscii is the typed character, or 0 when no character opened the cell, and goes to
// the host as it is.
bool OVGrid::Private::openCell(qint16 keyAscii) {
    if (openEditor() != nullptr)
        return true;
    QModelIndex index = indexOf(currentRow, currentColumn);
    if (!index.isValid() || !(model->flags(index) & Qt::ItemIsEditable))
        return false;
    bool cancel = false;
    {
        // Editing() answers true during this phase, so a handler of BeforeEdit already sees the
        // grid as editing.
        const EditPhases::Step opening(phases, EditPhase::Opening);
        events->BeforeEdit(keyOf(currentRow), currentColumn, keyAscii, cancel);
    }
    // The handler may have moved the current cell or rebuilt the lines, so the index from before
    // the event is not used again.
    index = indexOf(currentRow, currentColumn);
    if (cancel || !index.isValid())
        return false;
    view->scrollTo(index);
    view->edit(index);
    // Asks for the editor itself, since edit() returns nothing; the row header then shows what
    // really happened.
    const bool open = openEditor() != nullptr;
    model->setCellOpen(open);
    return open;
}

void OVGrid::Private::closeCell() {
    delegate->close();
    model->setCellOpen(false);
}

// Reads what the open editor holds into the pending row; an unreadable entry is refused
// with a message and the cell stays open.
bool OVGrid::Private::commitEditor() {
    QWidget* editor = openEditor();
    if (editor == nullptr)
        return true;
    const QModelIndex index = delegate->editIndex();
    const int column = index.column() + 1;
    const int dataRow = model->rows().line(index.row()).dataRow;
    const GridColumn& settings = model->gridColumn(column);
    Variant value;
    // An entry picked from the column's value list gives the value behind it, so its text is not
    // parsed. A negative item means typed text.
    const int item = delegate->chosenItem();
    if (item >= 0) {
        value = settings.ValueItems().at(item).value;
    } else {
        const QString text = delegate->editorText();
        const CellText cellText;
        const auto parsed = cellText.parse(text, settings.DataType());
        if (!parsed) {
            const QString name = settings.Caption().isEmpty() ? settings.Key() : settings.Caption();
            if (ui != nullptr)
                ui->MessageBox(CellText::refusal(text, settings.DataType(), name),
                               UiServices::Icon::Critical);
            editor->setFocus();
            return false;
        }
        value = *parsed;
    }
    // Key, row and value are taken while the editor is there to ask; from here on the cell is
    // closed.
    const qint32 key = keyOf(dataRow);
    closeCell();
    const Variant before = model->value(dataRow, column);
    // An entry that changes nothing makes no pending row, so opening and leaving a cell causes no
    // store. Two empty values count as equal even if they do not compare so.
    if (!(value == before) && !(value.isEmpty() && before.isEmpty()))
        model->setPending(dataRow, column, value);
    // Sent for an unchanged entry too, to match the BeforeEdit that came before.
    events->AfterEdit(key, column);
    return true;
}

// Drops the entry but still sends AfterEdit, unlike closeCell alone. Changes already pending in
// the row are kept.
void OVGrid::Private::cancelCell() {
    if (openEditor() == nullptr)
        return;
    const QModelIndex index = delegate->editIndex();
    const qint32 key = keyOf(model->rows().line(index.row()).dataRow);
    closeCell();
    events->AfterEdit(key, index.column() + 1);
}

// The flag tells the two failures apart. If write itself throws, it has to leave the row set in
// order, as writePending does by cancelling its edit. If WriteDerived or the commit throws, the
// row is already in the row set and is taken back here. The error is passed on in both cases.
template <typename Write> void OVGrid::Private::writeWithDerived(Write write) {
    Recordset& rs = *model->recordset();
    Transaction transaction(rs.connection());
    bool written = false;
    try {
        write();
        written = true;
        events->WriteDerived();
        transaction.commit();
    } catch (const AppError&) {
        if (written)
            rs.RevertLastWrite();
        throw;
    }
}

// Stores the pending row: ask the host, fill empty cells, write, rebuild, then report. True when
// nothing is left to store, false when the host cancels. An AppError from the write leaves the
// method before the rebuild, with the row still pending.
bool OVGrid::Private::storeRow() {
    if (!model->hasPending())
        return true;
    bool cancel = false;
    bool added = false;
    {
        // During this phase Col() does nothing and changes of focus are ignored, so a message box
        // or a handler cannot start another move or store midway.
        const EditPhases::Step storing(phases, EditPhase::Storing);
        events->BeforeUpdate(cancel);
        // The handler may itself have dropped the pending row; there is nothing to write then, and
        // its cancel flag alone decides the result.
        if (!model->hasPending())
            return !cancel;
        if (!cancel) {
            model->fillEmptyCells();
            // Data row -1 marks the new-record row, so a negative row here means that the store
            // adds one.
            added = model->pendingDataRow() < 0;
            writeWithDerived([this] { model->writePending(); });
        }
    }
    if (cancel) {
        // The row stays in edit mode, its current cell open again.
        openCell(0);
        return false;
    }
    // The Storing phase has ended, so a handler of AfterUpdate below may move the cell, and finds
    // the new lines and the current cell in place.
    rebuild([&] { model->rowStored(added); });
    restoreCurrent();
    events->AfterUpdate();
    return true;
}

// Handles the keys the delegate passes on from the open editor. Return stores the whole row, Tab
// commits the cell and moves, Escape gives up the entry.
void OVGrid::Private::editorKey(int key) {
    switch (key) {
    case Qt::Key_Return:
        q->Update();
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (commitEditor()) {
            // The view does the moving. This event has no text, so viewKey lets it through instead
            // of taking it for typing; an unreadable entry stops the move before it is sent.
            QKeyEvent move(QEvent::KeyPress, key,
                           key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QCoreApplication::sendEvent(view, &move);
        }
        break;
    case Qt::Key_Escape:
        cancelCell();
        break;
    default:
        break;
    }
}

// Returns true for a key used up here and false for one the view is to handle, such as the arrows.
bool OVGrid::Private::viewKey(QKeyEvent* key) {
    // Shift is not among these, as capitals are typed with it; shortcuts with the other modifiers
    // are left to the view.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_F2:
        openCell(0);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        q->Update();
        return true;
    case Qt::Key_Escape:
        // The first Escape gives up the cell's entry, a second one the row's changes.
        if (openEditor() != nullptr)
            cancelCell();
        else
            model->cancelPending();
        return true;
    default:
        break;
    }
    const QString typed = key->text();
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    if (QWidget* editor = openEditor()) {
        // An editor can hand its focus on to a part of itself, so the key is sent to whichever
        // widget has the focus afterwards.
        editor->setFocus();
        QCoreApplication::sendEvent(QApplication::focusWidget(), key);
    } else if (openCell(qint16(typed.at(0).unicode()))) {
        // The key that opened the cell went to the view, so the editor is given its text here as
        // the start of the entry.
        delegate->startWith(typed);
    }
    // Used up even if the cell did not open; otherwise the view would take the character for its
    // keyboard search and jump to another cell.
    return true;
}

// Follows the parents upwards, so a cell editor inside the view counts as in the grid. A null
// widget, as when no widget has the focus, does not.
bool OVGrid::Private::inGrid(const QWidget* widget) const {
    for (; widget != nullptr; widget = widget->parentWidget())
        if (widget == q)
            return true;
    return false;
}

void OVGrid::Private::focusChanged(QWidget* old, QWidget* now) {
    // Setting the focus back in leaveGrid changes the focus again; without this check that would
    // report or validate a second time.
    if (phases.during(EditPhase::Leaving) || phases.during(EditPhase::Storing))
        return;
    const bool wasIn = inGrid(old);
    const bool isIn = inGrid(now);
    if (isIn && !wasIn) {
        events->GotFocus();
        return;
    }
    // Only a move to another control of the same window validates; a dialog or another
    // program taking the focus does not.
    if (wasIn && !isIn && now != nullptr && now->window() == q->window()) {
        const EditPhases::Step leaving(phases, EditPhase::Leaving);
        leaveGrid();
    }
}

// Validates when the focus goes to another control: commit the cell, ask the host, store the row.
// If any of these refuses, the focus comes back. After an unreadable entry commitEditor has
// already set it to the editor.
void OVGrid::Private::leaveGrid() {
    if (!commitEditor())
        return;
    bool cancel = false;
    events->Validate(cancel);
    // The inner shield reports a failed store to the host and then treats it like a refusal, so
    // the focus still returns to the grid.
    if (!cancel && !shielded([&] { cancel = !q->Update(); }))
        cancel = true;
    if (cancel) {
        // A store the host cancelled has usually opened the cell again; the focus then belongs in
        // its editor, otherwise in the view.
        QWidget* editor = openEditor();
        (editor != nullptr ? editor : static_cast<QWidget*>(view))->setFocus();
    }
}

void OVGrid::Private::showTip() {
    if (!tipsOn)
        return;
    // Looked up when the delay is over, since the rows may have changed or scrolled under the
    // pointer.
    const QModelIndex index = view->indexAt(tipPoint);
    if (!index.isValid())
        return;
    const GridRowMap::Line& line = model->rows().line(index.row());
    if (line.isGroupLine())
        return;
    QString text;
    events->FetchCellTip(keyOf(line.dataRow), index.column() + 1, 0, text);
    if (text.isEmpty())
        return;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QToolTip::showText(view->viewport()->mapToGlobal(tipPoint), text, view->viewport(),
                       view->visualRect(index));
}

// Starts as handled, so an event whose handling ended in an error is not passed on to the view as
// well.
bool OVGrid::Private::eventFilter(QObject* object, QEvent* event) {
    bool handled = true;
    shielded([&] { handled = filter(object, event); });
    return handled;
}

bool OVGrid::Private::filter(QObject* object, QEvent* event) {
    if (object == view) {
        if (event->type() == QEvent::KeyPress)
            return viewKey(static_cast<QKeyEvent*>(event));
        // A new desktop or program theme repaints the rows in its colours.
        if (event->type() == QEvent::PaletteChange)
            model->setPalette(view->palette());
        return false;
    }
    if (object != view->viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        const QModelIndex index =
            view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // The first click has normally made this cell current. If the gate refused that, the cells
        // differ and the double click opens nothing.
        if (index.isValid() && index == view->currentIndex()) {
            openCell(0);
            return true;
        }
        return false;
    }
    case QEvent::MouseMove:
        if (tipsOn) {
            const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (view->indexAt(point) != view->indexAt(tipPoint))
                QToolTip::hideText();
            tipPoint = point;
            // Starts the delay afresh with each move, so the tip appears once the pointer has
            // rested for 500 ms.
            tipTimer.start();
        }
        return false;
    case QEvent::Leave:
        tipTimer.stop();
        return false;
    case QEvent::ToolTip:
        // Tips come from FetchCellTip after their own delay only.
        return true;
    case QEvent::Resize:
        layout.applyFill();
        return false;
    default:
        return false;
    }
}

OVGrid::OVGrid(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(this)) {}

// The order matters here: the pending row is dropped, the filters come off, the view goes, and the
// gate is emptied last.
OVGrid::~OVGrid() {
    d->model->cancelPending();
    // Destroying the view sends events to its viewport after the view is no scroll area
    // any more, which the filter must not see.
    d->view->viewport()->removeEventFilter(d.get());
    d->view->removeEventFilter(d.get());
    // The view goes first, so that nothing asks the host for cells while the grid goes.
    delete d->view;
    // The selection is a child of the grid and outlives d, to which its gate points; an empty gate
    // can no longer reach it.
    d->selection->setGate({});
}

// A null handler brings back the built-in one. The model holds a pointer of its own, so both are
// changed together.
void OVGrid::SetEventHandler(GridEvents* handler) {
    d->events = handler != nullptr ? handler : &d->noEvents;
    d->model->setEventHandler(d->events);
}

void OVGrid::SetUiServices(UiServices* ui) {
    d->ui = ui;
}

void OVGrid::SetProgramFolder(const QString& folder) {
    d->programFolder = folder;
}

Variant OVGrid::ColumnValue(int columnID) const {
    return d->model->value(d->currentRow, columnID);
}

// Changes the pending row without opening a cell, so neither BeforeEdit nor AfterEdit is sent; the
// value is written when the row is stored.
void OVGrid::SetColumnValue(int columnID, const Variant& value) {
    d->model->setPending(d->currentRow, columnID, value);
}

void OVGrid::ShowToolTips(bool on) {
    d->tipsOn = on;
    if (!on) {
        d->tipTimer.stop();
        QToolTip::hideText();
    }
}

// Drops the current edit, reads the rows again and goes to the old position plus reposToRow. From
// position 5, -1 leads to 4. The sum is kept between 1 and the row count, so going too far ends on
// the new-record row or the last row.
void OVGrid::Refetch(int reposToRow) {
    RedrawEnabled(false);
    CancelEdit();
    // Taken before the reread, because the position is worked out from the old lines.
    const qint32 target = Current().Position + reposToRow;
    const int column = d->currentColumn;
    d->rebuild([&] { d->model->reread(); });
    if (RowCount() > 0) {
        const GridRow row = d->rowAt(std::clamp(target, 1, RowCount()));
        d->currentRow = row.DataRow;
        d->currentColumn = column;
        d->restoreCurrent();
    }
    RedrawEnabled(true);
    // The current row may be another one now: let the host recompute what it enables.
    d->events->RowColChange(0, 0);
}

// Commits the cell and then stores the row. False means an unreadable entry or a host that
// cancelled, with the edit kept; an AppError from storing goes to the caller. With nothing to
// store it is true.
bool OVGrid::Update() {
    return d->commitEditor() && d->storeRow();
}

void OVGrid::RedrawEnabled(bool on) {
    setUpdatesEnabled(on);
    if (on)
        d->view->viewport()->update();
}

// Throws away the open entry and the row's pending changes without sending AfterEdit.
void OVGrid::CancelEdit() {
    d->closeCell();
    d->model->cancelPending();
}

void OVGrid::DataSource(Recordset* rs) {
    CancelEdit();
    std::vector<std::unique_ptr<GridColumn>> columns;
    // A null or closed row set gets no columns, so the current column below becomes 0 and there is
    // no cell to restore.
    const bool bound = rs != nullptr && rs->IsOpen();
    if (bound) {
        for (int field = 0; field < rs->FieldCount(); ++field) {
            const Recordset::Field& info = rs->FieldInfo(field);
            columns.push_back(std::unique_ptr<GridColumn>(
                new GridColumn(this, field + 1, info.name, info.name, dataTypeOf(info.type))));
        }
    }
    d->rebuild([&] { d->model->bind(rs, std::move(columns)); });
    d->layout.reset();
    // Position 1 is the new-record row, so the grid starts on position 2, the first data row, if
    // there is one.
    d->currentRow = RowCount() > 1 ? d->rowAt(2).DataRow : -1;
    d->currentColumn = ColumnCount() > 0 ? 1 : 0;
    d->restoreCurrent();
    d->layout.applyFill();
    // Zeros, since no earlier cell of this row set exists to report as the one left.
    d->events->RowColChange(0, 0);
}

double OVGrid::Width() const {
    return d->layout.toTwips(width());
}

double OVGrid::Left() const {
    return d->layout.toTwips(isWindow() ? 0 : mapTo(window(), QPoint(0, 0)).x());
}

double OVGrid::TwipsPerPixel() const {
    return d->layout.twipsPerPixel();
}

int OVGrid::ColumnCount() const {
    return d->model->gridColumnCount();
}

GridColumn& OVGrid::Column(int index) {
    return d->model->gridColumn(index);
}

// Adds a computed column behind the existing ones: after six columns it is number 7 with the key
// Computed7. Its caption is empty and its type Double until the caller changes them.
GridColumn& OVGrid::AddColumn() {
    const int index = ColumnCount() + 1;
    auto column = std::unique_ptr<GridColumn>(new GridColumn(
        this, index, QStringLiteral("Computed%1").arg(index), QString(), GridColumn::Double));
    column->mAlignment = Qt::AlignRight | Qt::AlignVCenter;
    d->rebuild([&] { d->model->addColumn(std::move(column)); });
    d->layout.columnAdded(index);
    return Column(index);
}

void OVGrid::AddGroup(int column, const QString& captionExpression) {
    // Parsed first, so an expression that cannot be read throws before the open cell or the lines
    // are touched.
    const GroupCaption caption(captionExpression);
    d->closeCell();
    d->rebuild([&] { d->model->setGrouping(column, caption); });
    d->restoreCurrent();
}

void OVGrid::ClearGroups() {
    d->closeCell();
    d->rebuild([&] { d->model->setGrouping(0, GroupCaption()); });
    d->restoreCurrent();
}

int OVGrid::GroupCount() const {
    return int(d->model->rows().groups().size());
}

// Position 1 is the new-record row, which belongs to no group, so groups are looked up from
// position 2 on. Without a group the value is empty.
Variant OVGrid::GroupValue(qint32 rowKey) const {
    const GridRow row = RowByKey(rowKey);
    const int group = row.Position > 1 ? d->model->rows().groupOfDataRow(row.DataRow) : -1;
    return group < 0 ? Variant() : d->model->rows().groups()[group].value;
}

void OVGrid::SetStyleBackColor(const QString& style, const QColor& color) {
    d->model->setStyleBackColor(style, color);
}

QColor OVGrid::StyleBackColor(const QString& style) const {
    return d->model->styleBackColor(style);
}

// Goes from the data row to its position and back to a full row; when nothing is bound the
// position is 0 and the row is a default one.
GridRow OVGrid::Current() const {
    return d->rowAt(d->keyOf(d->currentRow));
}

GridRow OVGrid::RowAt(qint32 position) const {
    return d->rowAt(position);
}

GridRow OVGrid::RowByKey(qint32 key) const {
    return d->rowAt(key);
}

qint32 OVGrid::RowCount() const {
    return d->model->rows().positionCount();
}

bool OVGrid::Editing() const {
    return d->phases.during(EditPhase::Opening) || d->openEditor() != nullptr;
}

bool OVGrid::EditPending() const {
    return d->model->hasPending();
}

void OVGrid::SetEditing(bool editing) {
    if (editing)
        d->openCell(0);
    else
        d->commitEditor();
}

// A column out of range is ignored, as is any call while a row is being stored. Otherwise the move
// passes the gate and commits the open cell first.
void OVGrid::Col(int column) {
    if (d->phases.during(EditPhase::Storing) || column < 1 || column > ColumnCount())
        return;
    d->moveTo(d->currentRow, column);
}

int OVGrid::CurrentColumn() const {
    return d->currentColumn;
}

Variant OVGrid::DBArrayValue(int dataRow, int column) const {
    return d->model->value(dataRow, column);
}

quint64 OVGrid::FetchRound() const {
    return d->model->fetchRound();
}

void OVGrid::Delete() {
    const GridRow row = Current();
    // Leaves out the new-record row at position 1 and the case of no row.
    if (row.Position < 2)
        return;
    CancelEdit();
    bool cancel = false;
    d->events->BeforeDelete(cancel);
    if (cancel)
        return;
    Recordset* rs = d->model->recordset();
    rs->MoveTo(row.DataRow);
    d->writeWithDerived([rs] { rs->Delete(); });
    // With rows at positions 1 to 5, deleting 3 stays at 3, while deleting 5 goes to 4. After the
    // last data row the new-record row becomes current.
    d->rebuild([&] { d->model->rowDeleted(); });
    // The next row takes the deleted row's place; at the end, the row before it.
    d->currentRow = d->rowAt(std::min(row.Position, RowCount())).DataRow;
    d->restoreCurrent();
    // The key was taken before the deletion, so it names the position the deleted row had.
    d->events->RowColChange(row.Key, d->currentColumn);
    d->events->AfterDelete();
}

void OVGrid::MoveToRowKey(qint32 rowKey) {
    const GridRow row = RowByKey(rowKey);
    if (row.Position > 0)
        d->moveTo(row.DataRow, d->currentColumn);
}

bool OVGrid::ExportHtml(const QString& path) const {
    return GridPrinter(*d->view, *d->model).exportHtml(path, *d->events);
}

// Not shielded: an AppError from printing goes to the caller, not to the host's Error event.
void OVGrid::PrintMe() {
    GridPrinter(*d->view, *d->model).print(d->programFolder, *d->events, d->ui);
}

QTableView* OVGrid::InnerGrid() const {
    return d->view;
}

// The calls from here on go straight to the model or the layout. Columns count from 1, and widths
// are in twips, 1440 to the inch.
void OVGrid::columnChanged(int index) {
    d->model->columnChanged(index);
}

double OVGrid::columnWidth(int index) const {
    return d->layout.width(index);
}

void OVGrid::setColumnWidth(int index, double twips) {
    d->layout.setWidth(index, twips);
}

double OVGrid::columnLeft(int index) const {
    return d->layout.left(index);
}

void OVGrid::setColumnHidden(int index, bool hidden) {
    d->layout.setHidden(index, hidden);
}

int OVGrid::columnDisplayPosition(int index) const {
    return d->layout.displayPosition(index);
}

void OVGrid::setColumnDisplayPosition(int index, int position) {
    d->layout.setDisplayPosition(index, position);
}
