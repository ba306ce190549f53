/*
 * Enters awkward texts through the grid's cells or a statement import, then reads them back twice:
 * from the database with bound queries and from the grid as shown. One table of texts serves the
 * four tests. A row is entered by calling enter() and next() cell by cell and finished with
 * store(), which fails if the window showed a message. open() records the database schema once the
 * window has loaded, and each test ends by comparing it, so a text that ran as a statement of its
 * own would be noticed.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>

// Texts that SQL, the grid or a careless cut could change are stored and shown exactly.
class OddTextTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    // The schema as it was after loading. Anything the window creates while it opens is already
    // included and does not count as a change.
    QStringList mSchema;

    void open() {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->loaded);
        QVERIFY(f->active);
        mSchema = schema();
    }

    QStringList schema() const {
        QStringList items;
        // SQLite keeps no SQL text for the indexes it makes itself, and joining NULL to a string
        // gives NULL, hence the ifnull. The sorting makes two calls comparable.
        Statement statement(f->window->Globals().Database->connection(),
                            QStringLiteral("SELECT type || ' ' || name || ': ' || ifnull(sql, '') "
                                           "FROM sqlite_master ORDER BY type, name"));
        while (statement.step())
            items << statement.value(0, FieldType::Text).toText();
        return items;
    }

    // The columns of the first row the query finds, joined by "|".
    QString stored(const QString& sql, const QList<Variant>& params) const {
        Statement statement(f->window->Globals().Database->connection(), sql);
        // The odd text is bound and never becomes part of the SQL, so the check itself cannot be
        // upset by it. If no row is found the result is empty, which none of the callers expects.
        statement.bind(params);
        QStringList values;
        if (statement.step())
            for (int column = 0; column < statement.columnCount(); ++column)
                values << statement.value(column, FieldType::Text).toText();
        return values.join(u'|');
    }

    // Puts text into the cell as a person does: the cell opened with F2, a keyboard's
    // characters typed, others (emoji) given by the input method; a text with a tab,
    // whose key moves to the next cell, or too long to type, pasted.
    static void enter(const QString& text) {
        // F2 opens the cell's editor, which then has the focus. The focus widget is asked for
        // again at each key, so the events go to whatever is being edited.
        WindowFixture::press(Qt::Key_F2);
        if (text.contains(u'\t') || text.size() > 100) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            return;
        }
        // Goes by whole code points, so an emoji that takes two UTF-16 units is not torn apart.
        // Printable ASCII is typed as keys; an é or an emoji is committed by the input method.
        for (const char32_t point : text.toUcs4()) {
            if (point >= 0x20 && point < 0x7f) {
                QTest::keyClick(QApplication::focusWidget(), char(point));
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString::fromUcs4(&point, 1));
                QApplication::sendEvent(QApplication::focusWidget(), &commit);
            }
        }
    }
    static void next() { WindowFixture::press(Qt::Key_Tab); }
    // Return stores the row. If it was refused, the message's text becomes the reason for the
    // failure; value(0) is valid on an empty list too.
    void store() {
        WindowFixture::press(Qt::Key_Return);
        QVERIFY2(f->ui.messages.isEmpty(), qPrintable(f->ui.messages.value(0).text));
    }

    static void oddTexts() {
        QTest::addColumn<QString>("text");
        QTest::newRow("apostrophes") << "O'Brien's 'corner' shop";
        QTest::newRow("double quotes") << "The \"best\" deli";
        QTest::newRow("a statement of its own") << "'; DROP TABLE Trans; --";
        QTest::newRow("LIKE wildcards") << "100% of_it";
        QTest::newRow("hash signs") << "#2007-01-05# #1";
        QTest::newRow("tab") << "rent\tJanuary";
        QTest::newRow("emoji") << QString::fromUtf8("Caf\u00e9 \U0001F600\U0001F389");
        QString longText;
        // One pass adds 8 UTF-16 units, six plain characters and an emoji of two, so 1250 passes
        // give exactly 10,000. With an emoji so often, a cut at an arbitrary unit can easily split
        // one.
        while (longText.size() < 10000)
            longText += QStringLiteral("x'%_#\t") + QString::fromUtf8("\U0001F4B0");
        QTest::newRow("10,000 characters") << longText;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { f.reset(); }

    // An account typed with the text as its name and number, and a transaction typed into
    // its register with the text in every text column.
    void accountAndItsRegister_data() { oddTexts(); }
    void accountAndItsRegister() {
        QFETCH(QString, text);
        open();
        f->focusCell(1, 1);
        enter(text);
        next();
        // The type column takes its value from a closed list, so an item is chosen in the combo
        // box and no text is typed.
        f->grid()->SetEditing(true);
        auto* type = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(type);
        type->setCurrentIndex(type->findText(QStringLiteral("Bank")));
        next();
        enter(text);
        store();
        QCOMPARE(stored(QStringLiteral("SELECT Description, Type FROM Account WHERE AccountID = ?"),
                        {text}),
                 text + QStringLiteral("|Bank"));
        // Storing can move the row to another place, so it is looked up by its account number; 0
        // would mean not found.
        const qint32 account = f->positionOf(3, text);
        QVERIFY(account > 0);
        QCOMPARE(f->cellText(account, 1), text);
        QCOMPARE(f->cellText(account, 3), text);
        QCOMPARE(f->node(text)->parent()->text(0), QStringLiteral("Bank"));

        f->click(text);
        QCOMPARE(f->view().View(), ViewKind::Register);
        QCOMPARE(f->view().AccountID(), text);
        f->focusCell(1, 1);
        // The date lies in the month on show; otherwise the row would not be in the register
        // afterwards, nor its category in this month's budget.
        enter(QStringLiteral("1/10/07"));
        next();
        enter(text);
        next();
        enter(QStringLiteral("-5"));
        next();
        enter(text);
        next();
        enter(text);
        next();
        enter(text);
        store();
        // The text went into columns 2, 4, 5 and 6. What is typed in the Notes column is stored in
        // PayeeName.
        QCOMPARE(stored(QStringLiteral("SELECT Description, CheckID, Category, PayeeName FROM "
                                       "Trans WHERE AccountID = ?"),
                        {text}),
                 QStringList(4, text).join(u'|'));
        // A category that the month's budget does not know yet gets a budget line of its own, in
        // the group "(none)".
        QCOMPARE(stored(QStringLiteral("SELECT CategoryGroup FROM Budget WHERE Year = 2007 AND "
                                       "Period = 1 AND Category = ?"),
                        {text}),
                 QStringLiteral("(none)"));
        for (int column : {2, 4, 5, 6})
            QCOMPARE(f->cellText(2, column), text);
        // Amounts are stored as whole numbers, 10,000 to the unit, so -5 becomes -50000. The
        // opening balance was left empty and adds nothing.
        QCOMPARE(stored(QStringLiteral("SELECT CurrentBalance FROM Account WHERE AccountID = ?"),
                        {text}),
                 QStringLiteral("-50000"));
        QCOMPARE(f->window->txtTotal->text(), QStringLiteral("-5.00"));
        QCOMPARE(schema(), mSchema);
    }

    // A budget row typed with the text as its category and group: its caption, footer and
    // tip are computed from them.
    void budgetRow_data() { oddTexts(); }
    void budgetRow() {
        QFETCH(QString, text);
        open();
        f->click(QStringLiteral("Budget"));
        f->focusCell(1, 1);
        enter(text);
        next();
        enter(QStringLiteral("10"));
        // The group is column 6 but is shown last, behind the computed columns, so the test goes
        // to it directly instead of pressing Tab.
        f->focusCell(1, 6);
        enter(text);
        store();
        QCOMPARE(stored(QStringLiteral("SELECT Amount FROM Budget WHERE Year = 2007 AND Period = 1 "
                                       "AND Category = ? AND CategoryGroup = ?"),
                        {text, text}),
                 QStringLiteral("100000"));
        const qint32 row = f->positionOf(1, text);
        QVERIFY(row > 0);
        QCOMPARE(f->cellText(row, 1), text);
        QCOMPARE(f->cellText(row, 6), text);
        QVERIFY(f->groupLines().contains(text + QStringLiteral(" (1 items)")));
        QVERIFY(
            f->groupLines().contains(QStringLiteral("Total (budgeted/actual): $10.00 / $0.00")));
        QString tip;
        // Asks for the tip by the row's key without moving the mouse. The count of 0 shows that
        // the search for transactions in this category ran with the odd text.
        f->window->FetchCellTip(f->grid()->RowAt(row).Key, 2, 0, tip);
        QCOMPARE(tip, QStringLiteral("Number of transactions: 0"));
        QCOMPARE(schema(), mSchema);
    }

    void holdingAndLoan_data() { oddTexts(); }
    void holdingAndLoan() {
        QFETCH(QString, text);
        open();
        f->click(QStringLiteral("Brokerage"));
        f->focusCell(1, 1);
        enter(text);
        next();
        enter(text);
        store();
        // The account ID was never typed: the new holding takes it from the account on show,
        // Brokerage. The loan below gets L1 from Mortgage in the same way.
        QCOMPARE(stored(QStringLiteral("SELECT StockName, AccountID FROM Investment WHERE "
                                       "StockSymbol = ?"),
                        {text}),
                 text + QStringLiteral("|I1"));
        const qint32 holding = f->positionOf(1, text);
        QVERIFY(holding > 0);
        QCOMPARE(f->cellText(holding, 1), text);
        QCOMPARE(f->cellText(holding, 2), text);

        f->click(QStringLiteral("Mortgage"));
        f->focusCell(1, 1);
        enter(text);
        store();
        QCOMPARE(stored(QStringLiteral("SELECT AccountID FROM Loan WHERE Description = ?"), {text}),
                 QStringLiteral("L1"));
        QCOMPARE(f->cellText(f->positionOf(1, text), 1), text);
        QCOMPARE(schema(), mSchema);
    }

    // A statement whose account number is the text, mapped to Checking in the account
    // dialog; its transaction shows the statement's texts in the register.
    void importedStatement_data() { oddTexts(); }
    void importedStatement() {
        QFETCH(QString, text);
        open();
        const QByteArray value = text.toUtf8();
        // These elements have no closing tags, so a value runs to the end of its line. The texts
        // contain no line break, "<" or "&"; a new one that did would need to be escaped here.
        const QByteArray statement =
            "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nCHARSET:UTF-8\r\n\r\n<OFX><ACCTID>" +
            value +
            "\r\n<STMTTRN>\r\n<TRNTYPE>CHECK\r\n<DTPOSTED>20070110\r\n<TRNAMT>-1.50\r\n<FITID>" +
            value + "\r\n<CHECKNUM>" + value + "\r\n<NAME>" + value + "\r\n<MEMO>" + value +
            "\r\n</STMTTRN>\r\n</OFX>\r\n";
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("odd.ofx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(statement);
        // Closing writes the buffered bytes to disk before the import opens the file by its path.
        file.close();

        bool asked = false;
        // The answers to both dialogs have to be ready before the menu action is triggered. The
        // flag asked then proves that the account dialog did appear.
        WindowFixture::mapNextImportTo(QStringLiteral("Checking"), asked);
        f->ui.fileChoices << UiServices::FileChoice{path, 1};
        f->window->mnuF_Import->trigger();
        QVERIFY(asked);
        QVERIFY2(f->ui.messages.isEmpty(), qPrintable(f->ui.messages.value(0).text));
        // Mapping the statement to Checking gives that account the statement's number, so the
        // account is now found under the odd text.
        QCOMPARE(
            stored(QStringLiteral("SELECT Description FROM Account WHERE AccountID = ?"), {text}),
            QStringLiteral("Checking"));

        f->click(QStringLiteral("Checking"));
        QCOMPARE(f->view().AccountID(), text);
        const qint32 row = f->positionOf(2, text);
        QVERIFY(row > 0);
        QCOMPARE(f->cellText(row, 2), text);
        QCOMPARE(f->cellText(row, 4), text);
        // The memo keeps its first 50 characters, an emoji counting as one.
        const QList<uint> characters = text.toUcs4();
        // Counting code points matters for the long text: its first 50 are seven passes of 7 plus
        // one "x", which take 57 UTF-16 units. A cut at 50 units would keep fewer characters.
        QCOMPARE(f->cellText(row, 6),
                 QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                                   qMin<qsizetype>(characters.size(), 50)));
        // Checking's own transactions came along with its new number.
        QVERIFY(f->positionOf(2, QStringLiteral("Grocer")) > 0);
        QCOMPARE(schema(), mSchema);
    }
};

OTW_TEST(OddTextTest)
#include "OddTextTest.moc"
