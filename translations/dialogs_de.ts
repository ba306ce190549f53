<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
