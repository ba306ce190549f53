#pragma once

#include <QFrame>

class QPushButton;
class QTableView;

// What a first start offers over the empty net worth grid: the first account, a bank
// statement, the help, or a sample household to try things on. It lies over the grid below
// its new-record row, which stays free to type in, and follows the grid's size.
class WelcomePanel : public QFrame {
    Q_OBJECT

public:
    WelcomePanel(QTableView* grid, QWidget* parent);

    QPushButton* cmdCreateAccount = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdLoadSample = nullptr;

signals:
    void createAccount();
    void importStatement();
    void openHelp();
    void loadSample();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addButton(const char* name, const QString& text, const QString& description);
    // Places the panel over the grid's rows, below its header and new-record row.
    void place();

    QTableView* mGrid;
};
