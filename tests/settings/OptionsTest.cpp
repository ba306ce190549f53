/*
 * Drives the Options dialog through its widgets and checks what it leaves in ovtw.ini, the Account
 * table and the application's palette. A test hands showOptions a lambda that runs while the modal
 * dialog is up, copies what it sees into locals and presses OK or Cancel; most comparisons follow
 * once the dialog is gone. A trigger set up in init logs account updates, so a row left alone can
 * be told from one rewritten with the same value. Tests that expect an AppError call runOptions
 * directly, because showOptions turns that error into a test failure.
 */
#include "AppTheme.h"
#include "LocalHttpServer.h"
#include "QuoteService.h"
#include "StoreFixture.h"
#include "TestMain.h"
#include "clsIni.h"
#include "frmOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>

// QObject has to stay the first base, as moc requires. The fixture is a private base, so its
// store, folder and view state are shared by the methods here without becoming part of the test
// object's interface.
class OptionsTest : public QObject, private StoreFixture {
    Q_OBJECT

    QString iniPath() const { return QDir(mFolder->path()).filePath(QStringLiteral("ovtw.ini")); }

    // A file that is missing, or cannot be opened, gives the same empty array as an empty file.
    // Tests that must tell these apart ask QFile::exists as well.
    QByteArray iniBytes() const {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opening with WriteOnly truncates, so the bytes replace whatever was there, and without the
    // Text flag line ends go out unchanged. The file is flushed and closed when the local QFile
    // goes out of scope, before the dialog is opened to read it.
    void writeIni(const QByteArray& bytes) {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The accounts that UPDATE statements changed, in order.
    QStringList changedAccounts() {
        // Reads the log that the LogChange trigger fills. Ordering by rowid gives the order in
        // which the updates ran, and an account updated twice would appear twice, which makes
        // surplus statements visible.
        Recordset rs;
        mDb->Fill(rs, QStringLiteral("SELECT AccountID FROM Changed ORDER BY rowid"), true);
        QStringList accounts;
        for (; !rs.IsEOF(); rs.MoveNext())
            accounts << rs.Value(0).toText();
        return accounts;
    }

    // The map is sorted by account ID, so two snapshots compare equal whatever order the query
    // returns the rows in. It covers the whole table, including accounts that the dialog does not
    // list.
    QMap<QString, bool> budgetIncludes() {
        Recordset rs;
        mDb->Fill(rs, QStringLiteral("SELECT AccountID, BudgetInclude FROM Account"), true);
        QMap<QString, bool> includes;
        for (; !rs.IsEOF(); rs.MoveNext())
            includes.insert(rs.Value(0).toText(), rs.Value(1).toBool());
        return includes;
    }

    // The budget view's actual amount of the month.
    Currency actualTotal() {
        Currency budgeted;
        Currency actual;
        mDb->CalcTotals(budgeted, actual);
        return actual;
    }

    // The parse result is dereferenced without a check, so the text must be a plain number that
    // Currency can read, such as "-125".
    static Currency amount(const char* text) {
        return *Currency::fromPlainText(QString::fromLatin1(text));
    }

    // Finds a widget by type and object name, searching nested children too. The result is null
    // when either does not match, and callers use it directly, so renaming a widget in the dialog
    // means changing the name here.
    template <class Widget> static Widget* child(QWidget& dialog, const char* name) {
        return dialog.findChild<Widget*>(QString::fromLatin1(name));
    }

    // Column 2 holds the account ID and is hidden from the user; column 1 shows the description.
    // An ID that is not in the grid gives -1, for which the grid has no item, so pass flip only
    // the row of a listed account.
    static int rowOf(QTableWidget* grid, const QString& accountID) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->item(r, 2)->text() == accountID)
                return r;
        }
        return -1;
    }

    // Sets the check state on the item in column 0 directly instead of clicking it, so the row
    // need not be scrolled into view.
    static void flip(QTableWidget* grid, int row) {
        QTableWidgetItem* include = grid->item(row, 0);
        include->setCheckState(include->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    // The field opens with the stored address in it, so it is cleared before typing; otherwise the
    // keys would be added to the old text. An empty address types nothing and leaves the field
    // cleared.
    static void typeAddress(QWidget& dialog, const QString& address) {
        auto* text = child<QLineEdit>(dialog, "txtBankUrl");
        text->clear();
        QTest::keyClicks(text, address);
    }

    // The press and release are delivered before this returns, so the button's handler has already
    // run and a caller can look at the dialog's state on the next line.
    static void click(QWidget& dialog, const char* button) {
        QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
    }

    // Shows the dialog as the Options command does; the actions run once it is up and end
    // with a click on OK or Cancel. Assertions belong after it, as a failed one inside would
    // leave the dialog open.
    void runOptions(const std::function<void(QWidget&)>& actions) {
        bool ran = false;
        // ShowOptions blocks in the dialog's own event loop, so the actions have to be queued
        // beforehand. A zero timer fires as soon as that loop starts turning, when the dialog is
        // the active modal widget. Without one, ran stays false and the check below fails.
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                ran = true;
                actions(*dialog);
            }
        });
        // Closes a dialog that the actions left open, which would otherwise block the run for
        // good. Ten seconds is longer than the five that the quote tests wait for an answer. Being
        // a local, the timer dies with this call, also when an exception leaves it, so it cannot
        // close a later test's dialog.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        watchdog.start(10000);
        frmOptions::ShowOptions(nullptr, *mDb, mFolder->path());
        QVERIFY(ran);
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // As runOptions, with a failing statement reported as a failure of the test.
    void showOptions(const std::function<void(QWidget&)>& actions) {
        // QFAIL records the failure and returns from this helper alone; the calling test carries
        // on with its comparisons.
        try {
            runOptions(actions);
        } catch (const AppError& error) {
            QFAIL(qPrintable(error.message()));
        }
    }

private slots:
    // Runs before each test and each data row, so every case starts with a newly opened store and
    // the same five accounts. The view is set to the budget before the store is opened. The
    // trigger is created after the rows and fires on UPDATE, so neither the inserts here nor a
    // later DELETE reach the log. Table and trigger are TEMP and vanish with the connection.
    void init() {
        mView = FixedViewState();
        mView.view = ViewKind::Budget;
        openStore();
        // Amounts in ten-thousandths: -1000000 is -100.
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Account (AccountID, Description, Type, BudgetInclude) VALUES
  ('chk', 'Checking', 'Bank', 1), ('O''Brien', 'Wallet', 'Cash', 1),
  ('visa', 'Visa', 'Credit Card', 0), ('inv', 'Shares', 'Investment', 1),
  ('loan', 'House', 'Loan', 0);
INSERT INTO Trans (Sequence, AccountID, Amount, Category, Year, Period) VALUES
  (1, 'chk', -1000000, 'Food', 2006, 3), (2, 'O''Brien', -250000, 'Food', 2006, 3),
  (3, 'visa', -70000, 'Food', 2006, 3);
CREATE TEMP TABLE Changed (AccountID TEXT);
CREATE TEMP TRIGGER LogChange AFTER UPDATE ON Account
  BEGIN INSERT INTO Changed VALUES (NEW.AccountID); END;
)sql"));
    }
    void cleanup() { closeStore(); }

    // Of the five accounts, three are expected: 'inv' and 'loan' are left out by their type, even
    // though 'inv' has BudgetInclude set. Each row is flattened to ID, description and tick, as in
    // "visa|Visa|0".
    void showsCaptionsAndAccounts() {
        QString title, label, frame, address;
        QStringList headers, rows;
        bool idHidden = false;
        showOptions([&](QWidget& dialog) {
            title = dialog.windowTitle();
            label = child<QLabel>(dialog, "Label1")->text();
            frame = child<QGroupBox>(dialog, "Frame1")->title();
            address = child<QLineEdit>(dialog, "txtBankUrl")->text();
            auto* grid = child<QTableWidget>(dialog, "Grid");
            for (int c = 0; c < grid->columnCount(); ++c)
                headers << grid->horizontalHeaderItem(c)->text();
            idHidden = grid->isColumnHidden(2);
            for (int r = 0; r < grid->rowCount(); ++r)
                rows << grid->item(r, 2)->text() + u'|' + grid->item(r, 1)->text() + u'|' +
                            (grid->item(r, 0)->checkState() == Qt::Checked ? u'1' : u'0');
            click(dialog, "btnCancel");
        });
        QCOMPARE(title, QString("Options"));
        QCOMPARE(label, QString("Bank Internet address:"));
        QCOMPARE(frame, QString("Select accounts to include in the budget"));
        QCOMPARE(address, QString()); // no settings file
        QCOMPARE(headers, QStringList({"Include", "Account", ""}));
        QVERIFY(idHidden);
        // Sorting frees the test from the grid's own order. The comparison is case-sensitive, so
        // the capital O of O'Brien comes before the small c of chk.
        rows.sort();
        QCOMPARE(rows, QStringList({"O'Brien|Wallet|1", "chk|Checking|1", "visa|Visa|0"}));
    }

    // The first address has spaces and a second equals sign, so it survives only if the reader
    // splits the line at the first one. In the long row, 21 characters of prefix and 129 letters
    // make 150.
    void okStoresAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("several words") << "https://bank.example/log in?who=Ann Lee";
        // Longer than 99 characters, and opened whole the next time.
        QTest::newRow("150 characters") << "https://bank.example/" + QString(129, u'a');
        QTest::newRow("empty address") << QString("");
    }
    void okStoresAddress() {
        QFETCH(QString, address);
        showOptions([&](QWidget& dialog) {
            typeAddress(dialog, address);
            click(dialog, "btnOK");
        });
        QCOMPARE(iniBytes(), "[Settings]\nBankUrl=" + address.toUtf8() + "\n");
        // Reads the value back through the class for settings files as well as by raw bytes. The
        // fallback "default" would show up here if the key were not found.
        clsIni ini;
        ini.SetINIFile(iniPath());
        QCOMPARE(ini.GetString("Settings", "BankUrl", "default"), address);

        QString shown;
        showOptions([&](QWidget& dialog) {
            shown = child<QLineEdit>(dialog, "txtBankUrl")->text();
            click(dialog, "btnCancel");
        });
        QCOMPARE(shown, address);
    }

    // The totals follow from the three transactions of -100 (chk), -25 (O'Brien) and -7 (visa).
    // Visa starts left out, so the total begins at -125. Without chk it is -25, without O'Brien
    // -100, and with visa added -132. The apostrophe row also shows that the ID reaches the UPDATE
    // intact.
    void toggleOneAccount_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("actual");
        QTest::newRow("unticking an included account") << "chk"
                                                       << "-25";
        QTest::newRow("apostrophe in account number") << "O'Brien"
                                                      << "-100";
        QTest::newRow("ticking a left-out account") << "visa"
                                                    << "-132";
    }
    void toggleOneAccount() {
        QFETCH(QString, account);
        QFETCH(QString, actual);
        // Pins the starting total, so that the figure after the click can be put down to the one
        // flipped account.
        QCOMPARE(actualTotal(), amount("-125"));
        QMap<QString, bool> expected = budgetIncludes();
        expected[account] = !expected[account];

        showOptions([&](QWidget& dialog) {
            auto* grid = child<QTableWidget>(dialog, "Grid");
            flip(grid, rowOf(grid, account));
            click(dialog, "btnOK");
        });
        // The log must hold the account exactly once. Comparing the table alone would not reveal
        // other rows being rewritten with the value they already had.
        QCOMPARE(changedAccounts(), QStringList{account});
        QCOMPARE(budgetIncludes(), expected);
        QCOMPARE(actualTotal(), amount(actual.toLatin1()));
    }

    // The trigger fires even for an update that changes no value, so an empty log means that no
    // account row was written at all. The address is different: OK writes BankUrl even if it was
    // not edited, while the untouched options add no key.
    void okWithoutChangesChangesNoRow() {
        const QMap<QString, bool> before = budgetIncludes();
        showOptions([&](QWidget& dialog) { click(dialog, "btnOK"); });
        QCOMPARE(changedAccounts(), QStringList());
        QCOMPARE(budgetIncludes(), before);
        QCOMPARE(iniBytes(), QByteArray("[Settings]\nBankUrl=\n"));
    }

    void cancelStoresNothing_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("no settings file") << QByteArray();
        // The comment line at the top would be lost if Cancel rewrote the file from parsed
        // settings, so the byte comparison catches that too.
        QTest::newRow("settings file") << QByteArray("; mine\n[Settings]\nBankUrl=http://old/\n");
    }
    void cancelStoresNothing() {
        QFETCH(QByteArray, settings);
        if (!settings.isEmpty())
            writeIni(settings);
        const QMap<QString, bool> before = budgetIncludes();
        showOptions([&](QWidget& dialog) {
            // Changes the address and every tick first, so that anything stored in spite of Cancel
            // would show.
            typeAddress(dialog, "http://new/");
            auto* grid = child<QTableWidget>(dialog, "Grid");
            for (int r = 0; r < grid->rowCount(); ++r)
                flip(grid, r);
            click(dialog, "btnCancel");
        });
        // Existence is checked separately because iniBytes is empty both for no file and for an
        // empty one; Cancel must not create the file either.
        QCOMPARE(QFile::exists(iniPath()), !settings.isEmpty());
        QCOMPARE(iniBytes(), settings);
        QCOMPARE(changedAccounts(), QStringList());
        QCOMPARE(budgetIncludes(), before);
    }

    // Deleting the three listed types leaves 'inv' and 'loan' in the table. The grid must then be
    // empty rather than fall back to other accounts, and OK must still store the address. The
    // count starts at -1, so a 0 can come only from the grid.
    void noAccountOfTheTypesGivesEmptyList() {
        mDb->Execute(QStringLiteral("DELETE FROM Account WHERE Type IN ('Bank', 'Cash', "
                                    "'Credit Card')"));
        const QMap<QString, bool> before = budgetIncludes();
        int rows = -1;
        showOptions([&](QWidget& dialog) {
            rows = child<QTableWidget>(dialog, "Grid")->rowCount();
            typeAddress(dialog, "http://bank/");
            click(dialog, "btnOK");
        });
        QCOMPARE(rows, 0);
        QCOMPARE(iniBytes(), QByteArray("[Settings]\nBankUrl=http://bank/\n"));
        QCOMPARE(budgetIncludes(), before);
    }

    // Settings that cannot be saved are reported naming the file, once the ticks are stored.
    void addressThatCannotBeSavedIsReported() {
        // A directory with the settings file's name makes it impossible to open that path for
        // writing, whatever rights the user running the tests has.
        QVERIFY(QDir(mFolder->path()).mkdir(QStringLiteral("ovtw.ini")));
        auto actions = [&](QWidget& dialog) {
            flip(child<QTableWidget>(dialog, "Grid"),
                 rowOf(child<QTableWidget>(dialog, "Grid"), "visa"));
            typeAddress(dialog, "http://new/");
            click(dialog, "btnOK");
        };
        try {
            runOptions(actions);
            QFAIL("the lost address went unreported");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), "The bank's address could not be saved in the settings "
                                      "file '" +
                                          iniPath() + "'.");
        }
        // The exception skipped the same wait at the end of runOptions, so it is repeated here;
        // the dialog must be gone before the next test looks for an active modal widget.
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        // The tick was stored although the address failed. Together with
        // failingStatementReachesTheCaller this fixes the rule that neither failure undoes the
        // other part.
        QCOMPARE(changedAccounts(), QStringList{"visa"});
    }

    // The register's option shows what the file holds; only a change of it is written.
    void registerOptionShowsAndStoresTheSetting_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("ticked") << QByteArray() << true << false
                                << QByteArray("[Settings]\nBankUrl=\nRunningBalance=1\n");
        QTest::newRow("unticked") << QByteArray("[Settings]\nRunningBalance=1\n") << false << true
                                  << QByteArray("[Settings]\nRunningBalance=0\nBankUrl=\n");
        QTest::newRow("left as it was")
            << QByteArray("[Settings]\nRunningBalance=1\n") << true << true
            << QByteArray("[Settings]\nRunningBalance=1\nBankUrl=\n");
    }
    void registerOptionShowsAndStoresTheSetting() {
        QFETCH(QByteArray, before);
        QFETCH(bool, tick);
        QFETCH(bool, shown);
        QFETCH(QByteArray, after);
        if (!before.isEmpty())
            writeIni(before);
        QString frame, text;
        // Starts as the opposite of the expected state, so the comparison fails if the actions
        // never ran.
        bool was = !shown;
        showOptions([&](QWidget& dialog) {
            frame = child<QGroupBox>(dialog, "fraRegister")->title();
            auto* balance = child<QCheckBox>(dialog, "chkBalance");
            text = balance->text();
            was = balance->isChecked();
            balance->setChecked(tick);
            click(dialog, "btnOK");
        });
        QCOMPARE(frame, QString("Register"));
        QCOMPARE(text, QString("Show the running balance"));
        QCOMPARE(was, shown);
        QCOMPARE(iniBytes(), after);
    }

    // The currency shows what the file holds, or the locale's; a typed code is stored
    // upper-cased, and only when it changed.
    void currencyShowsAndStoresTheCode_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("the C locale's default") << QByteArray() << ""
                                                << "USD" << QByteArray("[Settings]\nBankUrl=\n");
        QTest::newRow("typed in small letters")
            << QByteArray() << " chf "
            << "USD" << QByteArray("[Settings]\nBankUrl=\nCurrency=CHF\n");
        QTest::newRow("stored code") << QByteArray("[Settings]\nCurrency=EUR\n") << "gbp"
                                     << "EUR" << QByteArray("[Settings]\nCurrency=GBP\nBankUrl=\n");
        QTest::newRow("stored nonsense shows the default")
            << QByteArray("[Settings]\nCurrency=Euro\n") << ""
            << "USD" << QByteArray("[Settings]\nCurrency=Euro\nBankUrl=\n");
    }
    void currencyShowsAndStoresTheCode() {
        QFETCH(QByteArray, before);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, after);
        if (!before.isEmpty())
            writeIni(before);
        QString label, was;
        showOptions([&](QWidget& dialog) {
            label = child<QLabel>(dialog, "lblCurrency")->text();
            auto* currency = child<QComboBox>(dialog, "cmbCurrency");
            was = currency->currentText();
            // An empty entry means that the box is left alone. Otherwise the text is selected
            // first, so that the typed keys replace the code shown instead of being added to it.
            if (!typed.isEmpty()) {
                currency->lineEdit()->selectAll();
                QTest::keyClicks(currency->lineEdit(), typed);
            }
            click(dialog, "btnOK");
        });
        QCOMPARE(label, QString("&Currency:"));
        QCOMPARE(was, shown);
        QCOMPARE(iniBytes(), after);
    }

    // Each row breaks one part of the rule: too short, the right length with a digit, too long,
    // and three letters of which one is outside A to Z. The last would pass a check that accepts
    // any Unicode letter.
    void currencyThatIsNoCodeKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("two letters") << "EU";
        QTest::newRow("a digit") << "EU1";
        QTest::newRow("a word") << "Euro";
        QTest::newRow("a letter beyond Z") << "\u00C4UD";
    }
    void currencyThatIsNoCodeKeepsTheDialogOpen() {
        QFETCH(QString, typed);
        bool open = false;
        QString error;
        showOptions([&](QWidget& dialog) {
            // The new address is valid by itself. It is typed so that a file would appear if OK
            // stored anything before checking the currency.
            typeAddress(dialog, "http://new/");
            auto* currency = child<QComboBox>(dialog, "cmbCurrency");
            currency->lineEdit()->selectAll();
            QTest::keyClicks(currency->lineEdit(), typed);
            click(dialog, "btnOK");
            // Taken right after the click, while the refused dialog is still up. Cancel then has
            // to close it, or runOptions would wait for the watchdog.
            open = dialog.isVisible();
            auto* message = child<QLabel>(dialog, "lblCurrencyError");
            error = message->isVisible() ? message->text() : QString();
            click(dialog, "btnCancel");
        });
        QVERIFY(open);
        QCOMPARE(error, QString("The currency must be a three-letter code such as USD or EUR."));
        QVERIFY(!QFile::exists(iniPath()));
    }

    // A chosen theme is stored and shows at once; leaving it as it was writes nothing.
    void themeIsStoredAndShown() {
        // The palette belongs to the whole application, so it is kept here and put back after the
        // window colour has been read. Otherwise later tests would run in the dark theme.
        const QPalette before = QApplication::palette();
        QStringList choices;
        showOptions([&](QWidget& dialog) {
            auto* theme = child<QComboBox>(dialog, "cmbTheme");
            for (int i = 0; i < theme->count(); ++i)
                choices << theme->itemText(i);
            theme->setCurrentIndex(theme->findText("Dark"));
            click(dialog, "btnOK");
        });
        const QColor window = QApplication::palette().color(QPalette::Window);
        QApplication::setPalette(before);
        QCOMPARE(choices, QStringList({"System", "Light", "Dark"}));
        QCOMPARE(iniBytes(), QByteArray("[Settings]\nBankUrl=\nTheme=Dark\n"));
        QCOMPARE(window, AppTheme::DarkPalette().color(QPalette::Window));

        QString shown;
        // The file now says Dark while the application is back on its old palette. Pressing OK
        // without touching the theme must leave it that way, which shows that the palette is
        // applied on a change of the choice and not on every OK.
        showOptions([&](QWidget& dialog) {
            shown = child<QComboBox>(dialog, "cmbTheme")->currentText();
            click(dialog, "btnOK");
        });
        QCOMPARE(shown, QString("Dark"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), before.color(QPalette::Window));
        QCOMPARE(iniBytes(), QByteArray("[Settings]\nBankUrl=\nTheme=Dark\n"));
    }

    // A refused statement closes the dialog and reaches the caller; the address and the
    // rows before it stay stored.
    void failingStatementReachesTheCaller() {
        // The trigger aborts the update of 'visa' alone. SQLite undoes just that statement, so the
        // updates before it stay, and the AFTER trigger that logs changes does not fire for it.
        mDb->connection().executeScript(QStringLiteral(
            "CREATE TEMP TRIGGER Refuse BEFORE UPDATE ON Account WHEN NEW.AccountID = 'visa' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        QStringList before;
        auto actions = [&](QWidget& dialog) {
            // Collects the IDs above 'visa' in the grid, since accounts are updated in grid order.
            // If the grid listed chk, O'Brien, visa, the log would have to hold chk and O'Brien.
            // Rows below 'visa' are flipped too, but must not be reached.
            auto* grid = child<QTableWidget>(dialog, "Grid");
            for (int r = 0; r < grid->rowCount() && grid->item(r, 2)->text() != u"visa"; ++r)
                before << grid->item(r, 2)->text();
            for (int r = 0; r < grid->rowCount(); ++r)
                flip(grid, r);
            typeAddress(dialog, "http://new/");
            click(dialog, "btnOK");
        };
        QVERIFY_THROWS_EXCEPTION(AppError, runOptions(actions));
        // runOptions was left by the exception before its own wait for the dialog to close, so the
        // wait is done here.
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(iniBytes(), QByteArray("[Settings]\nBankUrl=http://new/\n"));
        QCOMPARE(changedAccounts(), before);
    }

    // The table kind with its own address and columns is stored; the host, unchanged, is not.
    void quoteServiceIsStored() {
        showOptions([&](QWidget& dialog) {
            auto* kind = child<QComboBox>(dialog, "cmbQuoteKind");
            QVERIFY(!child<QLineEdit>(dialog, "txtQuoteUrl")->isEnabled());
            // Picks the entry by the enum value stored as its data, so the test does not depend on
            // the wording or order of the list. The choice also swaps which field can be edited:
            // the address before it is disabled, and the host after it.
            kind->setCurrentIndex(kind->findData(int(QuoteService::Kind::CsvUrl)));
            QVERIFY(!child<QLineEdit>(dialog, "txtQuoteHost")->isEnabled());
            auto* address = child<QLineEdit>(dialog, "txtQuoteUrl");
            address->clear();
            QTest::keyClicks(address, "https://quotes.example/q?s={symbol}");
            auto* price = child<QLineEdit>(dialog, "txtPriceColumn");
            price->clear();
            QTest::keyClicks(price, "Last");
            click(dialog, "btnOK");
        });
        // Only the price column's key is expected among the columns, as it is the one edited. The
        // {symbol} mark is stored as typed; it is filled in when a quote is asked for.
        QCOMPARE(iniBytes(), QByteArray("[Settings]\nBankUrl=\nQuoteService=CsvUrl\n"
                                        "QuoteUrl=https://quotes.example/q?s={symbol}\n"
                                        "QuotePriceColumn=Last\n"));
        QString shown;
        showOptions([&](QWidget& dialog) {
            shown = child<QLineEdit>(dialog, "txtQuoteUrl")->text();
            click(dialog, "btnCancel");
        });
        QCOMPARE(shown, QString("https://quotes.example/q?s={symbol}"));
    }

    // An address the service cannot be asked at keeps the dialog open, and nothing is stored.
    void quoteAddressWithoutSymbolKeepsTheDialogOpen() {
        bool open = false;
        QString error;
        showOptions([&](QWidget& dialog) {
            // Starts from the preset and then replaces its address with one that lacks {symbol},
            // so the address is the single thing left to object to. The focus must move to that
            // field.
            child<QPushButton>(dialog, "btnQuotePreset")->click();
            auto* address = child<QLineEdit>(dialog, "txtQuoteUrl");
            address->setText("https://quotes.example/q.csv");
            click(dialog, "btnOK");
            open = dialog.isVisible();
            error = child<QLabel>(dialog, "lblQuoteError")->text();
            QCOMPARE(dialog.focusWidget(), address);
            click(dialog, "btnCancel");
        });
        QVERIFY(open);
        QCOMPARE(error, QString("The quote service's address must hold {symbol} where the stock "
                                "symbol goes."));
        QVERIFY(iniBytes().isEmpty());
    }

    // Ask fetches one symbol with the settings as they stand in the dialog, and shows what
    // the service said; the dialog stays usable meanwhile.
    void askShowsTheAnswer() {
        // Declared outside the lambda so that it is still listening for as long as the dialog is
        // open. The price expected below is the Close column's 7.25, not the open, high or low
        // beside it.
        LocalHttpServer server;
        server.answerAll({200, "Symbol,Date,Time,Open,High,Low,Close,Volume\r\n"
                               "ACME.US,2026-12-17,22:00:09,7.1,7.3,7.0,7.25,12345\r\n"});
        QString answer;
        QStringList asked;
        showOptions([&](QWidget& dialog) {
            child<QPushButton>(dialog, "btnQuotePreset")->click();
            child<QLineEdit>(dialog, "txtQuoteUrl")
                ->setText("http://" + server.host() + "/q?s={symbol}");
            QTest::keyClicks(child<QLineEdit>(dialog, "txtTestSymbol"), "ACME.US");
            click(dialog, "btnQuoteTest");
            auto* result = child<QLabel>(dialog, "lblQuoteTest");
            // qWaitFor keeps events running, so the reply can arrive while the dialog is up. The
            // text is read only once it contains "is at", because the label may show something
            // else until then.
            QVERIFY(QTest::qWaitFor([&] { return result->text().contains("is at"); }, 5000));
            answer = result->text();
            for (const LocalHttpServer::Request& request : server.requests())
                asked << QString::fromLatin1(request.target);
            click(dialog, "btnCancel");
        });
        // The date is formatted with the current locale, as the dialog does, so the test holds on
        // any machine. The service's answer is quoted with plain line feeds and without its final
        // line break.
        QCOMPARE(answer, "ACME.US is at 7.25 on " +
                             QLocale().toString(QDate(2026, 12, 17), QLocale::ShortFormat) +
                             ".\nIts answer:\nSymbol,Date,Time,Open,High,Low,Close,Volume\n"
                             "ACME.US,2026-12-17,22:00:09,7.1,7.3,7.0,7.25,12345");
        // One entry means that a single request was sent, with {symbol} replaced by the typed
        // symbol.
        QCOMPARE(asked, QStringList{"/q?s=ACME.US"});
        QVERIFY(iniBytes().isEmpty());
    }

    // A failed test says why, as the summary of a run would.
    void askSaysWhyItFailed() {
        // The inner block destroys the server but keeps its address. Nothing listens on that port
        // any more, so the connection is refused at once and the test needs neither a timeout nor
        // a network.
        QString host;
        {
            LocalHttpServer gone;
            host = gone.host();
        }
        QString answer;
        showOptions([&](QWidget& dialog) {
            child<QLineEdit>(dialog, "txtQuoteHost")->setText(host);
            QTest::keyClicks(child<QLineEdit>(dialog, "txtTestSymbol"), "ACME");
            click(dialog, "btnQuoteTest");
            auto* result = child<QLabel>(dialog, "lblQuoteTest");
            QVERIFY(QTest::qWaitFor([&] { return result->text().contains("refused"); }, 5000));
            answer = result->text();
            click(dialog, "btnCancel");
        });
        QCOMPARE(answer, "The quote service at " + host + " refused the connection.");
    }
};

// The class uses Q_OBJECT inside a source file, so its moc output has to be included below, after
// the full class definition; without it the meta-object code would be missing when linking.
OTW_TEST(OptionsTest)
#include "OptionsTest.moc"
