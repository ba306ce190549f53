/*
 * Builds a JSON picture of the window afresh for each request and keeps none of it between
 * requests. ListenIfAsked opens the server and answers the lines that come in; State gathers the
 * top-level keys, with the helpers above it turning a dialog, list, tree or grid into one piece
 * each. Points are global screen pixels, at the centre of the thing to be clicked. Some keys
 * appear only while their subject exists or shows, and State stops early while no database is
 * open, so a reader must allow for missing keys.
 */
#include "StateProbe.h"

#include "OVGrid.h"
#include "UpDown.h"
#include "WelcomePanel.h"
#include "frmController.h"
#include "frmReports.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// The rectangle must be in this widget's own coordinates, which is why callers with item
// rectangles pass the viewport and not the view. A 20 by 20 rectangle at the origin of a widget at
// (100, 50) gives [109, 59], since QRect's centre rounds down.
QJsonArray centre(const QWidget* widget, const QRect& local) {
    const QPoint point = widget->mapToGlobal(local.center());
    return QJsonArray{point.x(), point.y()};
}

QJsonArray centre(const QWidget* widget) {
    return centre(widget, widget->rect());
}

// A totals box's text beside the width it takes and the width the box gives it.
QJsonObject fitOf(const QLineEdit* box) {
    // The style needs an option describing the box, and QLineEdit's own way of filling one is
    // protected, so it is filled by hand here. With contents 84 pixels wide the room is 80, and a
    // text that needs 81 does not fit.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? 1 : 0;
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    // QLineEdit keeps two pixels free on either side of its text.
    return {{QStringLiteral("text"), box->text()},
            {QStringLiteral("needs"), box->fontMetrics().horizontalAdvance(box->text())},
            {QStringLiteral("room"), contents.width() - 4}};
}

// Climbs from the widget to its window, putting each name in front, so the outermost comes first.
// A widget without an object name is given by its class. Null gives an empty string, which State
// relies on when nothing has the focus.
QString pathOf(const QWidget* widget) {
    QStringList names;
    for (; widget != nullptr; widget = widget->parentWidget())
        names.prepend(widget->objectName().isEmpty()
                          ? QString::fromLatin1(widget->metaObject()->className())
                          : widget->objectName());
    return names.join(u'/');
}

QJsonObject dialogOf(QWidget* box) {
    QJsonObject dialog{
        {QStringLiteral("class"), QString::fromLatin1(box->metaObject()->className())},
        {QStringLiteral("title"), box->windowTitle()},
        {QStringLiteral("name"), box->objectName()}};
    if (const auto* message = qobject_cast<QMessageBox*>(box))
        dialog[QStringLiteral("text")] = message->text();
    // What its named labels say and its named lists hold, a row's columns joined by "|";
    // inside its groups and parts too.
    QJsonObject texts;
    // isVisible is false as well when a parent is hidden, so labels on a page that is not showing
    // stay out. Two labels of the same name share one key, and the later one wins.
    for (const QLabel* label : box->findChildren<QLabel*>())
        if (!label->objectName().isEmpty() && label->isVisible())
            texts[label->objectName()] = label->text();
    for (const QTreeWidget* list : box->findChildren<QTreeWidget*>()) {
        if (list->objectName().isEmpty() || !list->isVisible())
            continue;
        QJsonArray rows;
        // Only top-level rows are read; children of a row are not listed. Cells "Rent" and
        // "900.00" become "Rent|900.00".
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list->columnCount(); ++column)
                cells << list->topLevelItem(row)->text(column);
            rows << cells.join(u'|');
        }
        texts[list->objectName()] = rows;
    }
    dialog[QStringLiteral("texts")] = texts;
    // Where its named controls are, for a case that clicks them.
    QJsonObject at;
    // The search goes through all levels, so named parts that Qt makes inside its own widgets,
    // such as scroll area viewports, can appear among the keys too.
    for (QWidget* control : box->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || !control->isVisible())
            continue;
        // An option button or a check box takes a click on its mark, not on the blank
        // beyond its text.
        const bool option = qobject_cast<QRadioButton*>(control) != nullptr ||
                            qobject_cast<QCheckBox*>(control) != nullptr;
        // The square at the left edge is as wide as the control is high: a check box 200 wide and
        // 20 high gets x 9 from its left edge, where the plain centre would be 99.
        at[control->objectName()] =
            option ? centre(control, QRect(0, 0, control->height(), control->height()))
                   : centre(control);
    }
    dialog[QStringLiteral("at")] = at;
    return dialog;
}

// The items of an open drop-down list, each with where it shows.
QJsonArray itemsOf(const QAbstractItemView* list) {
    QJsonArray items;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QRect rect = list->visualRect(index);
        // visualRect gives viewport coordinates, and a row scrolled out of sight has a rectangle
        // outside the viewport. Such rows are left out because a click could not reach them.
        if (rect.isEmpty() || !list->viewport()->rect().intersects(rect))
            continue;
        items.append(QJsonObject{{QStringLiteral("text"), index.data().toString()},
                                 {QStringLiteral("at"), centre(list->viewport(), rect)}});
    }
    return items;
}

QJsonArray arrowOf(QComboBox* combo) {
    // Only the style knows where the arrow is drawn, and it needs to know whether the box is
    // editable. The rectangle it returns is in the combo box's own coordinates, as centre expects.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    return centre(combo, combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxArrow, combo));
}

QJsonObject treeOf(QTreeWidget* tree) {
    QJsonArray nodes;
    // The iterator goes through the whole tree, parents before children, collapsed branches
    // included. Nodes under a collapsed parent have an empty rectangle and are skipped; those
    // merely scrolled away are still listed, with a point outside the viewport.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QRect rect = tree->visualItemRect(*it);
        if (rect.isEmpty())
            continue;
        nodes.append(QJsonObject{{QStringLiteral("text"), (*it)->text(0)},
                                 {QStringLiteral("at"), centre(tree->viewport(), rect)}});
    }
    const QTreeWidgetItem* current = tree->currentItem();
    return QJsonObject{{QStringLiteral("current"), current ? current->text(0) : QString()},
                       {QStringLiteral("nodes"), nodes}};
}

// The text of a table's last cell: a report's last figure.
QString lastFigure(const QTableWidget& table) {
    // An empty table asks for row -1, for which QTableWidget returns null, as it does for a cell
    // never given an item. Both give an empty string.
    const QTableWidgetItem* item = table.item(table.rowCount() - 1, table.columnCount() - 1);
    return item ? item->text() : QString();
}

QJsonObject gridOf(OVGrid* grid) {
    QTableView* view = grid->InnerGrid();
    const QAbstractItemModel* model = view->model();
    const QHeaderView* header = view->horizontalHeader();
    QJsonArray columns;
    for (int column = 0; column < model->columnCount(); ++column) {
        // Columns are listed in the model's order, while the position follows the header's present
        // order and scrolling; "visual" tells the place on screen. A hidden column has no width,
        // so "hidden" must be looked at before its point is used.
        const QRect rect(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                         header->height());
        columns.append(QJsonObject{
            {QStringLiteral("caption"), model->headerData(column, Qt::Horizontal).toString()},
            {QStringLiteral("hidden"), header->isSectionHidden(column)},
            {QStringLiteral("visual"), header->visualIndex(column)},
            {QStringLiteral("at"), centre(header, rect)}});
    }
    QJsonArray lines;
    // Every row of the model is listed, scrolled into view or not, with the text as displayed. A
    // span above 1 marks a cell drawn across its neighbours.
    for (int line = 0; line < model->rowCount(); ++line) {
        QJsonArray cells;
        QJsonArray spans;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells.append(model->index(line, column).data().toString());
            spans.append(view->columnSpan(line, column));
        }
        // Only the height is kept. A click on a cell takes x from the column's point and y from
        // its line.
        const QRect rect = view->visualRect(model->index(line, 0));
        lines.append(QJsonObject{
            {QStringLiteral("header"), model->headerData(line, Qt::Vertical).toString()},
            {QStringLiteral("cells"), cells},
            {QStringLiteral("spans"), spans},
            {QStringLiteral("y"), view->viewport()->mapToGlobal(rect.center()).y()}});
    }
    const GridRow current = grid->Current();
    return QJsonObject{{QStringLiteral("position"), current.Position},
                       {QStringLiteral("column"), grid->CurrentColumn()},
                       {QStringLiteral("editing"), grid->Editing()},
                       {QStringLiteral("pending"), grid->EditPending()},
                       {QStringLiteral("columns"), columns},
                       {QStringLiteral("lines"), lines}};
}

} // namespace

StateProbe::StateProbe(frmController& window) : mWindow(window) {}

void StateProbe::ListenIfAsked() {
    const QString name = qEnvironmentVariable("OTW_E2E_PROBE");
    // An unset variable and an empty one count the same: no server is made and mServer stays null.
    if (name.isEmpty())
        return;
    mServer = new QLocalServer(this);
    // Only this user may ask.
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    // The access option must be set before this call to have an effect. A failure is only logged,
    // so the program runs on without its probe.
    if (!mServer->listen(name))
        qWarning("The test probe cannot listen on %s", qPrintable(name));
    connect(mServer, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so they are taken until none is
        // left.
        while (QLocalSocket* socket = mServer->nextPendingConnection()) {
            // A socket is a child of the server and would otherwise stay in memory until the
            // server goes.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // A line may arrive in pieces: an unfinished one stays buffered until a later
                // readyRead completes it, and several complete ones are answered in turn. Trimming
                // removes the line end, with or without a carriage return; other words get no
                // reply.
                while (socket->canReadLine())
                    if (socket->readLine().trimmed() == "state")
                        socket->write(State() + '\n');
            });
        }
    });
}

QByteArray StateProbe::State() const {
    frmController& w = mWindow;
    QJsonObject state;
    state[QStringLiteral("title")] = w.windowTitle();
    state[QStringLiteral("size")] = QJsonArray{w.width(), w.height()};
    QWidget* focus = QApplication::focusWidget();
    state[QStringLiteral("focus")] = pathOf(focus);
    state[QStringLiteral("focusInGrid")] = focus != nullptr && w.Grid->isAncestorOf(focus);
    // No key is written while none of the program's windows is active.
    if (const QWidget* active = QApplication::activeWindow())
        state[QStringLiteral("active")] = active->windowTitle();
    // Read before the database check, so a dialog that opens while the window is still loading can
    // be seen.
    if (QWidget* modal = QApplication::activeModalWidget())
        state[QStringLiteral("modal")] = dialogOf(modal);
    // A window that has not loaded (or failed to) shows nothing else yet.
    if (!w.Globals().Database)
        return QJsonDocument(state).toJson(QJsonDocument::Compact);
    // A popup may be a menu or a drop-down list; items are given only when it contains an item
    // view.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        state[QStringLiteral("popup")] = pathOf(popup);
        if (const auto* list = popup->findChild<QAbstractItemView*>())
            state[QStringLiteral("popupItems")] = itemsOf(list);
    }
    // A list has the focus itself, or through the editor of an editable one.
    auto* combo = qobject_cast<QComboBox*>(focus);
    // An editable combo box's line edit is its direct child, so one step up from the focus is
    // enough.
    if (combo == nullptr && focus != nullptr)
        combo = qobject_cast<QComboBox*>(focus->parentWidget());
    if (combo != nullptr)
        state[QStringLiteral("comboText")] = combo->currentText();
    // This is the text as typed so far, whether or not it has been stored.
    if (const auto* line = qobject_cast<QLineEdit*>(focus))
        state[QStringLiteral("editorText")] = line->text();
    // The view goes out as its enum number, so reordering ViewKind changes what readers get.
    if (clsView* view = w.Globals().View.get())
        state[QStringLiteral("view")] = qint32(view->View());
    // The Reports window: the report shown, its chart's size and its table's rows.
    if (const auto* reports = w.findChild<frmReports*>())
        state[QStringLiteral("reports")] = QJsonObject{
            {QStringLiteral("report"), reports->CurrentReport().Title()},
            {QStringLiteral("chart"), QJsonArray{reports->chartView->viewport()->width(),
                                                 reports->chartView->viewport()->height()}},
            {QStringLiteral("rows"), reports->tblFigures->rowCount()},
            {QStringLiteral("last"), lastFigure(*reports->tblFigures)}};
    state[QStringLiteral("month")] = w.cmbPeriod->currentText();
    state[QStringLiteral("year")] = w.txtYear->text();
    state[QStringLiteral("total")] = w.txtTotal->text();
    state[QStringLiteral("total2")] = w.txtTotal2->text();
    QJsonArray fits;
    // A hidden box is passed over, so the array may be shorter than two and an entry's position
    // does not tell which box it came from.
    for (const QLineEdit* box : {w.txtTotal, w.txtTotal2})
        if (box->isVisible())
            fits << fitOf(box);
    state[QStringLiteral("totalsFit")] = fits;
    state[QStringLiteral("status")] = w.PanelText();
    // An empty string stands for a disabled action, so one key tells both whether there is a step
    // and what it is called.
    state[QStringLiteral("undo")] = w.mnuE_Undo->isEnabled() ? w.mnuE_Undo->text() : QString();
    state[QStringLiteral("redo")] = w.mnuE_Redo->isEnabled() ? w.mnuE_Redo->text() : QString();
    if (w.progressBar->isVisible())
        state[QStringLiteral("progress")] =
            QJsonArray{w.progressBar->value(), w.progressBar->maximum()};
    state[QStringLiteral("tree")] = treeOf(w.TreeView);
    state[QStringLiteral("grid")] = gridOf(w.Grid);

    QJsonObject at{{QStringLiteral("TreeView"), centre(w.TreeView)},
                   {QStringLiteral("cmbPeriod"), centre(w.cmbPeriod)},
                   {QStringLiteral("txtYear"), centre(w.txtYear)}};
    // Only the combo box that has the focus gets a point for its arrow.
    if (combo != nullptr)
        at[QStringLiteral("comboArrow")] = arrowOf(combo);
    // The spin button names its two buttons, which gives the keys "upDown.up" and "upDown.down".
    for (QWidget* arrow : w.upDown->findChildren<QWidget*>())
        if (!arrow->objectName().isEmpty())
            at[QStringLiteral("upDown.") + arrow->objectName()] = centre(arrow);
    QJsonObject enabled;
    for (QAction* action : w.findChildren<QAction*>()) {
        if (action->objectName().isEmpty())
            continue;
        enabled[action->objectName()] = action->isEnabled();
        // The toolbar returns null for an action it does not carry; such an action is still listed
        // in "enabled" but has no point.
        if (QWidget* button = w.Toolbar->widgetForAction(action))
            at[action->objectName()] = centre(button);
    }
    // The welcome panel of a first start, and where its buttons are while it shows.
    state[QStringLiteral("welcome")] = w.welcomePanel->isVisible();
    if (w.welcomePanel->isVisible())
        for (const QPushButton* button : w.welcomePanel->findChildren<QPushButton*>())
            at[QStringLiteral("WelcomePanel.") + button->objectName()] = centre(button);
    // Assignment stores the object's value as it is now, so points must be added before this line
    // to reach the reply.
    state[QStringLiteral("at")] = at;
    state[QStringLiteral("enabled")] = enabled;
    // The check items of the menus, on or off.
    QJsonObject checked;
    for (const QAction* action : w.findChildren<QAction*>())
        if (action->isCheckable() && !action->objectName().isEmpty())
            checked[action->objectName()] = action->isChecked();
    state[QStringLiteral("checked")] = checked;
    // The menu bar's titles, in the language the program speaks.
    QJsonArray menus;
    // The titles keep their "&" accelerator marks.
    for (const QAction* menu : w.menuBar()->actions())
        menus << menu->text();
    state[QStringLiteral("menus")] = menus;
    // Compact form has no line breaks, and those inside texts are escaped, so the newline added by
    // the socket code ends exactly one reply.
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}
