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
    <name>AmountUpDown</name>
    <message>
        <source>Up</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Adds 1.00 to the amount</source>
        <translation>Erhöht den Betrag um 1,00</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Takes 1.00 from the amount</source>
        <translation>Verringert den Betrag um 1,00</translation>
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
    <name>BudgetReport</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Budgeted</source>
        <translation>Budgetiert</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Difference %</source>
        <translation>Differenz %</translation>
    </message>
    <message>
        <source>Budgeted: %1</source>
        <translation>Budgetiert: %1</translation>
    </message>
    <message>
        <source>Actual: %1</source>
        <translation>Ist: %1</translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation>Budget überschritten um %1</translation>
    </message>
    <message>
        <source>Budget against actual</source>
        <translation>Budget im Vergleich zum Ist</translation>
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
    <name>CellText</name>
    <message>
        <source>a valid amount</source>
        <translation>kein gültiger Betrag</translation>
    </message>
    <message>
        <source>a valid whole number</source>
        <translation>keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>a valid number</source>
        <translation>keine gültige Zahl</translation>
    </message>
    <message>
        <source>a valid date</source>
        <translation>kein gültiges Datum</translation>
    </message>
    <message>
        <source>a valid yes or no value</source>
        <translation>kein gültiger Ja/Nein-Wert</translation>
    </message>
    <message>
        <source>a valid value</source>
        <translation>kein gültiger Wert</translation>
    </message>
    <message>
        <source>The value &apos;%1&apos; is not %2 for %3.</source>
        <extracomment>%2 is one of the &quot;a valid ...&quot; phrases, %3 the column&apos;s caption.</extracomment>
        <translation>Der Wert „%1“ ist %2 für %3.</translation>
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
    <name>GridAccessibility</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>New record, %1</source>
        <translation>Neuer Datensatz, %1</translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message>
        <source>The grid has no column %1.</source>
        <translation>Die Tabelle hat keine Spalte %1.</translation>
    </message>
    <message>
        <source>Rows can be grouped on a bound column only.</source>
        <translation>Zeilen lassen sich nur nach einer gebundenen Spalte gruppieren.</translation>
    </message>
</context>
<context>
    <name>GridPrinter</name>
    <message>
        <source>Grid</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Unable to write the print file %1.</source>
        <translation>Die Druckdatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unable to print to %1.</source>
        <translation>Drucken auf %1 ist nicht möglich.</translation>
    </message>
    <message>
        <source>Unable to print to the file %1.</source>
        <translation>Drucken in die Datei %1 ist nicht möglich.</translation>
    </message>
</context>
<context>
    <name>GroupCaption</name>
    <message>
        <source>The group caption &apos;%1&apos; cannot be read.</source>
        <translation>Die Gruppenüberschrift „%1“ kann nicht gelesen werden.</translation>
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
    <name>IncomeExpenseReport</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Ersparnis</translation>
    </message>
    <message>
        <source>Income: %1</source>
        <translation>Einnahmen: %1</translation>
    </message>
    <message>
        <source>Expense: %1</source>
        <translation>Ausgaben: %1</translation>
    </message>
    <message>
        <source>Saving: %1</source>
        <translation>Ersparnis: %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Income and expense per month</source>
        <translation>Einnahmen und Ausgaben je Monat</translation>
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
    <name>NetWorthReport</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Vermögenswerte</translation>
    </message>
    <message>
        <source>Debts</source>
        <translation>Schulden</translation>
    </message>
    <message>
        <source>Net Worth</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>%1
Net worth: %2
Assets: %3
Debts: %4</source>
        <translation>%1
Vermögen: %2
Vermögenswerte: %3
Schulden: %4</translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>Net worth over time</source>
        <translation>Vermögen im Zeitverlauf</translation>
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
    <name>ProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v von %m</translation>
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
    <name>QuoteFetch</name>
    <message>
        <source>could not be found</source>
        <translation>wurde nicht gefunden</translation>
    </message>
    <message>
        <source>refused the connection</source>
        <translation>hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>did not answer within %1 second</source>
        <translation>hat nicht innerhalb von %1 Sekunde geantwortet</translation>
    </message>
    <message>
        <source>did not answer within %1 seconds</source>
        <translation>hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>did not answer</source>
        <translation>hat nicht geantwortet</translation>
    </message>
    <message>
        <source>answered with HTTP status %1</source>
        <translation>hat mit dem HTTP-Status %1 geantwortet</translation>
    </message>
    <message>
        <source>sent an answer too long for a quote</source>
        <translation>hat eine Antwort gesendet, die für einen Kurs zu lang ist</translation>
    </message>
    <message>
        <source>could not be asked</source>
        <translation>konnte nicht gefragt werden</translation>
    </message>
</context>
<context>
    <name>QuoteReading</name>
    <message>
        <source>sent an answer that is no quote</source>
        <translation>hat eine Antwort gesendet, die kein Kurs ist</translation>
    </message>
    <message>
        <source>sent an answer without a column &quot;%1&quot;</source>
        <translation>hat eine Antwort ohne Spalte „%1“ gesendet</translation>
    </message>
</context>
<context>
    <name>QuoteService</name>
    <message>
        <source>The quote service&apos;s host must be a name such as quotes.example.com, with a port if needed.</source>
        <translation>Der Host des Kursdienstes muss ein Name wie quotes.example.com sein, bei Bedarf mit Port.</translation>
    </message>
    <message>
        <source>The quote service&apos;s address must start with http:// or https:// and name a host.</source>
        <translation>Die Adresse des Kursdienstes muss mit http:// oder https:// beginnen und einen Host nennen.</translation>
    </message>
    <message>
        <source>The quote service&apos;s address must hold {symbol} where the stock symbol goes.</source>
        <translation>Die Adresse des Kursdienstes muss {symbol} an der Stelle des Aktiensymbols enthalten.</translation>
    </message>
    <message>
        <source>Name the column of the service&apos;s answer that holds the price.</source>
        <translation>Nennen Sie die Spalte der Antwort des Dienstes, die den Kurs enthält.</translation>
    </message>
</context>
<context>
    <name>QuoteServiceBox</name>
    <message>
        <source>%1 is at %2 on %3.</source>
        <translation>%1 steht am %3 bei %2.</translation>
    </message>
    <message>
        <source>The quote service has no price for %1.</source>
        <translation>Der Kursdienst hat keinen Kurs für %1.</translation>
    </message>
    <message>
        <source>The quote service at %1 %2.</source>
        <translation>Der Kursdienst unter %1 %2.</translation>
    </message>
    <message>
        <source>The quote service sent a price that is not a number: &quot;%1&quot;.</source>
        <translation>Der Kursdienst hat einen Kurs gesendet, der keine Zahl ist: „%1“.</translation>
    </message>
    <message>
        <source>Its answer:</source>
        <translation>Seine Antwort:</translation>
    </message>
    <message>
        <source>Stock quotes</source>
        <translation>Aktienkurse</translation>
    </message>
    <message>
        <source>Where Update Quotes asks for the prices of the holdings.</source>
        <translation>Wo „Kurse aktualisieren“ nach den Kursen der Bestände fragt.</translation>
    </message>
    <message>
        <source>One-line service on a host</source>
        <translation>Einzeiliger Dienst auf einem Host</translation>
    </message>
    <message>
        <source>CSV table from an address</source>
        <translation>CSV-Tabelle von einer Adresse</translation>
    </message>
    <message>
        <source>Quote service</source>
        <translation>Kursdienst</translation>
    </message>
    <message>
        <source>The kind of quote service: the program&apos;s first one-line service, or any service that answers a CSV table for an address.</source>
        <translation>Die Art des Kursdienstes: der erste einzeilige Dienst des Programms oder ein beliebiger Dienst, der für eine Adresse eine CSV-Tabelle liefert.</translation>
    </message>
    <message>
        <source>Quote host</source>
        <translation>Host des Kursdienstes</translation>
    </message>
    <message>
        <source>The host of the one-line service, with a port if needed.</source>
        <translation>Der Host des einzeiligen Dienstes, bei Bedarf mit Port.</translation>
    </message>
    <message>
        <source>Quote address</source>
        <translation>Adresse des Kursdienstes</translation>
    </message>
    <message>
        <source>The address asked for one symbol; {symbol} stands where the symbol goes.</source>
        <translation>Die Adresse, die für ein Symbol gefragt wird; {symbol} steht an der Stelle des Symbols.</translation>
    </message>
    <message>
        <source>Use the &amp;free daily service</source>
        <translation>Freien &amp;Tagesdienst verwenden</translation>
    </message>
    <message>
        <source>Use the free daily service</source>
        <translation>Freien Tagesdienst verwenden</translation>
    </message>
    <message>
        <source>Fills in the address and columns of a free service of daily closing prices, whose symbols name their market, such as AAPL.US.</source>
        <translation>Trägt Adresse und Spalten eines freien Dienstes für tägliche Schlusskurse ein, dessen Symbole ihren Markt nennen, etwa AAPL.US.</translation>
    </message>
    <message>
        <source>Price column</source>
        <translation>Kursspalte</translation>
    </message>
    <message>
        <source>The name of the column of the answer&apos;s header that holds the price.</source>
        <translation>Der Name der Spalte in der Kopfzeile der Antwort, die den Kurs enthält.</translation>
    </message>
    <message>
        <source>Date column</source>
        <translation>Datumsspalte</translation>
    </message>
    <message>
        <source>The name of the column that holds the price&apos;s date; without one, the day of the update.</source>
        <translation>Der Name der Spalte mit dem Datum des Kurses; ohne sie gilt der Tag der Aktualisierung.</translation>
    </message>
    <message>
        <source>Test symbol</source>
        <translation>Testsymbol</translation>
    </message>
    <message>
        <source>A symbol to ask the service for as a test.</source>
        <translation>Ein Symbol, nach dem der Dienst zum Test gefragt wird.</translation>
    </message>
    <message>
        <source>&amp;Ask</source>
        <translation>&amp;Abfragen</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <source>Asks the service, as set here, for the test symbol and shows its answer.</source>
        <translation>Fragt den Dienst, wie hier eingestellt, nach dem Testsymbol und zeigt seine Antwort.</translation>
    </message>
    <message>
        <source>Quote service error</source>
        <translation>Fehler beim Kursdienst</translation>
    </message>
    <message>
        <source>Says why the quote service was not accepted.</source>
        <translation>Sagt, warum der Kursdienst nicht angenommen wurde.</translation>
    </message>
    <message>
        <source>Test answer</source>
        <translation>Testantwort</translation>
    </message>
    <message>
        <source>What the service answered to the test.</source>
        <translation>Was der Dienst auf den Test geantwortet hat.</translation>
    </message>
    <message>
        <source>Quote &amp;service:</source>
        <translation>&amp;Kursdienst:</translation>
    </message>
    <message>
        <source>Quote &amp;host:</source>
        <translation>&amp;Host des Kursdienstes:</translation>
    </message>
    <message>
        <source>Quote a&amp;ddress:</source>
        <translation>A&amp;dresse des Kursdienstes:</translation>
    </message>
    <message>
        <source>&amp;Price column:</source>
        <translation>Kurss&amp;palte:</translation>
    </message>
    <message>
        <source>Dat&amp;e column:</source>
        <translation>Datu&amp;msspalte:</translation>
    </message>
    <message>
        <source>Test s&amp;ymbol:</source>
        <translation>Test&amp;symbol:</translation>
    </message>
    <message>
        <source>Type a symbol to ask for.</source>
        <translation>Geben Sie ein Symbol ein, nach dem gefragt werden soll.</translation>
    </message>
    <message>
        <source>Asking the quote service at %1 for %2...</source>
        <translation>Der Kursdienst unter %1 wird nach %2 gefragt...</translation>
    </message>
</context>
<context>
    <name>QuoteSummary</name>
    <message>
        <source>No price was updated: there are no stock holdings.</source>
        <translation>Es wurde kein Kurs aktualisiert: Es gibt keine Aktienbestände.</translation>
    </message>
    <message>
        <source>the quote service at %1 %2.</source>
        <translation>der Kursdienst unter %1 %2.</translation>
    </message>
    <message>
        <source>Updated the price of %1 holding.</source>
        <translation>Der Kurs von %1 Bestand wurde aktualisiert.</translation>
    </message>
    <message>
        <source>Updated the price of %1 holdings.</source>
        <translation>Die Kurse von %1 Beständen wurden aktualisiert.</translation>
    </message>
    <message>
        <source>No price was updated: %1</source>
        <translation>Es wurde kein Kurs aktualisiert: %1</translation>
    </message>
    <message>
        <source>No price was updated.</source>
        <translation>Es wurde kein Kurs aktualisiert.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>The quote service did not know %1 symbol: %2.</source>
        <translation>Der Kursdienst kannte %1 Symbol nicht: %2.</translation>
    </message>
    <message>
        <source>The quote service did not know %1 symbols: %2.</source>
        <translation>Der Kursdienst kannte %1 Symbole nicht: %2.</translation>
    </message>
    <message>
        <source>%1 request failed: %2</source>
        <translation>%1 Anfrage ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1 requests failed: %2</source>
        <translation>%1 Anfragen sind fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Cancelled before %1 holding had an answer.</source>
        <translation>Abgebrochen, bevor %1 Bestand eine Antwort hatte.</translation>
    </message>
    <message>
        <source>Cancelled before %1 holdings had an answer.</source>
        <translation>Abgebrochen, bevor %1 Bestände eine Antwort hatten.</translation>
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
    <name>RegisterSettings</name>
    <message>
        <source>The register&apos;s options could not be saved in the settings file &apos;%1&apos;.</source>
        <translation>Die Einstellungen des Kontoblatts konnten nicht in der Einstellungsdatei „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ReportExporter</name>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Comma Separated Values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write the file %1.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>Unable to print to %1.</source>
        <translation>Drucken auf %1 ist nicht möglich.</translation>
    </message>
    <message>
        <source>Unable to print to the file %1.</source>
        <translation>Drucken in die Datei %1 ist nicht möglich.</translation>
    </message>
</context>
<context>
    <name>ReportScope</name>
    <message>
        <source>Perio&amp;d:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>The months the report sums.</source>
        <translation>Die Monate, die der Bericht zusammenfasst.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamter Zeitraum</translation>
    </message>
    <message>
        <source>From / to</source>
        <translation>Von / bis</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>B&amp;is:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>The last month the report sums.</source>
        <translation>Der letzte Monat, den der Bericht zusammenfasst.</translation>
    </message>
    <message>
        <source>The year the report sums.</source>
        <translation>Das Jahr, das der Bericht zusammenfasst.</translation>
    </message>
    <message>
        <source>A&amp;ccounts:</source>
        <translation>&amp;Konten:</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Which accounts the report sums.</source>
        <translation>Welche Konten der Bericht zusammenfasst.</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>Alle Konten</translation>
    </message>
    <message>
        <source>Accounts in the budget</source>
        <translation>Konten im Budget</translation>
    </message>
    <message>
        <source>Accounts of one type</source>
        <translation>Konten einer Art</translation>
    </message>
    <message>
        <source>Chosen accounts</source>
        <translation>Ausgewählte Konten</translation>
    </message>
    <message>
        <source>Account type</source>
        <translation>Kontoart</translation>
    </message>
    <message>
        <source>The type of the accounts the report sums.</source>
        <translation>Die Art der Konten, die der Bericht zusammenfasst.</translation>
    </message>
    <message>
        <source>The accounts the report sums: the ticked ones.</source>
        <translation>Die Konten, die der Bericht zusammenfasst: die angehakten.</translation>
    </message>
    <message>
        <source>&amp;Month:</source>
        <translation>&amp;Monat:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;Ending:</source>
        <translation>&amp;Endmonat:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Ending</source>
        <translation>Endmonat</translation>
    </message>
    <message>
        <source>The month the report sums.</source>
        <translation>Der Monat, den der Bericht zusammenfasst.</translation>
    </message>
    <message>
        <source>The first month the report sums.</source>
        <translation>Der erste Monat, den der Bericht zusammenfasst.</translation>
    </message>
    <message>
        <source>The last of the twelve months the report sums.</source>
        <translation>Der letzte der zwölf Monate, die der Bericht zusammenfasst.</translation>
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
    <name>SampleHousehold</name>
    <message>
        <source>The sample household cannot be loaded: the account number %1 is in use already.</source>
        <translation>Der Beispielhaushalt kann nicht geladen werden: Die Kontonummer %1 ist bereits vergeben.</translation>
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
    <name>SpendingReport</name>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Spending by category</source>
        <translation>Ausgaben nach Kategorie</translation>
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
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Adds one</source>
        <translation>Erhöht um eins</translation>
    </message>
    <message>
        <source>Takes one away</source>
        <translation>Verringert um eins</translation>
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
    <name>WelcomePanel</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Ways to begin while the household has no account yet</source>
        <translation>Möglichkeiten für den Anfang, solange der Haushalt noch kein Konto hat</translation>
    </message>
    <message>
        <source>Welcome to Orvane Tillwright</source>
        <translation>Willkommen bei Orvane Tillwright</translation>
    </message>
    <message>
        <source>Your household has no account yet. Type one into the grid&apos;s first row, or begin with one of these:</source>
        <translation>Ihr Haushalt hat noch kein Konto. Geben Sie eines in die erste Zeile der Tabelle ein, oder beginnen Sie mit einer dieser Möglichkeiten:</translation>
    </message>
    <message>
        <source>&amp;Create your first account</source>
        <translation>Erstes &amp;Konto anlegen</translation>
    </message>
    <message>
        <source>Puts the cursor in the grid&apos;s new row, ready to type the account&apos;s description</source>
        <translation>Setzt den Cursor in die neue Zeile der Tabelle, bereit für die Beschreibung des Kontos</translation>
    </message>
    <message>
        <source>&amp;Import a bank statement...</source>
        <translation>Kontoauszug &amp;importieren...</translation>
    </message>
    <message>
        <source>Reads an OFX, QFX, QIF or CSV file from your bank into an account</source>
        <translation>Liest eine OFX-, QFX-, QIF- oder CSV-Datei Ihrer Bank in ein Konto ein</translation>
    </message>
    <message>
        <source>&amp;Open the help</source>
        <translation>Hilfe ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Opens the program&apos;s help topics</source>
        <translation>Öffnet die Hilfethemen des Programms</translation>
    </message>
    <message>
        <source>Load a &amp;sample household</source>
        <translation>Beispielhaushalt &amp;laden</translation>
    </message>
    <message>
        <source>Adds example accounts with two months of transactions, a budget, holdings and loans; Tools &gt; Remove Sample Household takes them out again</source>
        <translation>Fügt Beispielkonten mit den Buchungen zweier Monate, einem Budget, Wertpapieren und Darlehen hinzu; Extras &gt; Beispielhaushalt entfernen nimmt sie wieder heraus</translation>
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
    <name>clsView</name>
    <message>
        <source>%1 has no holdings.</source>
        <translation>%1 hat keine Wertpapiere.</translation>
    </message>
    <message>
        <source>%1 has %2 holding. It will no longer be shown.</source>
        <translation>%1 hat %2 Wertpapier. Es wird nicht mehr angezeigt.</translation>
    </message>
    <message>
        <source>%1 has %2 holdings. They will no longer be shown.</source>
        <translation>%1 hat %2 Wertpapiere. Sie werden nicht mehr angezeigt.</translation>
    </message>
    <message>
        <source>%1 has no loans.</source>
        <translation>%1 hat keine Darlehen.</translation>
    </message>
    <message>
        <source>%1 has %2 loan. It will no longer be shown.</source>
        <translation>%1 hat %2 Darlehen. Es wird nicht mehr angezeigt.</translation>
    </message>
    <message>
        <source>%1 has %2 loans. They will no longer be shown.</source>
        <translation>%1 hat %2 Darlehen. Sie werden nicht mehr angezeigt.</translation>
    </message>
    <message>
        <source>%1 has no transactions.</source>
        <translation>%1 hat keine Buchungen.</translation>
    </message>
    <message>
        <source>%1 has %2 transaction. It will no longer be shown.</source>
        <translation>%1 hat %2 Buchung. Sie wird nicht mehr angezeigt.</translation>
    </message>
    <message>
        <source>%1 has %2 transactions. They will no longer be shown.</source>
        <translation>%1 hat %2 Buchungen. Sie werden nicht mehr angezeigt.</translation>
    </message>
    <message>
        <source>The account numbered %1</source>
        <translation>Das Konto mit der Nummer %1</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot;</source>
        <translation>Das Konto „%1“</translation>
    </message>
    <message>
        <source>Double click or press F2 to edit cell content.</source>
        <translation>Doppelklicken Sie oder drücken Sie F2, um den Zellinhalt zu bearbeiten.</translation>
    </message>
    <message>
        <source>Select an item to work with.</source>
        <translation>Wählen Sie einen Eintrag aus, mit dem Sie arbeiten möchten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this record?</source>
        <translation>Möchten Sie diesen Datensatz wirklich löschen?</translation>
    </message>
    <message>
        <source>This is a transfer: its other side in &quot;%1&quot; is deleted as well.</source>
        <translation>Dies ist eine Umbuchung: Ihre Gegenbuchung in „%1“ wird ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Kontoart</translation>
    </message>
    <message>
        <source>Account #</source>
        <translation>Kontonummer</translation>
    </message>
    <message>
        <source>Opening Balance</source>
        <translation>Anfangssaldo</translation>
    </message>
    <message>
        <source>Current Balance</source>
        <translation>Aktueller Saldo</translation>
    </message>
    <message>
        <source>Total Net Worth:</source>
        <translation>Gesamtvermögen:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Budgeted</source>
        <translation>Budgetiert</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>items</source>
        <extracomment>Follows the number of categories in a budget group&apos;s caption: &quot;Food (4 items)&quot;.</extracomment>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Month to date:</source>
        <translation>Monat bis heute:</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Summen:</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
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
        <source>Check #</source>
        <translation>Schecknummer</translation>
    </message>
    <message>
        <source>Clr</source>
        <extracomment>The heading of the register&apos;s narrow column of reconciliation states; short for &quot;cleared&quot;.</extracomment>
        <translation>Gepr.</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Purchase Date</source>
        <translation>Kaufdatum</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Kaufkurs</translation>
    </message>
    <message>
        <source>Last Price</source>
        <translation>Letzter Kurs</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Total Investment:</source>
        <translation>Depot gesamt:</translation>
    </message>
    <message>
        <source>Original Amount</source>
        <translation>Ursprungsbetrag</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Gezahlter Betrag</translation>
    </message>
    <message>
        <source>Interest %</source>
        <translation>Zins %</translation>
    </message>
    <message>
        <source>Total Loans:</source>
        <translation>Darlehen gesamt:</translation>
    </message>
    <message>
        <source>Net Worth</source>
        <translation>Vermögensübersicht</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>The icon of %1.</source>
        <translation>Das Symbol von %1.</translation>
    </message>
    <message>
        <source>The program&apos;s name and version.</source>
        <translation>Name und Version des Programms.</translation>
    </message>
    <message>
        <source>Who holds the copyright of the program.</source>
        <translation>Wer das Urheberrecht am Programm hält.</translation>
    </message>
    <message>
        <source>The maker&apos;s website; a click on it opens it in your browser.</source>
        <translation>Die Website des Herstellers; ein Klick darauf öffnet sie in Ihrem Browser.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Schließt das Info-Fenster.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Copyright © 2006 Orvane. All rights reserved.</source>
        <translation>Copyright © 2006 Orvane. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>frmController</name>
    <message>
        <source>Net Worth</source>
        <translation>Vermögensübersicht</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Last Import...</source>
        <translation>&amp;Letzter Import...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Back Up &amp;Now</source>
        <translation>&amp;Jetzt sichern</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;New Record</source>
        <translation>&amp;Neuer Datensatz</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <translation>Datensatz &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Copy Budget From Previous Month</source>
        <translation>Budget aus &amp;Vormonat kopieren</translation>
    </message>
    <message>
        <source>Move To &amp;Previous Month</source>
        <translation>In den v&amp;origen Monat verschieben</translation>
    </message>
    <message>
        <source>Move To N&amp;ext Month</source>
        <translation>In den nä&amp;chsten Monat verschieben</translation>
    </message>
    <message>
        <source>&amp;Split Transaction</source>
        <translation>Buchung &amp;aufteilen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Running &amp;Balance</source>
        <translation>Laufender &amp;Saldo</translation>
    </message>
    <message>
        <source>Reconciliation &amp;State</source>
        <translation>&amp;Abgleichstatus</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Update Quotes</source>
        <translation>&amp;Kurse aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Reports...</source>
        <translation>&amp;Berichte...</translation>
    </message>
    <message>
        <source>Re&amp;concile...</source>
        <translation>&amp;Abgleichen...</translation>
    </message>
    <message>
        <source>Sc&amp;heduled Transactions...</source>
        <translation>&amp;Geplante Buchungen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>Orvane on the &amp;Web</source>
        <translation>Orvane im &amp;Web</translation>
    </message>
    <message>
        <source>&amp;Online Tutorial</source>
        <translation>&amp;Online-Einführung</translation>
    </message>
    <message>
        <source>&amp;About Orvane Tillwright</source>
        <translation>Ü&amp;ber Orvane Tillwright</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Commands for the rows, your bank&apos;s website, and the month and year shown</source>
        <translation>Befehle für die Zeilen, die Website Ihrer Bank sowie der angezeigte Monat und das Jahr</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Starts a new row in the list shown</source>
        <translation>Beginnt eine neue Zeile in der angezeigten Liste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Deletes the current row of the list shown</source>
        <translation>Löscht die aktuelle Zeile der angezeigten Liste</translation>
    </message>
    <message>
        <source>Go to your bank&apos;s website</source>
        <translation>Zur Website Ihrer Bank</translation>
    </message>
    <message>
        <source>Opens the address of your bank set under Tools, Options</source>
        <translation>Öffnet die unter Extras, Einstellungen eingetragene Adresse Ihrer Bank</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Shows the month before</source>
        <translation>Zeigt den Vormonat</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Shows the month after</source>
        <translation>Zeigt den Folgemonat</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>The month whose figures are shown</source>
        <translation>Der Monat, dessen Zahlen angezeigt werden</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>The year whose figures are shown; the Up and Down keys change it</source>
        <translation>Das Jahr, dessen Zahlen angezeigt werden; die Pfeiltasten nach oben und unten ändern es</translation>
    </message>
    <message>
        <source>Change the year</source>
        <translation>Jahr ändern</translation>
    </message>
    <message>
        <source>Shows the year after or the year before</source>
        <translation>Zeigt das nächste oder das vorige Jahr</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>The net worth, the budget, the account types and the accounts; the one chosen shows in the grid</source>
        <translation>Vermögensübersicht, Budget, Kontoarten und Konten; die gewählte Ansicht erscheint in der Tabelle</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>The rows of the view chosen in the tree, in the month shown</source>
        <translation>Die Zeilen der im Baum gewählten Ansicht im angezeigten Monat</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Summen:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Says what the figures beside it add up</source>
        <translation>Sagt, was die Zahlen daneben zusammenfassen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>The total of the view&apos;s amounts</source>
        <translation>Die Summe der Beträge der Ansicht</translation>
    </message>
    <message>
        <source>Second total</source>
        <translation>Zweite Summe</translation>
    </message>
    <message>
        <source>The total of the view&apos;s second column of amounts, where it has one</source>
        <translation>Die Summe der zweiten Betragsspalte der Ansicht, sofern sie eine hat</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>What the program is doing, the date and the time</source>
        <translation>Was das Programm gerade tut, das Datum und die Uhrzeit</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>What the program is doing</source>
        <translation>Was das Programm gerade tut</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>What the last command did</source>
        <translation>Was der letzte Befehl getan hat</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>How far the import has got</source>
        <translation>Wie weit der Import ist</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Das heutige Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>The time now</source>
        <translation>Die aktuelle Uhrzeit</translation>
    </message>
    <message>
        <source>

The program goes on without today&apos;s backup.</source>
        <translation>

Das Programm arbeitet ohne die heutige Sicherung weiter.</translation>
    </message>
    <message>
        <source>

Close anyway? The row is not stored.</source>
        <translation>

Trotzdem schließen? Die Zeile wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>You have not yet set your bank&apos;s URL, please do so from Tools|Options...</source>
        <translation>Sie haben die Adresse Ihrer Bank noch nicht eingetragen, bitte tun Sie das unter Extras|Einstellungen...</translation>
    </message>
    <message>
        <source>This transaction is reconciled. Change its amount all the same?</source>
        <translation>Diese Buchung ist abgeglichen. Ihren Betrag trotzdem ändern?</translation>
    </message>
    <message>
        <source>New Record</source>
        <translation>Neuer Datensatz</translation>
    </message>
    <message>
        <source>Edit Record</source>
        <translation>Datensatz bearbeiten</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>c</source>
        <comment>state column: cleared</comment>
        <translation>g</translation>
    </message>
    <message>
        <source>R</source>
        <comment>state column: reconciled</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Number of transactions: %1</source>
        <translation>Anzahl der Buchungen: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <translation>Betrag: %1</translation>
    </message>
    <message>
        <source>Total (budgeted/actual): </source>
        <translation>Summe (Budget/tatsächlich): </translation>
    </message>
    <message>
        <source>Import of %1</source>
        <translation>Import von %1</translation>
    </message>
    <message>
        <source>&amp;Undo Typing</source>
        <translation>&amp;Rückgängig: Eingabe</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Backed up the database to %1</source>
        <translation>Datenbank gesichert in %1</translation>
    </message>
    <message>
        <source>Restored the backup of %1. The database as it was before is kept in %2</source>
        <translation>Die Sicherung vom %1 wurde wiederhergestellt. Die Datenbank, wie sie vorher war, liegt in %2</translation>
    </message>
    <message>
        <source>The backup %1 could not be opened, so the database was put back as it was.</source>
        <translation>Die Sicherung %1 ließ sich nicht öffnen, daher wurde die Datenbank in ihren vorigen Zustand zurückversetzt.</translation>
    </message>
    <message>
        <source>No scheduled transactions are due.</source>
        <translation>Es sind keine geplanten Buchungen fällig.</translation>
    </message>
    <message>
        <source>Enter Scheduled Transactions</source>
        <translation>Geplante Buchungen eintragen</translation>
    </message>
    <message>
        <source>Skip Scheduled Transactions</source>
        <translation>Geplante Buchungen überspringen</translation>
    </message>
    <message>
        <source>&amp;Schedule This...</source>
        <translation>Als geplante Buchung &amp;anlegen...</translation>
    </message>
    <message>
        <source>Schedule This</source>
        <translation>Als geplante Buchung anlegen</translation>
    </message>
    <message>
        <source>Remove &amp;Sample Household</source>
        <translation>Beispielhaushalt ent&amp;fernen</translation>
    </message>
    <message>
        <source>Loaded the sample household. Tools &gt; Remove Sample Household takes it out again.</source>
        <translation>Der Beispielhaushalt ist geladen. Extras &gt; Beispielhaushalt entfernen nimmt ihn wieder heraus.</translation>
    </message>
    <message>
        <source>Load Sample Household</source>
        <translation>Beispielhaushalt laden</translation>
    </message>
    <message>
        <source>Remove the sample household?

Its accounts go, with every transaction, holding and loan in them, and the budget rows it added. Your own accounts stay as they are.</source>
        <translation>Den Beispielhaushalt entfernen?

Seine Konten werden mit allen Buchungen, Wertpapieren und Darlehen darin gelöscht, ebenso die Budgetzeilen, die er angelegt hat. Ihre eigenen Konten bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Removed the sample household.</source>
        <translation>Der Beispielhaushalt ist entfernt.</translation>
    </message>
</context>
<context>
    <name>frmDueSchedules</name>
    <message>
        <source>Scheduled Transactions Due</source>
        <translation>Fällige geplante Buchungen</translation>
    </message>
    <message>
        <source>These scheduled transactions are due. Enter the ticked ones in their accounts, or skip them?</source>
        <translation>Diese geplanten Buchungen sind fällig. Sollen die angehakten in ihren Konten gebucht oder übersprungen werden?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Check #</source>
        <translation>Schecknr.</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Buchen</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Überspringen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Transactions due</source>
        <translation>Fällige Buchungen</translation>
    </message>
    <message>
        <source>The scheduled transactions that are due; Space ticks or unticks one</source>
        <translation>Die fälligen geplanten Buchungen; die Leertaste hakt eine an oder ab</translation>
    </message>
    <message>
        <source>Enters the ticked transactions in their accounts</source>
        <translation>Bucht die angehakten Buchungen in ihre Konten</translation>
    </message>
    <message>
        <source>Skips the ticked transactions: they are not entered</source>
        <translation>Überspringt die angehakten Buchungen: Sie werden nicht gebucht</translation>
    </message>
    <message>
        <source>Asks again the next time the program starts</source>
        <translation>Fragt beim nächsten Start des Programms erneut</translation>
    </message>
</context>
<context>
    <name>frmFind</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Amount from:</source>
        <translation>&amp;Betrag von:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>b&amp;is:</translation>
    </message>
    <message>
        <source>&amp;Date from:</source>
        <translation>&amp;Datum von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Finds the transactions whose description, notes, category or check number holds this text</source>
        <translation>Findet die Buchungen, deren Beschreibung, Notiz, Kategorie oder Schecknummer diesen Text enthält</translation>
    </message>
    <message>
        <source>Amount from</source>
        <translation>Betrag von</translation>
    </message>
    <message>
        <source>The smallest amount to find; empty for any</source>
        <translation>Der kleinste gesuchte Betrag; leer für jeden</translation>
    </message>
    <message>
        <source>Amount to</source>
        <translation>Betrag bis</translation>
    </message>
    <message>
        <source>The largest amount to find; empty for any</source>
        <translation>Der größte gesuchte Betrag; leer für jeden</translation>
    </message>
    <message>
        <source>Date from</source>
        <translation>Datum von</translation>
    </message>
    <message>
        <source>The first date to find, as %1; empty for any</source>
        <translation>Das erste gesuchte Datum, als %1; leer für jedes</translation>
    </message>
    <message>
        <source>Date to</source>
        <translation>Datum bis</translation>
    </message>
    <message>
        <source>The last date to find, as %1; empty for any</source>
        <translation>Das letzte gesuchte Datum, als %1; leer für jedes</translation>
    </message>
    <message>
        <source>Searches every account and month</source>
        <translation>Sucht in allen Konten und Monaten</translation>
    </message>
    <message>
        <source>Closes the dialog without showing a transaction</source>
        <translation>Schließt den Dialog, ohne eine Buchung anzuzeigen</translation>
    </message>
    <message>
        <source>Transactions found</source>
        <translation>Gefundene Buchungen</translation>
    </message>
    <message>
        <source>The transactions found, the newest first; Enter shows one in its register</source>
        <translation>Die gefundenen Buchungen, die neueste zuerst; die Eingabetaste zeigt eine in ihrem Kontoblatt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no amount.</source>
        <translation>„%1“ ist kein Betrag.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date.</source>
        <translation>„%1“ ist kein Datum.</translation>
    </message>
    <message>
        <source>%1 shown, more found: narrow the search.</source>
        <translation>%1 angezeigt, weitere gefunden: Bitte grenzen Sie die Suche ein.</translation>
    </message>
    <message>
        <source>1 transaction found.</source>
        <translation>1 Buchung gefunden.</translation>
    </message>
    <message>
        <source>%1 transactions found.</source>
        <translation>%1 Buchungen gefunden.</translation>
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
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Bank Internet address:</source>
        <translation>Internetadresse der Bank:</translation>
    </message>
    <message>
        <source>Bank Internet address</source>
        <translation>Internetadresse der Bank</translation>
    </message>
    <message>
        <source>The address of your bank&apos;s website, opened by the toolbar&apos;s bank button.</source>
        <translation>Die Adresse der Website Ihrer Bank, die die Bank-Schaltfläche der Symbolleiste öffnet.</translation>
    </message>
    <message>
        <source>Select accounts to include in the budget</source>
        <translation>Konten auswählen, die in das Budget eingehen</translation>
    </message>
    <message>
        <source>Accounts in the budget</source>
        <translation>Konten im Budget</translation>
    </message>
    <message>
        <source>The accounts whose transactions count in the budget.</source>
        <translation>Die Konten, deren Buchungen im Budget zählen.</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>The bank, cash and credit card accounts; a ticked account counts in the budget.</source>
        <translation>Die Bankkonten, Bargeld- und Kreditkartenkonten; ein angehaktes Konto zählt im Budget.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Kontoblatt</translation>
    </message>
    <message>
        <source>What an account&apos;s register shows.</source>
        <translation>Was das Kontoblatt eines Kontos zeigt.</translation>
    </message>
    <message>
        <source>Show the running balance</source>
        <translation>Laufenden Saldo anzeigen</translation>
    </message>
    <message>
        <source>Adds a Balance column to the register: the account&apos;s balance after each row.</source>
        <translation>Fügt dem Kontoblatt eine Spalte Saldo hinzu: den Saldo des Kontos nach jeder Zeile.</translation>
    </message>
    <message>
        <source>Show the reconciliation state</source>
        <translation>Abgleichstatus anzeigen</translation>
    </message>
    <message>
        <source>Adds a column to the register that marks cleared and reconciled transactions.</source>
        <translation>Fügt dem Kontoblatt eine Spalte hinzu, die geprüfte und abgeglichene Buchungen kennzeichnet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stores the options and closes the dialog.</source>
        <translation>Speichert die Einstellungen und schließt den Dialog.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes the dialog without storing anything.</source>
        <translation>Schließt den Dialog, ohne etwas zu speichern.</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Einbeziehen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>The bank&apos;s address could not be saved in the settings file &apos;%1&apos;.</source>
        <translation>Die Adresse der Bank konnte nicht in der Einstellungsdatei „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;Currency:</source>
        <translation>&amp;Währung:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>The three-letter code of the money the books are kept in, named in exported statements.</source>
        <translation>Der dreibuchstabige Code der Währung, in der die Bücher geführt werden; exportierte Kontoauszüge nennen ihn.</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Farbschema:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>The desktop&apos;s colours, or the program&apos;s own light or dark colours.</source>
        <translation>Die Farben des Desktops oder die eigenen hellen oder dunklen Farben des Programms.</translation>
    </message>
    <message>
        <source>The currency must be a three-letter code such as USD or EUR.</source>
        <translation>Die Währung muss ein Code aus drei Buchstaben sein, etwa USD oder EUR.</translation>
    </message>
    <message>
        <source>The currency and the theme could not be saved in the settings file &apos;%1&apos;.</source>
        <translation>Die Währung und das Farbschema konnten nicht in der Einstellungsdatei „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Currency error</source>
        <translation>Fehler bei der Währung</translation>
    </message>
    <message>
        <source>Says why the currency code was not accepted.</source>
        <translation>Sagt, warum der Währungscode nicht angenommen wurde.</translation>
    </message>
    <message>
        <source>The quote service could not be saved in the settings file &apos;%1&apos;.</source>
        <translation>Der Kursdienst konnte nicht in der Einstellungsdatei „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>frmReconcile</name>
    <message>
        <source>Reconcile %1</source>
        <translation>%1 abgleichen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Statement &amp;end date:</source>
        <translation>&amp;Enddatum des Kontoauszugs:</translation>
    </message>
    <message>
        <source>Ending &amp;balance:</source>
        <translation>End&amp;saldo:</translation>
    </message>
    <message>
        <source>&amp;Tick the transactions the statement shows:</source>
        <translation>&amp;Haken Sie die Buchungen an, die der Kontoauszug zeigt:</translation>
    </message>
    <message>
        <source>Statement end date</source>
        <translation>Enddatum des Kontoauszugs</translation>
    </message>
    <message>
        <source>The last day the bank statement covers; the list shows the transactions up to it</source>
        <translation>Der letzte Tag, den der Kontoauszug umfasst; die Liste zeigt die Buchungen bis dahin</translation>
    </message>
    <message>
        <source>Ending balance</source>
        <translation>Endsaldo</translation>
    </message>
    <message>
        <source>The balance the bank statement ends with</source>
        <translation>Der Saldo, mit dem der Kontoauszug endet</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>The transactions not yet reconciled; Space ticks the ones the statement shows</source>
        <translation>Die noch nicht abgeglichenen Buchungen; die Leertaste hakt die an, die der Kontoauszug zeigt</translation>
    </message>
    <message>
        <source>Cleared balance</source>
        <translation>Geprüfter Saldo</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Marks the ticked transactions reconciled; possible once the difference is 0</source>
        <translation>Markiert die angehakten Buchungen als abgeglichen; möglich, sobald die Differenz 0 ist</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Schließt den Dialog und ändert nichts</translation>
    </message>
    <message>
        <source>Cleared balance:</source>
        <translation>Geprüfter Saldo:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Differenz:</translation>
    </message>
</context>
<context>
    <name>frmReports</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A report&apos;s months: &quot;January 2007 to December 2007&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Reports - Orvane Tillwright</source>
        <translation>Berichte - Orvane Tillwright</translation>
    </message>
    <message>
        <source>&amp;Reports:</source>
        <translation>&amp;Berichte:</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>The reports to choose from; the chosen one is shown.</source>
        <translation>Die Berichte zur Auswahl; der gewählte wird angezeigt.</translation>
    </message>
    <message>
        <source>By &amp;group</source>
        <translation>Nach &amp;Gruppe</translation>
    </message>
    <message>
        <source>By group</source>
        <translation>Nach Gruppe</translation>
    </message>
    <message>
        <source>Sums the report by category group instead of by category.</source>
        <translation>Fasst den Bericht nach Kategoriegruppen statt nach Kategorien zusammen.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>The chosen report as a chart; the table below holds the same figures.</source>
        <translation>Der gewählte Bericht als Diagramm; die Tabelle darunter enthält dieselben Zahlen.</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>The figures of the chosen report.</source>
        <translation>Die Zahlen des gewählten Berichts.</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>The transactions that the clicked bar of the chart sums.</source>
        <translation>Die Buchungen, die der angeklickte Balken des Diagramms zusammenfasst.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Prints the report&apos;s chart and figures.</source>
        <translation>Druckt Diagramm und Zahlen des Berichts.</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Saves the chart as a picture or the figures as comma-separated values.</source>
        <translation>Speichert das Diagramm als Bild oder die Zahlen als kommagetrennte Werte.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the Reports window.</source>
        <translation>Schließt das Fenster Berichte.</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Bericht speichern unter</translation>
    </message>
</context>
<context>
    <name>frmRestoreBackup</name>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>There are no backups yet.</source>
        <translation>Es gibt noch keine Sicherungen.</translation>
    </message>
    <message>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Sicherungen, die neueste zuerst:</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>The backups of the database, the newest first</source>
        <translation>Die Sicherungen der Datenbank, die neueste zuerst</translation>
    </message>
    <message>
        <source>Replaces the database by the backup chosen, after asking</source>
        <translation>Ersetzt die Datenbank nach Rückfrage durch die gewählte Sicherung</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Schließt den Dialog und ändert nichts</translation>
    </message>
    <message>
        <source>%1 %2, before a restore</source>
        <translation>%1 %2, vor einer Wiederherstellung</translation>
    </message>
    <message>
        <source>Restore the backup of %1?

Everything in the database is replaced by the backup. The database as it is now is kept as a backup first, so that you can go back to it.</source>
        <translation>Die Sicherung vom %1 wiederherstellen?

Alles in der Datenbank wird durch die Sicherung ersetzt. Die Datenbank, wie sie jetzt ist, wird zuerst als Sicherung aufbewahrt, sodass Sie zu ihr zurückkehren können.</translation>
    </message>
</context>
<context>
    <name>frmSchedule</name>
    <message>
        <source>Scheduled Transaction</source>
        <translation>Geplante Buchung</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>N&amp;ever</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>After the &amp;date</source>
        <translation>Nach dem Dat&amp;um</translation>
    </message>
    <message>
        <source>After this &amp;many more</source>
        <translation>Nach so vielen &amp;weiteren</translation>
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
        <source>&amp;Account:</source>
        <translation>&amp;Konto:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>Am&amp;ount:</source>
        <translation>Be&amp;trag:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>Kategor&amp;ie:</translation>
    </message>
    <message>
        <source>Chec&amp;k #:</source>
        <translation>Sc&amp;hecknummer:</translation>
    </message>
    <message>
        <source>E&amp;very:</source>
        <translation>&amp;Alle:</translation>
    </message>
    <message>
        <source>&amp;Next date:</source>
        <translation>Nächstes &amp;Datum:</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>The account the transaction is entered in</source>
        <translation>Das Konto, in das die Buchung gebucht wird</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>The description of each transaction entered</source>
        <translation>Die Beschreibung jeder gebuchten Buchung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>The amount of each transaction; negative to spend</source>
        <translation>Der Betrag jeder Buchung; negativ für Ausgaben</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>The category of each transaction entered</source>
        <translation>Die Kategorie jeder gebuchten Buchung</translation>
    </message>
    <message>
        <source>Check number</source>
        <translation>Schecknummer</translation>
    </message>
    <message>
        <source>The check number of each transaction; may be empty</source>
        <translation>Die Schecknummer jeder Buchung; darf leer sein</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>How many days, weeks, months or years apart</source>
        <translation>Wie viele Tage, Wochen, Monate oder Jahre auseinander</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Whether the transaction repeats in days, weeks, months or years</source>
        <translation>Ob sich die Buchung in Tagen, Wochen, Monaten oder Jahren wiederholt</translation>
    </message>
    <message>
        <source>Next date</source>
        <translation>Nächstes Datum</translation>
    </message>
    <message>
        <source>The date the transaction is entered next</source>
        <translation>Das Datum, an dem die Buchung als Nächstes gebucht wird</translation>
    </message>
    <message>
        <source>The transaction repeats with no end</source>
        <translation>Die Buchung wiederholt sich ohne Ende</translation>
    </message>
    <message>
        <source>The transaction ends after the end date</source>
        <translation>Die Buchung endet nach dem Enddatum</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>The last date the transaction may be entered</source>
        <translation>Das letzte Datum, an dem die Buchung gebucht werden darf</translation>
    </message>
    <message>
        <source>The transaction ends after a number of entries</source>
        <translation>Die Buchung endet nach einer Anzahl von Buchungen</translation>
    </message>
    <message>
        <source>Entries left</source>
        <translation>Verbleibende Buchungen</translation>
    </message>
    <message>
        <source>How many more times the transaction is entered</source>
        <translation>Wie oft die Buchung noch gebucht wird</translation>
    </message>
    <message>
        <source>Keeps the scheduled transaction</source>
        <translation>Speichert die geplante Buchung</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Schließt den Dialog und ändert nichts</translation>
    </message>
    <message>
        <source>There is no bank, cash or credit card account to enter the transaction in.</source>
        <translation>Es gibt kein Bankkonto, kein Bargeldkonto und kein Kreditkartenkonto, in das die Buchung gebucht werden kann.</translation>
    </message>
    <message>
        <source>Please choose an account.</source>
        <translation>Bitte wählen Sie ein Konto.</translation>
    </message>
    <message>
        <source>Please enter a description.</source>
        <translation>Bitte geben Sie eine Beschreibung ein.</translation>
    </message>
    <message>
        <source>Please enter an amount.</source>
        <translation>Bitte geben Sie einen Betrag ein.</translation>
    </message>
    <message>
        <source>The amount is not a number this program can store, such as -45.20.</source>
        <translation>Der Betrag ist keine Zahl, die dieses Programm speichern kann, wie etwa -45,20.</translation>
    </message>
    <message>
        <source>The end date is before the next date, so the transaction would never be entered.</source>
        <translation>Das Enddatum liegt vor dem nächsten Datum, die Buchung würde also nie gebucht.</translation>
    </message>
</context>
<context>
    <name>frmSchedules</name>
    <message>
        <source>after %1</source>
        <translation>nach dem %1</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Scheduled Transactions</source>
        <translation>Geplante Buchungen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Check #</source>
        <translation>Schecknr.</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Next Date</source>
        <translation>Nächstes Datum</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Enter D&amp;ue Now...</source>
        <translation>&amp;Fällige jetzt buchen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Scheduled transactions</source>
        <translation>Geplante Buchungen</translation>
    </message>
    <message>
        <source>Every scheduled transaction with its account, amount, frequency and next date</source>
        <translation>Alle geplanten Buchungen mit Konto, Betrag, Wiederholung und nächstem Datum</translation>
    </message>
    <message>
        <source>Makes a new scheduled transaction</source>
        <translation>Legt eine neue geplante Buchung an</translation>
    </message>
    <message>
        <source>Changes the scheduled transaction chosen</source>
        <translation>Ändert die gewählte geplante Buchung</translation>
    </message>
    <message>
        <source>Deletes the scheduled transaction chosen</source>
        <translation>Löscht die gewählte geplante Buchung</translation>
    </message>
    <message>
        <source>Offers the transactions that are due now, to enter or skip</source>
        <translation>Bietet die jetzt fälligen Buchungen zum Buchen oder Überspringen an</translation>
    </message>
    <message>
        <source>Closes the list</source>
        <translation>Schließt die Liste</translation>
    </message>
    <message>
        <source>(ended)</source>
        <translation>(beendet)</translation>
    </message>
    <message>
        <source>New Scheduled Transaction</source>
        <translation>Neue geplante Buchung</translation>
    </message>
    <message>
        <source>Edit Scheduled Transaction</source>
        <translation>Geplante Buchung bearbeiten</translation>
    </message>
    <message>
        <source>Delete the scheduled transaction &quot;%1&quot;? Rows it has entered stay in the register.</source>
        <translation>Die geplante Buchung „%1“ löschen? Die Zeilen, die sie gebucht hat, bleiben im Kontoblatt.</translation>
    </message>
    <message>
        <source>Delete Scheduled Transaction</source>
        <translation>Geplante Buchung löschen</translation>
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
    <name>frmSplit</name>
    <message>
        <source>Split Transaction</source>
        <translation>Buchung aufteilen</translation>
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
        <source>First amount:</source>
        <translation>Erster Betrag:</translation>
    </message>
    <message>
        <source>Second amount:</source>
        <translation>Zweiter Betrag:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>First amount</source>
        <translation>Erster Betrag</translation>
    </message>
    <message>
        <source>What stays in the transaction: the amount less the second amount</source>
        <translation>Was in der Buchung bleibt: der Betrag abzüglich des zweiten Betrags</translation>
    </message>
    <message>
        <source>Second amount</source>
        <translation>Zweiter Betrag</translation>
    </message>
    <message>
        <source>The amount of the new transaction split off</source>
        <translation>Der Betrag der neuen, abgeteilten Buchung</translation>
    </message>
    <message>
        <source>Second amount up or down</source>
        <translation>Zweiten Betrag erhöhen oder senken</translation>
    </message>
    <message>
        <source>Raises or lowers the second amount</source>
        <translation>Erhöht oder senkt den zweiten Betrag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>The two amounts together: the amount split</source>
        <translation>Beide Beträge zusammen: der aufgeteilte Betrag</translation>
    </message>
    <message>
        <source>Splits the transaction in two</source>
        <translation>Teilt die Buchung in zwei</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing</source>
        <translation>Schließt den Dialog und ändert nichts</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>The desktop could not open &apos;%1&apos;.</source>
        <translation>Der Desktop konnte „%1“ nicht öffnen.</translation>
    </message>
    <message>
        <source>This copy of Orvane Tillwright was built without its help file, so there is no help to show.</source>
        <translation>Diese Kopie von Orvane Tillwright wurde ohne ihre Hilfedatei erstellt; es gibt daher keine Hilfe zum Anzeigen.</translation>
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
    <message>
        <source>sent a price that is not a number (&quot;%1&quot;)</source>
        <translation>hat einen Kurs gesendet, der keine Zahl ist („%1“)</translation>
    </message>
    <message>
        <source>No price was updated: %1</source>
        <translation>Es wurde kein Kurs aktualisiert: %1</translation>
    </message>
    <message>
        <source>Asking the quote service at %1 for the prices...</source>
        <translation>Der Kursdienst unter %1 wird nach den Kursen gefragt...</translation>
    </message>
</context>
</TS>
