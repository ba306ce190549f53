<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
</TS>
