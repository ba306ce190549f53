#pragma once

class Connection;

// The tables, indexes and triggers of the current schema (version 2).
namespace Schema {

constexpr int CurrentVersion = 2;

// Creates the five tables and _SchemaVersion at the current version in an empty database.
void createCurrent(Connection& connection);

// Adds the indexes and triggers of the current schema where they are missing.
void createIndexesAndTriggers(Connection& connection);

// Adds the index the QIF import looks for transactions already present by, where it is
// missing; a file made before it existed gets it at its first QIF import.
void createImportIndexes(Connection& connection);

} // namespace Schema
