#pragma once

#include <QIcon>
#include <QString>

// The program's own pictures, drawn as SVG so that they stay sharp at any size.
class AppIcons {
public:
    // The program's picture: window, About box and desktop menu.
    static QIcon Program();
    // The toolbar button's picture by its key ("New", "Delete", "Back", "Forward", "Link").
    static QIcon Toolbar(const QString& key);
    // Every tree node: a closed ledger, an open one while the node is selected.
    static QIcon TreeNode();

private:
    // The resource path of a picture by its file's base name.
    static QString path(const QString& name);
};
