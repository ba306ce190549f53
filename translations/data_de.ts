<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccountChoice</name>
    <message>
        <source>Create a new account</source>
        <translation>Neues Konto anlegen</translation>
    </message>
    <message>
        <source>Account type:</source>
        <translation>Kontotyp:</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bankkonto</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Bargeld</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Depot</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Map to an existing account</source>
        <translation>Einem vorhandenen Konto zuordnen</translation>
    </message>
    <message>
        <source>Select which account:</source>
        <translation>Welches Konto:</translation>
    </message>
    <message>
        <source>Stores the import in a new account of the type and description below</source>
        <translation>Speichert den Import in einem neuen Konto mit dem Typ und der Beschreibung darunter</translation>
    </message>
    <message>
        <source>Account type</source>
        <translation>Kontotyp</translation>
    </message>
    <message>
        <source>The type of the new account</source>
        <translation>Der Typ des neuen Kontos</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>The description of the new account, as the account list shows it</source>
        <translation>Die Beschreibung des neuen Kontos, wie die Kontenliste sie zeigt</translation>
    </message>
    <message>
        <source>Stores the import in one of the accounts there are</source>
        <translation>Speichert den Import in einem der vorhandenen Konten</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>The existing account that the import goes to</source>
        <translation>Das vorhandene Konto, in das der Import geht</translation>
    </message>
    <message>
        <source>You must enter an account description.</source>
        <translation>Sie müssen eine Kontobeschreibung eingeben.</translation>
    </message>
    <message>
        <source>The account &apos;%1&apos; is no longer in the database.</source>
        <translation>Das Konto „%1“ ist nicht mehr in der Datenbank.</translation>
    </message>
</context>
<context>
    <name>Balances</name>
    <message>
        <source>The amounts add up to more than an amount can hold, so their total cannot be shown.
(in: %1)</source>
        <translation>Die Beträge ergeben zusammen mehr, als ein Betrag fassen kann; ihre Summe kann daher nicht angezeigt werden.
(in: %1)</translation>
    </message>
</context>
<context>
    <name>BulkTrigger</name>
    <message>
        <source>Rows are added in bulk only inside a transaction.</source>
        <translation>Zeilen werden nur innerhalb einer Transaktion in großer Zahl hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>The database file &apos;%1&apos; does not exist.</source>
        <translation>Die Datenbankdatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; cannot be read.</source>
        <translation>Die Datenbankdatei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; cannot be opened: %2</source>
        <translation>Die Datenbankdatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; cannot be written to.</source>
        <translation>In die Datenbankdatei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; exists already.</source>
        <translation>Die Datei „%1“ existiert bereits.</translation>
    </message>
    <message>
        <source>: the database file &apos;%1&apos; could not grow, so the change was not stored.</source>
        <translation>: Die Datenbankdatei „%1“ konnte nicht wachsen; die Änderung wurde daher nicht gespeichert.</translation>
    </message>
    <message>
        <source>: a sum of amounts in the database file &apos;%1&apos; is too large to be worked out.</source>
        <translation>: Eine Summe von Beträgen in der Datenbankdatei „%1“ ist zu groß, um sie zu berechnen.</translation>
    </message>
    <message>
        <source>
(in: %1)</source>
        <translation>
(in: %1)</translation>
    </message>
    <message>
        <source>The statement is empty.</source>
        <translation>Die Anweisung ist leer.</translation>
    </message>
    <message>
        <source>Only one statement may be run at a time.
(in: %1)</source>
        <translation>Es darf nur eine Anweisung auf einmal ausgeführt werden.
(in: %1)</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; cannot be created.</source>
        <translation>Die Datenbankdatei „%1“ kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>CsvStatement</name>
    <message>
        <source>No column is chosen for the %1.</source>
        <translation>Für „%1“ ist keine Spalte gewählt.</translation>
    </message>
    <message>
        <source>The line has no column %1.</source>
        <translation>Die Zeile hat keine Spalte %1.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The line has no date in column %1.</source>
        <translation>Die Zeile hat kein Datum in Spalte %1.</translation>
    </message>
    <message>
        <source>The date &apos;%1&apos; cannot be read as %2.</source>
        <translation>Das Datum „%1“ kann nicht als %2 gelesen werden.</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>The line has no amount in column %1.</source>
        <translation>Die Zeile hat keinen Betrag in Spalte %1.</translation>
    </message>
    <message>
        <source>The amount &apos;%1&apos; cannot be read.</source>
        <translation>Der Betrag „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The line has no amount in column %1 or %2.</source>
        <translation>Die Zeile hat keinen Betrag in Spalte %1 oder %2.</translation>
    </message>
    <message>
        <source>The line has both a debit &apos;%1&apos; and a credit &apos;%2&apos;.</source>
        <translation>Die Zeile hat sowohl eine Belastung „%1“ als auch eine Gutschrift „%2“.</translation>
    </message>
    <message>
        <source>debit or credit</source>
        <translation>Belastung oder Gutschrift</translation>
    </message>
    <message>
        <source>The value &apos;%1&apos; in column %2 says neither &apos;%3&apos; nor &apos;%4&apos;.</source>
        <translation>Der Wert „%1“ in Spalte %2 lautet weder „%3“ noch „%4“.</translation>
    </message>
</context>
<context>
    <name>DatabaseBackup</name>
    <message>
        <source>the file is damaged (%1)</source>
        <translation>die Datei ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>it holds no database of Orvane Tillwright</source>
        <translation>sie enthält keine Datenbank von Orvane Tillwright</translation>
    </message>
    <message>
        <source>The database could not be backed up to &apos;%1&apos;: %2.</source>
        <translation>Die Datenbank konnte nicht nach „%1“ gesichert werden: %2.</translation>
    </message>
    <message>
        <source>The backup &apos;%1&apos; could not be restored: %2. The database was left as it was.</source>
        <translation>Die Sicherung „%1“ konnte nicht wiederhergestellt werden: %2. Die Datenbank blieb unverändert.</translation>
    </message>
</context>
<context>
    <name>DatabaseLock</name>
    <message>
        <source>The database file &apos;%1&apos; cannot be locked: %2</source>
        <translation>Die Datenbankdatei „%1“ kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>The database %1 is in use by another copy of Orvane Tillwright.</source>
        <translation>Die Datenbank %1 wird von einer anderen Instanz von Orvane Tillwright verwendet.</translation>
    </message>
</context>
<context>
    <name>DateFields</name>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>ExportOfx</name>
    <message>
        <source>The statement could not be exported to %1:
%2</source>
        <translation>Der Kontoauszug konnte nicht nach %1 exportiert werden:
%2</translation>
    </message>
    <message>
        <source>Open Financial Exchange</source>
        <translation>Open Financial Exchange</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>ImportOfx</name>
    <message>
        <source>Invalid data was found while importing:
</source>
        <translation>Beim Importieren wurden ungültige Daten gefunden:
</translation>
    </message>
    <message>
        <source>
[The first %1 of the file&apos;s %2 characters are shown.]</source>
        <translation>
[Die ersten %1 der %2 Zeichen der Datei werden angezeigt.]</translation>
    </message>
    <message>
        <source>The statement names no account.</source>
        <translation>Der Kontoauszug nennt kein Konto.</translation>
    </message>
    <message>
        <source>The import cannot ask for its account.</source>
        <translation>Der Import kann nicht nach seinem Konto fragen.</translation>
    </message>
</context>
<context>
    <name>ImportQif</name>
    <message>
        <source>The file &apos;%1&apos; could not be opened: %2</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Invalid data was found while importing. The following lines were skipped:
</source>
        <translation>Beim Importieren wurden ungültige Daten gefunden. Die folgenden Zeilen wurden übersprungen:
</translation>
    </message>
    <message>
        <source>
[%1 more lines were skipped.]</source>
        <translation>
[%1 weitere Zeilen wurden übersprungen.]</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>%1 budget entry</source>
        <translation>%1 Budgeteintrag</translation>
    </message>
    <message>
        <source>%1 budget entries</source>
        <translation>%1 Budgeteinträge</translation>
    </message>
    <message>
        <source>%1 already present</source>
        <translation>%1 bereits vorhanden</translation>
    </message>
    <message>
        <source>%1 line not read</source>
        <translation>%1 Zeile nicht gelesen</translation>
    </message>
    <message>
        <source>%1 lines not read</source>
        <translation>%1 Zeilen nicht gelesen</translation>
    </message>
    <message>
        <source>the line after it left out</source>
        <translation>die Zeile danach ausgelassen</translation>
    </message>
    <message>
        <source>the %1 lines after it left out</source>
        <translation>die %1 Zeilen danach ausgelassen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Nothing imported: no account was chosen.</source>
        <translation>Nichts importiert: Es wurde kein Konto gewählt.</translation>
    </message>
    <message>
        <source>Nothing imported: the statement names no account.</source>
        <translation>Nichts importiert: Der Kontoauszug nennt kein Konto.</translation>
    </message>
    <message>
        <source>Nothing imported.</source>
        <translation>Nichts importiert.</translation>
    </message>
    <message>
        <source>Nothing new: the 1 transaction was already present.</source>
        <translation>Nichts Neues: Die 1 Buchung war bereits vorhanden.</translation>
    </message>
    <message>
        <source>Nothing new: all %1 transactions were already present.</source>
        <translation>Nichts Neues: Alle %1 Buchungen waren bereits vorhanden.</translation>
    </message>
    <message>
        <source>%1 into %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 transaction into %2</source>
        <translation>%1 Buchung in %2</translation>
    </message>
    <message>
        <source>%1 transactions into %2</source>
        <translation>%1 Buchungen in %2</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>Importiert: %1</translation>
    </message>
    <message>
        <source>%1 statement left out, no account chosen</source>
        <translation>%1 Kontoauszug ausgelassen, kein Konto gewählt</translation>
    </message>
    <message>
        <source>%1 statements left out, no account chosen</source>
        <translation>%1 Kontoauszüge ausgelassen, kein Konto gewählt</translation>
    </message>
    <message>
        <source>%1 statement left out, naming no account</source>
        <translation>%1 Kontoauszug ausgelassen, nennt kein Konto</translation>
    </message>
    <message>
        <source>%1 statements left out, naming no account</source>
        <translation>%1 Kontoauszüge ausgelassen, nennen kein Konto</translation>
    </message>
    <message>
        <source>dates read as %1</source>
        <translation>Datumsangaben gelesen als %1</translation>
    </message>
    <message>
        <source>Nothing imported: invalid file format.</source>
        <translation>Nichts importiert: ungültiges Dateiformat.</translation>
    </message>
    <message>
        <source>Nothing imported: the import failed.</source>
        <translation>Nichts importiert: Der Import ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>C</source>
        <comment>the locale whose month names the summary&apos;s dates use</comment>
        <translation>de_DE</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>a date in the summary</comment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>the first day of a range within one year</comment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>a range of dates</comment>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>KeysetCursor</name>
    <message>
        <source>Field &apos;%1&apos; cannot be updated.</source>
        <translation>Das Feld „%1“ kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Rows cannot be added to this row set.</source>
        <translation>Zu dieser Zeilenmenge können keine Zeilen hinzugefügt werden.</translation>
    </message>
    <message>
        <source>A new row can be added to one table only.</source>
        <translation>Eine neue Zeile kann nur zu einer Tabelle hinzugefügt werden.</translation>
    </message>
    <message>
        <source>A row of this row set cannot be deleted.</source>
        <translation>Eine Zeile dieser Zeilenmenge kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>OfxReader</name>
    <message>
        <source>Transaction %1 (FITID %2): </source>
        <translation>Buchung %1 (FITID %2): </translation>
    </message>
    <message>
        <source>the posting date %1 does not begin with a date written YYYYMMDD.</source>
        <translation>das Buchungsdatum %1 beginnt nicht mit einem als JJJJMMTT geschriebenen Datum.</translation>
    </message>
    <message>
        <source>the posting date %1 is not a date in the calendar.</source>
        <translation>das Buchungsdatum %1 ist kein Datum des Kalenders.</translation>
    </message>
    <message>
        <source>the amount %1 is larger than 999,999,999,999.99, the most an amount may be.</source>
        <translation>der Betrag %1 ist größer als 999.999.999.999,99, der höchste zulässige Betrag.</translation>
    </message>
    <message>
        <source>the amount %1 is not a number as this computer writes numbers.</source>
        <translation>der Betrag %1 ist keine Zahl, wie dieser Computer Zahlen schreibt.</translation>
    </message>
</context>
<context>
    <name>QifReader</name>
    <message>
        <source>The line cannot be read.</source>
        <translation>Die Zeile kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>Operation is not allowed when the object is open.</source>
        <translation>Der Vorgang ist nicht zulässig, solange das Objekt geöffnet ist.</translation>
    </message>
    <message>
        <source>The row set is read-only.</source>
        <translation>Die Zeilenmenge ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The criterion &apos;%1&apos; cannot be used to find a row.</source>
        <translation>Mit dem Kriterium „%1“ kann keine Zeile gesucht werden.</translation>
    </message>
</context>
<context>
    <name>RecordsetErrors</name>
    <message>
        <source>Operation is not allowed when the object is closed.</source>
        <translation>Der Vorgang ist nicht zulässig, solange das Objekt geschlossen ist.</translation>
    </message>
    <message>
        <source>Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.</source>
        <translation>Entweder BOF oder EOF ist wahr, oder der aktuelle Datensatz wurde gelöscht. Der angeforderte Vorgang erfordert einen aktuellen Datensatz.</translation>
    </message>
    <message>
        <source>Item cannot be found in the collection corresponding to the requested name or ordinal: %1</source>
        <translation>In der Auflistung wurde kein Element mit dem angeforderten Namen oder der Ordinalzahl gefunden: %1</translation>
    </message>
    <message>
        <source>%1 needs a scrollable row set.</source>
        <translation>%1 erfordert eine durchlaufbare Zeilenmenge.</translation>
    </message>
</context>
<context>
    <name>RowInserter</name>
    <message>
        <source>A row of %1 values for %2 columns.</source>
        <translation>Eine Zeile mit %1 Werten für %2 Spalten.</translation>
    </message>
</context>
<context>
    <name>RowValidation</name>
    <message>
        <source>Please enter an account description.</source>
        <translation>Bitte geben Sie eine Kontobeschreibung ein.</translation>
    </message>
    <message>
        <source>Please enter an account #.</source>
        <translation>Bitte geben Sie eine Kontonummer ein.</translation>
    </message>
    <message>
        <source>That account already exists.</source>
        <translation>Dieses Konto existiert bereits.</translation>
    </message>
    <message>
        <source>The data store has no grid row to work on: it was opened without one.</source>
        <translation>Der Datenspeicher hat keine Tabellenzeile zum Bearbeiten: Er wurde ohne eine geöffnet.</translation>
    </message>
    <message>
        <source>Please enter an account type.</source>
        <translation>Bitte geben Sie einen Kontotyp ein.</translation>
    </message>
    <message>
        <source>Please enter a category.</source>
        <translation>Bitte geben Sie eine Kategorie ein.</translation>
    </message>
</context>
<context>
    <name>RunningBalance</name>
    <message>
        <source>The amounts before the month add up to more than an amount can hold.</source>
        <translation>Die Beträge vor dem Monat ergeben zusammen mehr, als ein Betrag fassen kann.</translation>
    </message>
</context>
<context>
    <name>ScheduleDates</name>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 week</source>
        <translation>%1 Woche</translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation>%1 Wochen</translation>
    </message>
    <message>
        <source>%1 month</source>
        <translation>%1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>%1 year</source>
        <translation>%1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
</context>
<context>
    <name>ScheduleQueries</name>
    <message>
        <source>The scheduled transaction &quot;%1&quot; of %2 is no longer due on that day; nothing was changed.</source>
        <translation>Die geplante Buchung „%1“ vom %2 ist an diesem Tag nicht mehr fällig; es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <source>a copy of it could not be written to &apos;%1&apos; (%2), so it was left as it was.</source>
        <translation>eine Kopie davon konnte nicht nach „%1“ geschrieben werden (%2); sie blieb daher unverändert.</translation>
    </message>
    <message>
        <source>The table _SchemaVersion has no column.</source>
        <translation>Die Tabelle _SchemaVersion hat keine Spalte.</translation>
    </message>
    <message>
        <source>The schema version &apos;%1&apos; of the database is not a number.</source>
        <translation>Die Schemaversion „%1“ der Datenbank ist keine Zahl.</translation>
    </message>
    <message>
        <source>it is of schema version %1, which a newer version of the program wrote; this one reads versions up to %2, so it left the file as it was.</source>
        <translation>sie hat die Schemaversion %1, die eine neuere Version des Programms geschrieben hat; diese liest Versionen bis %2 und hat die Datei daher unverändert gelassen.</translation>
    </message>
</context>
<context>
    <name>StatementText</name>
    <message>
        <source>The file &apos;%1&apos; could not be opened: %2</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be read: %2</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>It cannot be undone: a row of the table %1 has been changed since, outside this program&apos;s steps. Nothing was changed.</source>
        <translation>Dies kann nicht rückgängig gemacht werden: Eine Zeile der Tabelle %1 wurde seitdem außerhalb der Schritte dieses Programms geändert. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Invalid use of Null</source>
        <translation>Unzulässige Verwendung von Null</translation>
    </message>
    <message>
        <source>Type mismatch: &apos;%1&apos;</source>
        <translation>Typen unverträglich: „%1“</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
</context>
<context>
    <name>clsDatabase</name>
    <message>
        <source>The database file &apos;%1&apos; could not be brought up to date: %2</source>
        <translation>Die Datenbankdatei „%1“ konnte nicht auf den neuesten Stand gebracht werden: %2</translation>
    </message>
</context>
<context>
    <name>frmImportCsv</name>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Semikolon (;)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Bar (|)</source>
        <translation>Senkrechter Strich (|)</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>Double quote (&quot;)</source>
        <translation>Doppeltes Anführungszeichen (&quot;)</translation>
    </message>
    <message>
        <source>Single quote (&apos;)</source>
        <translation>Einfaches Anführungszeichen (&apos;)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>&amp;Quote:</source>
        <translation>&amp;Anführungszeichen:</translation>
    </message>
    <message>
        <source>&amp;Lines to skip at the top:</source>
        <translation>Oben zu überspringende &amp;Zeilen:</translation>
    </message>
    <message>
        <source>First line is a &amp;header</source>
        <translation>Erste Zeile ist eine Kop&amp;fzeile</translation>
    </message>
    <message>
        <source>Formats</source>
        <translation>Formate</translation>
    </message>
    <message>
        <source>Year/month/day</source>
        <translation>Jahr/Monat/Tag</translation>
    </message>
    <message>
        <source>Month/day/year</source>
        <translation>Monat/Tag/Jahr</translation>
    </message>
    <message>
        <source>Day/month/year</source>
        <translation>Tag/Monat/Jahr</translation>
    </message>
    <message>
        <source>Date &amp;format:</source>
        <translation>Datu&amp;msformat:</translation>
    </message>
    <message>
        <source>Point (1,234.56)</source>
        <translation>Punkt (1,234.56)</translation>
    </message>
    <message>
        <source>Comma (1.234,56)</source>
        <translation>Komma (1.234,56)</translation>
    </message>
    <message>
        <source>Decimal &amp;mark:</source>
        <translation>Dezima&amp;lzeichen:</translation>
    </message>
    <message>
        <source>Ne&amp;gate amounts</source>
        <translation>Vorzeichen &amp;wechseln</translation>
    </message>
    <message>
        <source>For card statements that show purchases as positive</source>
        <translation>Für Kartenabrechnungen, die Einkäufe als positiv zeigen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Create a ne&amp;w account</source>
        <translation>&amp;Neues Konto anlegen</translation>
    </message>
    <message>
        <source>Account t&amp;ype:</source>
        <translation>Kontot&amp;yp:</translation>
    </message>
    <message>
        <source>Map to an existing acc&amp;ount</source>
        <translation>Einem vorhandenen Konto z&amp;uordnen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>One signed amount</source>
        <translation>Ein Betrag mit Vorzeichen</translation>
    </message>
    <message>
        <source>Debit and credit columns</source>
        <translation>Spalten für Soll und Haben</translation>
    </message>
    <message>
        <source>Amount with a debit/credit column</source>
        <translation>Betrag mit einer Soll/Haben-Spalte</translation>
    </message>
    <message>
        <source>&amp;Amounts:</source>
        <translation>&amp;Beträge:</translation>
    </message>
    <message>
        <source>Amo&amp;unt column:</source>
        <translation>Betra&amp;gsspalte:</translation>
    </message>
    <message>
        <source>De&amp;bit column:</source>
        <translation>Solls&amp;palte:</translation>
    </message>
    <message>
        <source>C&amp;redit column:</source>
        <translation>&amp;Habenspalte:</translation>
    </message>
    <message>
        <source>&amp;Indicator column:</source>
        <translation>Kennze&amp;ichenspalte:</translation>
    </message>
    <message>
        <source>The column that says whether the amount is a debit or a credit</source>
        <translation>Die Spalte, die angibt, ob der Betrag eine Belastung oder eine Gutschrift ist</translation>
    </message>
    <message>
        <source>Debit te&amp;xt:</source>
        <translation>Soll-Te&amp;xt:</translation>
    </message>
    <message>
        <source>&amp;Credit text:</source>
        <translation>Hab&amp;en-Text:</translation>
    </message>
    <message>
        <source>The checked columns are joined, in this order</source>
        <translation>Die angekreuzten Spalten werden in dieser Reihenfolge verbunden</translation>
    </message>
    <message>
        <source>Descri&amp;ption:</source>
        <translation>Be&amp;schreibung:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>N&amp;otiz:</translation>
    </message>
    <message>
        <source>Chec&amp;k number:</source>
        <translation>S&amp;checknummer:</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>Katego&amp;rie:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Check #</source>
        <translation>Scheck-Nr.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Pre&amp;view of the first rows:</source>
        <translation>&amp;Vorschau der ersten Zeilen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>How the file&apos;s text is read</source>
        <translation>Wie der Text der Datei gelesen wird</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>The character encoding of the file</source>
        <translation>Die Zeichenkodierung der Datei</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>The character between the fields</source>
        <translation>Das Zeichen zwischen den Feldern</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Anführungszeichen</translation>
    </message>
    <message>
        <source>The character that encloses a field</source>
        <translation>Das Zeichen, das ein Feld einschließt</translation>
    </message>
    <message>
        <source>Lines to skip at the top</source>
        <translation>Oben zu überspringende Zeilen</translation>
    </message>
    <message>
        <source>How many lines at the top of the file are no records</source>
        <translation>Wie viele Zeilen am Anfang der Datei keine Datensätze sind</translation>
    </message>
    <message>
        <source>First line is a header</source>
        <translation>Erste Zeile ist eine Kopfzeile</translation>
    </message>
    <message>
        <source>Whether the first line read names the columns</source>
        <translation>Ob die erste gelesene Zeile die Spalten benennt</translation>
    </message>
    <message>
        <source>How dates and amounts are written</source>
        <translation>Wie Datumsangaben und Beträge geschrieben sind</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>The order of day, month and year in the dates</source>
        <translation>Die Reihenfolge von Tag, Monat und Jahr in den Datumsangaben</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Dezimalzeichen</translation>
    </message>
    <message>
        <source>The character before the cents of an amount</source>
        <translation>Das Zeichen vor den Cents eines Betrags</translation>
    </message>
    <message>
        <source>Negate amounts</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>The account that the import goes to</source>
        <translation>Das Konto, in das der Import geht</translation>
    </message>
    <message>
        <source>Which column holds which part of a record</source>
        <translation>Welche Spalte welchen Teil eines Datensatzes enthält</translation>
    </message>
    <message>
        <source>The column that holds the dates</source>
        <translation>Die Spalte mit den Datumsangaben</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>Beträge</translation>
    </message>
    <message>
        <source>How the file writes the amounts</source>
        <translation>Wie die Datei die Beträge schreibt</translation>
    </message>
    <message>
        <source>Amount column</source>
        <translation>Betragsspalte</translation>
    </message>
    <message>
        <source>The column that holds the amounts</source>
        <translation>Die Spalte mit den Beträgen</translation>
    </message>
    <message>
        <source>Debit column</source>
        <translation>Sollspalte</translation>
    </message>
    <message>
        <source>The column that holds the debits</source>
        <translation>Die Spalte mit den Belastungen</translation>
    </message>
    <message>
        <source>Credit column</source>
        <translation>Habenspalte</translation>
    </message>
    <message>
        <source>The column that holds the credits</source>
        <translation>Die Spalte mit den Gutschriften</translation>
    </message>
    <message>
        <source>Indicator column</source>
        <translation>Kennzeichenspalte</translation>
    </message>
    <message>
        <source>Debit text</source>
        <translation>Soll-Text</translation>
    </message>
    <message>
        <source>The text of the indicator column that marks a debit</source>
        <translation>Der Text der Kennzeichenspalte, der eine Belastung kennzeichnet</translation>
    </message>
    <message>
        <source>Credit text</source>
        <translation>Haben-Text</translation>
    </message>
    <message>
        <source>The text of the indicator column that marks a credit</source>
        <translation>Der Text der Kennzeichenspalte, der eine Gutschrift kennzeichnet</translation>
    </message>
    <message>
        <source>The column that holds the notes</source>
        <translation>Die Spalte mit den Notizen</translation>
    </message>
    <message>
        <source>Check number</source>
        <translation>Schecknummer</translation>
    </message>
    <message>
        <source>The column that holds the check numbers</source>
        <translation>Die Spalte mit den Schecknummern</translation>
    </message>
    <message>
        <source>The column that holds the categories</source>
        <translation>Die Spalte mit den Kategorien</translation>
    </message>
    <message>
        <source>Preview of the first rows</source>
        <translation>Vorschau der ersten Zeilen</translation>
    </message>
    <message>
        <source>The first rows as they would be stored; a row that cannot be read names the problem</source>
        <translation>Die ersten Zeilen, wie sie gespeichert würden; eine Zeile, die nicht gelesen werden kann, nennt das Problem</translation>
    </message>
    <message>
        <source>Imports the file with these settings</source>
        <translation>Importiert die Datei mit diesen Einstellungen</translation>
    </message>
    <message>
        <source>Closes the dialog without importing</source>
        <translation>Schließt den Dialog, ohne zu importieren</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Choose the column that holds the dates.</source>
        <translation>Wählen Sie die Spalte mit den Datumsangaben.</translation>
    </message>
    <message>
        <source>Choose the column that holds the amounts.</source>
        <translation>Wählen Sie die Spalte mit den Beträgen.</translation>
    </message>
    <message>
        <source>Choose the column that holds the debits.</source>
        <translation>Wählen Sie die Spalte mit den Belastungen.</translation>
    </message>
    <message>
        <source>Choose the column that holds the credits.</source>
        <translation>Wählen Sie die Spalte mit den Gutschriften.</translation>
    </message>
    <message>
        <source>Choose the column that says whether an amount is a debit or a credit.</source>
        <translation>Wählen Sie die Spalte, die angibt, ob ein Betrag eine Belastung oder eine Gutschrift ist.</translation>
    </message>
    <message>
        <source>Enter the texts that mark a debit and a credit.</source>
        <translation>Geben Sie die Texte ein, die eine Belastung und eine Gutschrift kennzeichnen.</translation>
    </message>
</context>
<context>
    <name>frmLastImport</name>
    <message>
        <source>Last Import</source>
        <translation>Letzter Import</translation>
    </message>
    <message>
        <source>Lines not read:</source>
        <translation>Nicht gelesene Zeilen:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>What the last import stored</source>
        <translation>Was der letzte Import gespeichert hat</translation>
    </message>
    <message>
        <source>Lines not read</source>
        <translation>Nicht gelesene Zeilen</translation>
    </message>
    <message>
        <source>The lines of the file that were not imported, each with the reason</source>
        <translation>Die Zeilen der Datei, die nicht importiert wurden, jede mit dem Grund</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
</context>
<context>
    <name>frmSelectAccount</name>
    <message>
        <source>Select Account</source>
        <translation>Konto auswählen</translation>
    </message>
    <message>
        <source>The account that you are importing information for, cannot be determined. What would you like to do?</source>
        <translation>Das Konto, für das Sie Daten importieren, kann nicht bestimmt werden. Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Imports into the chosen account</source>
        <translation>Importiert in das gewählte Konto</translation>
    </message>
    <message>
        <source>Leaves this statement out of the import</source>
        <translation>Lässt diesen Kontoauszug beim Import aus</translation>
    </message>
</context>
<context>
    <name>modImport</name>
    <message>
        <source>All Financial Files</source>
        <translation>Alle Finanzdateien</translation>
    </message>
    <message>
        <source>Comma Separated Values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 wird importiert...</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Ungültiges Dateiformat.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be moved aside to &apos;%2&apos;: %3</source>
        <translation>Die Datei „%1“ konnte nicht nach „%2“ beiseitegelegt werden: %3</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be rewritten with CR LF line endings: %2</source>
        <translation>Die Datei „%1“ konnte nicht mit CR-LF-Zeilenenden neu geschrieben werden: %2</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>modQuotes</name>
    <message>
        <source>Invalid use of Null</source>
        <translation>Unzulässige Verwendung von Null</translation>
    </message>
    <message>
        <source>Type mismatch: &apos;%1&apos;</source>
        <translation>Typen unverträglich: „%1“</translation>
    </message>
    <message>
        <source>Updating quotes...</source>
        <translation>Kurse werden aktualisiert...</translation>
    </message>
    <message>
        <source>Unable to update quotes.</source>
        <translation>Die Kurse können nicht aktualisiert werden.</translation>
    </message>
</context>
</TS>
