#pragma once

#include <QDialog>

class QIcon;
class QLabel;
class QPushButton;
class UiServices;

// The About box: the program's name and version, copyright line and the maker's web address.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    frmAbout(UiServices& ui, const QString& programFolder, QWidget* parent = nullptr);

    // Shows the box modally with the given picture; returns when it has been closed.
    void ShowDialog(const QIcon& hIcon);

    QLabel* picAppIcon;
    QLabel* lblAppName;
    QLabel* lblCopyright;
    QLabel* lblWebSite;
    QPushButton* cmdOK;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    UiServices& mUi;
    bool mSkipRelease = false;
};
