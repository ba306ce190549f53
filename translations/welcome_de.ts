<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SampleHousehold</name>
    <message>
        <source>The sample household cannot be loaded: the account number %1 is in use already.</source>
        <translation>Der Beispielhaushalt kann nicht geladen werden: Die Kontonummer %1 ist bereits vergeben.</translation>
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
    <name>frmController</name>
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
</TS>
