#pragma once

#include "clsDatabase.h"
#include "clsView.h"

#include <memory>

// The long-lived objects of the main window: between its load and unload there is
// exactly one view object and one data store.
struct modGlobals {
    std::unique_ptr<clsView> View;
    std::unique_ptr<clsDatabase> Database;
};
