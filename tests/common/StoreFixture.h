#pragma once

#include "DataFixture.h"
#include "clsDatabase.h"

#include <memory>

// What most tests of the data store and its callers set up: a program folder with an empty
// database at the current schema, opened by the data store with a view state set by hand.
// A test class derives from it, sets mView and calls openStore() in init(), and calls
// closeStore() in cleanup().
class StoreFixture {
protected:
    // A fresh folder and database, opened with mView as it stands and the grid's row.
    void openStore(CurrentRow* grid = nullptr) {
        closeStore();
        mFolder = std::make_unique<ProgramFolder>();
        mFolder->createCurrent();
        mDb = std::make_unique<clsDatabase>(mFolder->path(), mView, grid);
    }

    // The database is closed before its folder goes.
    void closeStore() {
        mDb.reset();
        mFolder.reset();
    }

    std::unique_ptr<ProgramFolder> mFolder;
    FixedViewState mView;
    std::unique_ptr<clsDatabase> mDb;
};
