#include "clsOpenSave.h"

namespace {

const QChar Nul(u'\0');
const QString TwoNuls = QString(2, Nul);

// Where the file's name starts within a path; a backslash counts as a folder separator too,
// so that paths written the Windows way split as they did there.
qsizetype nameStart(const QString& path) {
    return qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
}

// The position of the extension within a path, 0-based, the way the platform reports it:
// the first character after the file name's last dot; 0 when the name has no dot.
qint32 extensionOffset(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < nameStart(path) ? 0 : qint32(dot + 1);
}

// Blanks removed at both ends; other white space and NUL characters stay.
QString trimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

} // namespace

QString clsOpenSave::Filter() const {
    QString text = mFilter;
    text.replace(Nul, u'|');
    for (int i = 0; i < 2; ++i) {
        if (text.endsWith(u'|'))
            text.chop(1);
    }
    return text;
}

void clsOpenSave::SetFilter(const QString& value) {
    mFilter = value;
    mFilter.replace(u'|', Nul);
    for (int i = 0; i < 2; ++i) {
        if (!mFilter.endsWith(TwoNuls))
            mFilter += Nul;
    }
}

void clsOpenSave::ShowSave() {
    show(true);
}

QString clsOpenSave::GetFileName() {
    return show(false) ? mFileName : QString();
}

bool clsOpenSave::show(bool save) {
    UiServices::FileRequest request;
    request.save = save;
    request.title = mDialogTitle;
    request.filter = Filter();
    request.filterIndex = mFilterIndex;
    request.initialFolder = mInitDir;
    request.fileName = mFileName;
    request.defaultSuffix = mDefaultExt;
    request.mustExist = (mFlags & FileMustExist) != 0;
    const std::optional<UiServices::FileChoice> choice = mUi.ChooseFile(request);
    if (!choice || choice->path.isEmpty())
        return false;
    // The chooser reports no option bits of its own, so Flags keep what was passed.
    mFileName = choice->path;
    mFileTitle = choice->path.mid(nameStart(choice->path));
    mFileExt = extensionOffset(choice->path);
    mFilter = trimBlanks(mFilter);
    mInitDir = trimBlanks(mInitDir);
    mFilterIndex = choice->filterIndex;
    return true;
}
