#include "AppIcons.h"

QIcon AppIcons::Program() {
    return QIcon(path(QStringLiteral("tillwright")));
}

QIcon AppIcons::Toolbar(const QString& key) {
    return QIcon(path(key.toLower()));
}

QIcon AppIcons::TreeNode() {
    QIcon icon;
    icon.addFile(path(QStringLiteral("node-closed")), QSize(), QIcon::Normal);
    icon.addFile(path(QStringLiteral("node-open")), QSize(), QIcon::Selected);
    return icon;
}

QString AppIcons::path(const QString& name) {
    // The pictures live in a static library, so its resources are registered on first use.
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    Q_UNUSED(registered);
    return QStringLiteral(":/icons/%1.svg").arg(name);
}
