#pragma once

class Connection;

// The tables, indexes and triggers of the current schema (version 2).
namespace Schema {

constexpr int CurrentVersion = 2;

// Creates the five tables and _SchemaVersion at the current version in an empty database.
void createCurrent(Connection& connection);

// Adds the indexes and triggers of the current schema where they are missing.
void createIndexesAndTriggers(Connection& connection);

// Adds the indexes the imports look for transactions already present by, where they are
// missing; a file made before they existed gets them when it opens.
void createImportIndexes(Connection& connection);

} // namespace Schema
