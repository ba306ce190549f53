#pragma once

#include "UiServices.h"

#include <QString>

// The Open and Save As dialogs: set the properties, show a dialog, read the chosen path.
class clsOpenSave {
public:
    // Option bits of the dialogs.
    static constexpr qint32 FileMustExist = 0x1000;
    static constexpr qint32 PathMustExist = 0x800;
    static constexpr qint32 OverwritePrompt = 0x2;
    static constexpr qint32 HideReadOnly = 0x4;

    explicit clsOpenSave(UiServices& ui) : mUi(ui) {}

    qint32 FileExt() const { return mFileExt; }
    void SetFileExt(qint32 value) { mFileExt = value; }
    qint32 hWnd() const { return mhWnd; }
    void SethWnd(qint32 value) { mhWnd = value; }
    qint32 MaxFileSize() const { return mMaxFileSize; }
    void SetMaxFileSize(qint32 value) { mMaxFileSize = value; }
    QString InitDir() const { return mInitDir; }
    void SetInitDir(const QString& value) { mInitDir = value; }
    qint32 Flags() const { return mFlags; }
    void SetFlags(qint32 value) { mFlags = value; }
    // "description|pattern" pairs joined by "|".
    QString Filter() const;
    void SetFilter(const QString& value);
    qint32 FilterIndex() const { return mFilterIndex; }
    void SetFilterIndex(qint32 value) { mFilterIndex = value; }
    QString FileTitle() const { return mFileTitle; }
    void SetFileTitle(const QString& value) { mFileTitle = value; }
    QString FileName() const { return mFileName; }
    void SetFileName(const QString& value) { mFileName = value; }
    QString DialogTitle() const { return mDialogTitle; }
    void SetDialogTitle(const QString& value) { mDialogTitle = value; }
    QString DefaultExt() const { return mDefaultExt; }
    void SetDefaultExt(const QString& value) { mDefaultExt = value; }

    // The Save As dialog; on confirmation the properties describe the chosen file.
    void ShowSave();
    // The Open dialog; the chosen full path, or "" when cancelled.
    QString GetFileName();

private:
    bool show(bool save);

    UiServices& mUi;
    qint32 mFileExt = 0;
    qint32 mhWnd = 0;
    qint32 mMaxFileSize = 260;
    QString mInitDir;
    qint32 mFlags = 0;
    QString mFilter = QStringLiteral("All Files (*.*)|*.*");
    qint32 mFilterIndex = 1;
    QString mFileTitle;
    QString mFileName;
    QString mDialogTitle;
    QString mDefaultExt;
};
