/*
 * Checks how a grid control treats its columns: sizes in twips, order and hiding, drop-down lists,
 * computed cells, tips, HTML export and default look. Each test works on its own GridFixture,
 * which holds the grid, its database and a log of the events raised. Binding a view builds the
 * columns anew, so a test binds before it sets them up; it then drives the widget by calls, keys
 * or mouse and compares cell texts, logged events and stored values. Columns and row positions
 * passed to the grid count from 1, while the Qt model, view and header, and the lines given to
 * text(), count from 0.
 */
#include "GridFixture.h"
#include "TestMain.h"

#include <QComboBox>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QToolTip>

// Qt Test calls the private slots itself: initTestCase once, then init and cleanup around each
// test and each of its data rows. A slot whose name ends in _data fills the table that the test of
// the same name reads with QFETCH.
class ColumnsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GridFixture> f;

    // Walks the header by visual index, so a moved column appears at its new place. Hidden
    // sections are still part of count() and have to be skipped here.
    QStringList shownCaptions() const {
        QStringList captions;
        const QHeaderView* header = f->view()->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical))
                captions << f->grid->Column(logical + 1).Caption();
        }
        return captions;
    }
    // Gives the exported page as text, or a null string when the export or the opening of the file
    // fails. The file must be read before the return, because dir deletes its folder when it goes
    // out of scope.
    QString exported() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.html"));
        if (!f->grid->ExportHtml(path))
            return QString();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    // The expected texts, such as 1,000.00 and 3/5/06, are in US form, so the default locale is
    // set before the first fixture exists.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { f = std::make_unique<GridFixture>(); }
    void cleanup() { f.reset(); }

    void sizesAreInTwips() {
        f->bind(4);
        const double px = f->grid->TwipsPerPixel();
        QCOMPARE(px, 1440.0 / f->grid->logicalDpiX());
        f->grid->Column(1).SetWidth(1500);
        // A width is kept in whole pixels and read back from them. At 96 dpi a pixel is 1440 / 96
        // = 15 twips, so 1500 is exactly 100 pixels; at 110 dpi 114.6 pixels become 115, which
        // read back as about 1505.5 twips.
        QCOMPARE(f->grid->Column(1).Width(), qRound(1500 / px) * px);
        // The first column starts after the view's frame and the row header, which is 330 twips
        // wide, or 22 pixels at 96 dpi.
        QCOMPARE(f->grid->Column(1).Left(), (f->view()->frameWidth() + qRound(330 / px)) * px);
        f->grid->Column(2).SetHidden(true);
        QVERIFY(f->view()->isColumnHidden(1));
        // A hidden column takes no room, so column 3 starts where column 1 ends.
        QCOMPARE(f->grid->Column(3).Left(), f->grid->Column(1).Left() + f->grid->Column(1).Width());
        QCOMPARE(f->grid->Width(), f->grid->width() * px);
        QCOMPARE(f->grid->Left(), f->grid->x() * px);
    }

    // The budget layout: two computed columns moved to where the group column stands.
    void computedColumnsMoveToTheirDisplayPosition() {
        f->bind(2);
        for (int column : {3, 4, 5})
            f->grid->Column(column).SetHidden(true);
        for (const char* caption : {"Actual", "Difference"}) {
            GridColumn& added = f->grid->AddColumn();
            added.SetCaption(QString::fromLatin1(caption));
            // Column 6's position is read again on each pass, because it shifts. Actual takes
            // position 6 and pushes the group column to 7; Difference then takes 7 and lands
            // behind Actual. With the position read once before the loop, the two would come out
            // in reverse order.
            added.SetDisplayPosition(f->grid->Column(6).DisplayPosition());
        }
        QCOMPARE(shownCaptions(),
                 QStringList({"Category", "Amount", "Actual", "Difference", "CategoryGroup"}));
        // Columns keep their numbers when moved: the added ones are 7 and 8, after the six bound
        // ones, wherever they are shown. A computed column has no field to take a type from and
        // starts as a right-aligned Double.
        const GridColumn& actual = f->grid->Column(7);
        QCOMPARE(actual.DataField(), QString());
        QCOMPARE(actual.DataType(), int(GridColumn::Double));
        QCOMPARE(actual.Alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(f->model()->headerData(6, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));

        // A new row set starts again from the plain bound columns.
        f->bind(2);
        // The added columns, the hiding and the move must all be gone, which leaves the six fields
        // in their own order.
        QCOMPARE(f->grid->ColumnCount(), 6);
        QCOMPARE(shownCaptions(), QStringList({"Category", "Amount", "Sequence", "Year", "Period",
                                               "CategoryGroup"}));
    }

    void lastColumnOfWidthZeroTakesTheRemainingWidth() {
        f->bind(1);
        f->grid->Column(6).SetHidden(true);
        for (int column = 1; column <= 4; ++column)
            f->grid->Column(column).SetWidth(1000);
        // Column 6 is hidden, so column 5 is the last one shown, and there a width of 0 means
        // "fill the rest".
        f->grid->Column(5).SetWidth(0);
        const auto filled = [this] {
            return f->view()->horizontalHeader()->length() == f->view()->viewport()->width();
        };
        QVERIFY(filled());
        QVERIFY(f->grid->Column(5).Width() > 1000);
        f->window.resize(900, 400);
        // The new size may reach the view only through the event loop, so the condition is polled.
        QTRY_VERIFY(filled());

        // Not the last column shown: it keeps its width of 0.
        f->grid->Column(6).SetHidden(false);
        f->grid->Column(6).SetWidth(1000);
        QCOMPARE(f->grid->Column(5).Width(), 0.0);
    }

    void closedListStoresTheChosenItemsValue() {
        f->bind(1);
        GridColumn& type = f->grid->Column(2);
        type.SetDropDown(GridColumn::ClosedList, 5);
        for (const char16_t* value : {u"Bank", u"Cash", u"Credit Card", u"Investment", u"Loan"})
            type.AddValueItem(Variant(value), QString::fromUtf16(value));
        // Position 1 is the new-record row, so position 2 is the first stored account, A, whose
        // type is Bank. Down therefore steps from Bank to Cash.
        f->focusCell(2, 2);
        GridFixture::press(Qt::Key_F2);
        auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(combo != nullptr);
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->count(), 5);
        QCOMPARE(combo->maxVisibleItems(), 5);
        QCOMPARE(combo->currentText(), QString("Bank"));
        GridFixture::press(Qt::Key_Down);
        GridFixture::press(Qt::Key_Return);
        QCOMPARE(f->scalar("SELECT Type FROM Account WHERE AccountID = 'A'"), Variant(u"Cash"));
    }

    void editableListTakesTypedText() {
        f->bind(4);
        GridColumn& category = f->grid->Column(5);
        category.SetDropDown(GridColumn::ComboList, 5, 2000);
        category.AddValueItem(Variant(u"Food"), QStringLiteral("Food"));
        category.AddValueItem(Variant(u"Rent"), QStringLiteral("Rent"));
        f->focusCell(2, 5);
        // The first character opens the cell and the rest goes to its editor. Gifts is not among
        // the items, yet a ComboList stores it as typed.
        GridFixture::type(QStringLiteral("Gifts"));
        auto* combo = f->view()->viewport()->findChild<QComboBox*>();
        QVERIFY(combo != nullptr && combo->isEditable());
        // The third argument of SetDropDown is the least width of the opened list in twips: 2000
        // gives 133 pixels at 96 dpi.
        QCOMPARE(combo->view()->minimumWidth(), qRound(2000 / f->grid->TwipsPerPixel()));
        GridFixture::press(Qt::Key_Return);
        QCOMPARE(f->scalar("SELECT Category FROM Trans WHERE Sequence = 3"), Variant(u"Gifts"));
    }

    // What a drop-down cell stores is the item its editor shows: a list opened or stepped
    // through starts from the item the typed text names, and a closed list searches on
    // every character typed.
    void dropDownStoresWhatIsShown_data() {
        QTest::addColumn<int>("viewId");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("stored");
        const QKeyCombination open(Qt::AltModifier, Qt::Key_Down);
        QTest::newRow("typed, list opened, Enter")
            << 4 << "Gr" << QList<QKeyCombination>{open, Qt::Key_Return} << "Groceries";
        QTest::newRow("typed, next item in the open list")
            << 4 << "Fo" << QList<QKeyCombination>{open, Qt::Key_Down, Qt::Key_Return}
            << "Groceries";
        QTest::newRow("typed, next item with Down")
            << 4 << "Fo" << QList<QKeyCombination>{Qt::Key_Down} << "Groceries";
        // No keys are listed where the closing Return of the test is enough to take the typed
        // text.
        QTest::newRow("typed in lower case")
            << 4 << "gr" << QList<QKeyCombination>{} << "Groceries";
        // C alone fits both Cash, where the cell starts, and Credit Card. Only the r decides
        // between them, so the second letter must not be lost or begin a new search.
        QTest::newRow("closed list, two letters typed")
            << 1 << "Cr" << QList<QKeyCombination>{} << "Credit Card";
    }
    void dropDownStoresWhatIsShown() {
        QFETCH(int, viewId);
        QFETCH(QString, typed);
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, stored);
        f->bind(viewId);
        // View 4 lists transactions with a free-text category, view 1 accounts with a closed list
        // of types. The trailing underscore is needed because register is a reserved word.
        const bool register_ = viewId == 4;
        const int column = register_ ? 5 : 2;
        GridColumn& list = f->grid->Column(column);
        list.SetDropDown(register_ ? GridColumn::ComboList : GridColumn::ClosedList, 5);
        const QStringList items = register_ ? QStringList{"Food", "Groceries", "Rent", "(none)"}
                                            : QStringList{"Bank", "Cash", "Credit Card", "Loan"};
        for (const QString& item : items)
            list.AddValueItem(Variant(item), item);
        // Rent, whose category is Rent; Wallet, a Cash account.
        f->focusCell(register_ ? 2 : 4, column);
        GridFixture::type(typed);
        for (const QKeyCombination key : keys)
            GridFixture::press(key.key(), key.keyboardModifiers());
        // The last Return must reach the cell and not a list that is still closing, so wait until
        // no popup is left.
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        GridFixture::press(Qt::Key_Return);
        QCOMPARE(f->scalar(register_ ? "SELECT Category FROM Trans WHERE Sequence = 3"
                                     : "SELECT Type FROM Account WHERE AccountID = 'C'"),
                 Variant(stored));
    }

    void valueListShowsTheDisplayText() {
        f->bind(1);
        f->grid->Column(2).AddValueItem(Variant(u"Cash"), QStringLiteral("Cash in hand"));
        // Only the display changes: the stored value Cash shows its item's text, and Bank, which
        // has no item, shows as it is.
        QCOMPARE(f->text(3, 2), QString("Cash in hand"));
        QCOMPARE(f->text(1, 2), QString("Bank"));
    }

    void computedCellsAreAskedRowByRowInColumnOrder() {
        f->bind(4);
        // Column 14 reads the row's amount, as the loan view's balance does.
        f->events.fetch = [this](qint32 rowKey, qint32 column, Variant& value) {
            // Column 13 gets 1.5 times the row key. For row key 3 the value is left untouched,
            // which must show as an empty cell.
            if (column == 14)
                value = f->grid->DBArrayValue(f->grid->RowByKey(rowKey).DataRow, 3);
            else if (rowKey != 3)
                value = Variant(rowKey * 1.5);
        };
        for (int column = 4; column <= 12; ++column)
            f->grid->Column(column).SetHidden(true);
        f->grid->AddColumn();
        f->grid->AddColumn();
        // Values are fetched while cells are painted, and repaint() paints at once, so the log is
        // complete on the next line. Hiding columns 4 to 12 brings the two added ones into view.
        f->view()->viewport()->repaint();
        const QStringList fetched = f->events.log.filter("FetchColumnData");
        // Three stored rows with two computed columns each; the new-record row is not asked for.
        QCOMPARE(fetched.size(), 6);
        // Entries come in pairs. The first of a pair ends in column 13, and the second must be the
        // same text with 14, which proves the same row and the order of the columns.
        for (qsizetype row = 0; row < 3; ++row) {
            QVERIFY(fetched.at(2 * row).endsWith(u",13)"));
            QCOMPARE(
                fetched.at(2 * row + 1),
                QString(fetched.at(2 * row)).replace(QStringLiteral("13)"), QStringLiteral("14)")));
        }
        QCOMPARE(f->text(1, 13), QString("3"));
        QCOMPARE(f->text(2, 13), QString());
        QCOMPARE(f->text(2, 14), QString("1,000.00"));
        f->grid->MoveToRowKey(3);
        QCOMPARE(f->grid->ColumnValue(13), Variant(u""));

        // Kept until the rows change.
        f->view()->viewport()->repaint();
        QCOMPARE(f->events.count("FetchColumnData"), 6);
        f->grid->Refetch();
        f->view()->viewport()->repaint();
        QCOMPARE(f->events.count("FetchColumnData"), 12);
    }

    // Binding does no work per cell: only the rows on screen are asked for.
    void bindingAsksOnlyTheRowsShown() {
        // Adds sequences 10 to 5000, which are 4991 rows, to the three already there. With the
        // new-record row that makes the 4995 checked below.
        f->db->execute(QStringLiteral(R"sql(
WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
INSERT INTO Trans (Sequence, AccountID, PostDate, Description, Amount, Year, Period)
  SELECT i, 'A', '2006-03-15', 'Row ' || i, i * 100, 2006, 3 FROM n
)sql"));
        f->bind(4);
        for (int column = 2; column <= 12; ++column)
            f->grid->Column(column).SetHidden(true);
        f->grid->AddColumn();
        f->view()->viewport()->repaint();
        QCOMPARE(f->grid->RowCount(), 4995);
        const int fetched = f->events.count("FetchColumnData");
        // How many rows fit depends on the window and the font, so only a range is checked, far
        // below the row count.
        QVERIFY(fetched > 0);
        QVERIFY(fetched < 100);
    }

    void cellTipsAfterResting_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("tips on") << true;
        QTest::newRow("tips off") << false;
    }
    void cellTipsAfterResting() {
        QFETCH(bool, on);
        f->bind(4);
        f->events.tip = [](qint32 rowKey) {
            return QStringLiteral("Number of transactions: %1\r\n\r\nDate: x").arg(rowKey);
        };
        f->grid->ShowToolTips(on);
        const QPoint cell = f->view()->visualRect(f->model()->index(2, 1)).center();
        QTest::mouseMove(f->view()->viewport(), cell);
        // The tip is requested only after the mouse has rested for a while, so nothing may be
        // logged yet.
        QTest::qWait(200);
        QCOMPARE(f->events.count("FetchCellTip"), 0);
        if (!on) {
            // With tips off, a whole second passes without a request.
            QTest::qWait(800);
            QCOMPARE(f->events.count("FetchCellTip"), 0);
            return;
        }
        QTRY_COMPARE(f->events.log.filter("FetchCellTip"), QStringList{"FetchCellTip(3,2)"});
        // The host's CR LF line ends arrive in the tip as plain LF.
        QTRY_COMPARE(QToolTip::text(), QString("Number of transactions: 3\n\nDate: x"));
    }

    void exportShowsWhatTheGridShows() {
        f->db->execute(QStringLiteral("UPDATE Trans SET Description = '<b>Tom & \"Jerry\"</b>' "
                                      "WHERE Sequence = 2"));
        f->bind(4);
        for (int column = 6; column <= 12; ++column)
            f->grid->Column(column).SetHidden(true);
        // Moves Amount to the front. Its number stays 3, so the SetWidth call below still reaches
        // it.
        f->grid->Column(3).SetDisplayPosition(1);
        f->grid->Column(2).SetCaption(QStringLiteral("Payee <x>"));
        f->grid->Column(3).SetWidth(1500);
        f->events.printHeading = QStringLiteral("March <2006>");
        f->events.printFooter = QStringLiteral("Balance: 1 & 2");
        const QString html = exported();
        QVERIFY(html.startsWith(u"<!DOCTYPE html>"));
        QVERIFY(html.trimmed().endsWith(u"</html>"));
        QVERIFY(html.contains(u"&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;"));
        QVERIFY(!html.contains(u"<b>Tom"));
        QVERIFY(html.contains(u"<h1>March &lt;2006&gt;</h1>"));
        QVERIFY(html.contains(u"<p class=\"footer\">Balance: 1 &amp; 2</p>"));
        QVERIFY(html.contains(u">Payee &lt;x&gt;</th>"));
        QVERIFY(html.indexOf(u">PostDate</th>") > html.indexOf(u">Amount</th>"));
        QVERIFY(!html.contains(u">Notes</th>"));
        QVERIFY(html.contains(QStringLiteral("<col style=\"width:%1px\">")
                                  .arg(qRound(1500 / f->grid->TwipsPerPixel()))));
        // Cells follow the display order, Amount before PostDate, and use the same number and date
        // formats as the grid.
        QVERIFY(html.contains(u"<td>-500.00</td><td>3/5/06</td><td>Rent</td>"));
        // The new-record row is left out.
        QCOMPARE(html.count(u"<tr style"), 3);
        // A path that can't be written gives false instead of an exception.
        QVERIFY(!f->grid->ExportHtml(QStringLiteral("/nonexistent-folder/print.html")));
    }

    void defaultAppearance() {
        f->bind(4);
        const auto background = [this](int line) {
            return f->model()->index(line, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        };
        QCOMPARE(background(0), QColor(Qt::white));
        QCOMPARE(background(1), QColor(214, 219, 231));
        QCOMPARE(background(2), QColor(Qt::white));
        // The style may take the colour from the option's palette, so the option is set up from
        // the view first.
        QStyleOptionViewItem option;
        option.initFrom(f->view());
        QCOMPARE(QColor::fromRgba(QRgb(f->view()->style()->styleHint(QStyle::SH_Table_GridLineColor,
                                                                     &option, f->view()))),
                 f->view()->palette().color(QPalette::Button));
        QCOMPARE(f->view()->objectName(), QString("Grid"));
        QCOMPARE(f->view()->geometry(), f->grid->rect());
    }
};

// The class is declared in a source file, so its moc output has to be included here, after the
// class.
OTW_TEST(ColumnsTest)
#include "ColumnsTest.moc"
