#include "AppError.h"
#include "ViewState.h"
#include "clsDatabase.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <memory>

namespace {

// Until the view object exists the window stands on the net worth view.
class StartView : public ViewState {
public:
    qint32 View() const override { return 1; }
    qint32 Year() const override { return QDate::currentDate().year(); }
    qint32 Period() const override { return QDate::currentDate().month(); }
    QString AccountType() const override { return QString(); }
    QString AccountID() const override { return QString(); }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane Tillwright"));
    QApplication::setApplicationVersion(QStringLiteral("3.0.4"));
    StartView view;
    std::unique_ptr<clsDatabase> database;
    try {
        database = std::make_unique<clsDatabase>(QApplication::applicationDirPath(), view);
        database->GetRows();
    } catch (const AppError& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Orvane Tillwright"), error.message());
        return 1;
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Net Worth - Orvane Tillwright"));
    window.resize(792, 443);
    window.show();
    return app.exec();
}
