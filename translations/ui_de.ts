<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
