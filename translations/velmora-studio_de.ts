<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>velmora::CalendarNames</name>
    <message>
        <source>Hebrew</source>
        <translation>Jüdischer Kalender</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>Islamischer Kalender</translation>
    </message>
    <message>
        <source>Islamic (civil)</source>
        <translation>Islamischer Kalender (bürgerlich)</translation>
    </message>
    <message>
        <source>Islamic (Umm al-Qura)</source>
        <translation>Islamischer Kalender (Umm al-Qura)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persischer Kalender</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesischer Kalender</translation>
    </message>
    <message>
        <source>Korean (Dangi)</source>
        <translation>Koreanischer Kalender (Dangi)</translation>
    </message>
    <message>
        <source>Indian national</source>
        <translation>Indischer Nationalkalender</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Koptischer Kalender</translation>
    </message>
    <message>
        <source>Ethiopic</source>
        <translation>Äthiopischer Kalender</translation>
    </message>
    <message>
        <source>Julian</source>
        <translation>Julianischer Kalender</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>velmora::DocumentAsks</name>
    <message>
        <source>Velmora calendars (*.velmora)</source>
        <translation>Velmora-Kalender (*.velmora)</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Neuer Kalender</translation>
    </message>
    <message>
        <source>Wall calendar: a month a sheet, with a photo</source>
        <translation>Wandkalender: ein Monat pro Blatt, mit Foto</translation>
    </message>
    <message>
        <source>Planner: the months on one sheet</source>
        <translation>Jahresplaner: alle Monate auf einem Blatt</translation>
    </message>
    <message>
        <source>Classic: the year in month frames</source>
        <translation>Klassisch: das Jahr in Monatsrahmen</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>&amp;First month:</source>
        <translation>&amp;Erster Monat:</translation>
    </message>
    <message>
        <source>No holidays</source>
        <translation>Keine Feiertage</translation>
    </message>
    <message>
        <source>&amp;Holidays of:</source>
        <translation>Feiertage &amp;von:</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Velmora Studio</source>
        <translation>Velmora Studio</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk since you opened or saved it here, perhaps in another window.</source>
        <translation>„%1“ wurde geändert, seit Sie die Datei hier geöffnet oder gespeichert haben – vielleicht in einem anderen Fenster.</translation>
    </message>
    <message>
        <source>Overwrite it with this calendar, open it as it is now (losing the changes here), or save this calendar under another name?</source>
        <translation>Mit diesem Kalender überschreiben, die Datei so öffnen, wie sie jetzt ist (die Änderungen hier gehen verloren), oder diesen Kalender unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
</context>
<context>
    <name>velmora::Preflight</name>
    <message>
        <source>the photo &quot;%1&quot; (%2 x %3) prints at %4 ppi, under the %5 a shop accepts</source>
        <translation>das Foto „%1“ (%2 × %3) wird mit %4 ppi gedruckt, weniger als die %5, die eine Druckerei annimmt</translation>
    </message>
    <message>
        <source>the photo &quot;%1&quot; (%2 x %3) prints at %4 ppi, under the %5 shops ask for (300 is best)</source>
        <translation>das Foto „%1“ (%2 × %3) wird mit %4 ppi gedruckt, weniger als die %5, die Druckereien verlangen (300 sind am besten)</translation>
    </message>
    <message>
        <source>1 text</source>
        <translation>1 Text</translation>
    </message>
    <message>
        <source>%1 texts</source>
        <translation>%1 Texte</translation>
    </message>
    <message>
        <source>1 rule</source>
        <translation>1 Linie</translation>
    </message>
    <message>
        <source>%1 rules</source>
        <translation>%1 Linien</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source> (&quot;%1&quot; first)</source>
        <translation> (zuerst „%1“)</translation>
    </message>
    <message>
        <source>%1 in the binding band%2</source>
        <translation>%1 im Bindungsrand%2</translation>
    </message>
    <message>
        <source>%1 nearer than %2 mm to the paper&apos;s edge%3</source>
        <translation>%1 näher als %2 mm am Papierrand%3</translation>
    </message>
    <message>
        <source>the photo reaches the paper&apos;s edge, and the file has no bleed: a white line may show after trimming; give --bleed 3</source>
        <translation>das Foto reicht bis zum Papierrand, aber die Datei hat keine Beschnittzugabe: nach dem Schneiden kann ein weißer Streifen bleiben; Beschnittzugabe 3 mm angeben</translation>
    </message>
    <message>
        <source>a tint reaches the paper&apos;s edge, and the file has no bleed: a white line may show after trimming; give --bleed 3</source>
        <translation>eine Farbfläche reicht bis zum Papierrand, aber die Datei hat keine Beschnittzugabe: nach dem Schneiden kann ein weißer Streifen bleiben; Beschnittzugabe 3 mm angeben</translation>
    </message>
    <message>
        <source>every sheet</source>
        <translation>alle Blätter</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; (bold) cannot be embedded: its licence forbids it</source>
        <translation>die Schrift „%1“ (fett) kann nicht eingebettet werden: ihre Lizenz verbietet es</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; cannot be embedded: its licence forbids it</source>
        <translation>die Schrift „%1“ kann nicht eingebettet werden: ihre Lizenz verbietet es</translation>
    </message>
    <message>
        <source>Cut: %1 %2 (%3)</source>
        <translation>Gekürzt: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Hidden: %1 %2 (%3)</source>
        <translation>Verborgen: %1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>velmora::PrintAndExport</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;PNG images (*.png);;SVG images (*.svg)</source>
        <translation>PDF (*.pdf);;PNG-Bilder (*.png);;SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>Exporting to %1…</source>
        <translation>Wird exportiert nach %1…</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <translation>Wird an %1 gesendet…</translation>
    </message>
    <message>
        <source>Wait: %1</source>
        <translation>Bitte warten: %1</translation>
    </message>
    <message>
        <source>Velmora Studio</source>
        <translation>Velmora Studio</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Handed to the printer %1 at %2</source>
        <translation>Um %2 an den Drucker %1 übergeben</translation>
    </message>
</context>
<context>
    <name>velmora::PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>The printer</source>
        <translation>Der Drucker</translation>
    </message>
    <message>
        <source>Looking for printers…</source>
        <translation>Drucker werden gesucht…</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>The paper the printer is asked for; a printer without it gets the sheets scaled to fit its own</source>
        <translation>Das Papier, das der Drucker nehmen soll; hat er es nicht, werden die Blätter auf sein eigenes Papier angepasst</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <source>How many copies</source>
        <translation>Wie viele Exemplare</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>The pages to print, such as 1-3, 6; empty for all</source>
        <translation>Die zu druckenden Seiten, z. B. 1-3, 6; leer für alle</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier:</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Exemplare:</translation>
    </message>
    <message>
        <source>Pa&amp;ges:</source>
        <translation>&amp;Seiten:</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <source>There is no printer; Export… writes a PDF instead.</source>
        <translation>Es gibt keinen Drucker; mit „Exportieren…“ erhalten Sie stattdessen eine PDF-Datei.</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPanel</name>
    <message>
        <source>Style&apos;s own</source>
        <translation>Wie im Stil</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Holiday messages</source>
        <translation>Meldungen zu Feiertagen</translation>
    </message>
    <message>
        <source>Event messages</source>
        <translation>Meldungen zu Terminen</translation>
    </message>
    <message>
        <source>Picture messages</source>
        <translation>Meldungen zu Bildern</translation>
    </message>
    <message>
        <source>Print shop check</source>
        <translation>Prüfung für die Druckerei</translation>
    </message>
    <message>
        <source>What the sheets do not show</source>
        <translation>Was die Blätter nicht zeigen</translation>
    </message>
    <message>
        <source>Events and holidays a day shows only by its &quot;+N&quot;, and names cut short with &quot;…&quot;. Choose one to see its sheet.</source>
        <translation>Termine und Feiertage, die ein Tag nur als „+N“ zeigt, und Namen, die mit „…“ gekürzt sind. Wählen Sie einen Eintrag, um sein Blatt zu sehen.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>%1 (your language&apos;s)</source>
        <translation>%1 (wie in Ihrer Sprache üblich)</translation>
    </message>
    <message>
        <source>As the style has it</source>
        <translation>Wie im Stil</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale whose month names the panel lists</comment>
        <translation>de_DE</translation>
    </message>
    <message>
        <source> months</source>
        <translation> Monate</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>A state, province or canton, which adds its own holidays</source>
        <translation>Ein Bundesland, eine Provinz oder ein Kanton mit eigenen Feiertagen</translation>
    </message>
    <message>
        <source>Other regions</source>
        <translation>Weitere Regionen</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Hinzufügen…</translation>
    </message>
    <message>
        <source>Add iCalendar files</source>
        <translation>iCalendar-Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the chosen file</source>
        <translation>Die gewählte Datei entfernen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Choose pictures</source>
        <translation>Bilder auswählen</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Einen Ordner mit Bildern auswählen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Remove month photo</source>
        <translation>Monatsfoto entfernen</translation>
    </message>
    <message>
        <source>The chosen month takes the folder&apos;s photo again</source>
        <translation>Der gewählte Monat bekommt wieder das Foto aus dem Ordner</translation>
    </message>
    <message>
        <source>Choose cover photo</source>
        <translation>Titelfoto auswählen</translation>
    </message>
    <message>
        <source>Choose the cover&apos;s photo</source>
        <translation>Das Foto für das Titelblatt auswählen</translation>
    </message>
    <message>
        <source>Cover photo</source>
        <translation>Titelfoto</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>the year</source>
        <translation>das Jahr</translation>
    </message>
    <message>
        <source>Print shop</source>
        <translation>Druckerei</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Binding band</source>
        <translation>Bindungsrand</translation>
    </message>
    <message>
        <source>How wide the band kept free is: 11 mm for wire-O with a hanger, up to 20 mm</source>
        <translation>Wie breit der frei gehaltene Rand ist: 11 mm für Wire-O mit Aufhänger, bis zu 20 mm</translation>
    </message>
    <message>
        <source>Also: </source>
        <translation>Außerdem: </translation>
    </message>
    <message>
        <source>As given: </source>
        <translation>Wie angegeben: </translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Questioned: %1</source>
        <translation>Rückfrage: %1</translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>Nicht geprüft: %1</translation>
    </message>
    <message>
        <source>Nothing a print shop would question.</source>
        <translation>Nichts, was eine Druckerei beanstanden würde.</translation>
    </message>
    <message>
        <source>The whole country</source>
        <translation>Das ganze Land</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wandkalender</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Jahresplaner</translation>
    </message>
    <message>
        <source>A year on one sheet</source>
        <translation>Ein Jahr auf einem Blatt</translation>
    </message>
    <message>
        <source>A month a sheet</source>
        <translation>Ein Monat pro Blatt</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>Ihre eigene</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Englisch (USA)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>As the language has it</source>
        <translation>Wie in der Sprache üblich</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Fill the box (cropped)</source>
        <translation>Rahmen füllen (beschnitten)</translation>
    </message>
    <message>
        <source>Whole photo (inside the box)</source>
        <translation>Ganzes Foto (im Rahmen)</translation>
    </message>
    <message>
        <source>Narrow (M)</source>
        <translation>Sehr kurz (M)</translation>
    </message>
    <message>
        <source>Short (Mon)</source>
        <translation>Kurz (Mo)</translation>
    </message>
    <message>
        <source>Long (Monday)</source>
        <translation>Lang (Montag)</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>One-sided sheets (wire-O)</source>
        <translation>Einseitige Blätter (Wire-O)</translation>
    </message>
    <message>
        <source>Saddle stitched (pages to a multiple of 4)</source>
        <translation>Rückendrahtheftung (Seitenzahl durch 4 teilbar)</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>The year of the calendar, 1583 to 9999</source>
        <translation>Das Jahr des Kalenders, 1583 bis 9999</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Stil:</translation>
    </message>
    <message>
        <source>Classic: the window&apos;s month frames. Wall: a month a sheet with a picture. Planner: the year on one sheet</source>
        <translation>Klassisch: die Monatsrahmen des Fensters. Wandkalender: ein Monat pro Blatt mit Bild. Jahresplaner: das Jahr auf einem Blatt</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>For the classic style: twelve months on one sheet, or a month a sheet</source>
        <translation>Für den klassischen Stil: zwölf Monate auf einem Blatt oder ein Monat pro Blatt</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>&amp;Months:</source>
        <translation>&amp;Monate:</translation>
    </message>
    <message>
        <source>The months to print, such as 3 or 1,3-5; empty for all</source>
        <translation>Die zu druckenden Monate, z. B. 3 oder 1,3-5; leer für alle</translation>
    </message>
    <message>
        <source>Start month</source>
        <translation>Erster Monat</translation>
    </message>
    <message>
        <source>S&amp;tart month:</source>
        <translation>Erster M&amp;onat:</translation>
    </message>
    <message>
        <source>The calendar&apos;s first month, in the year above; a school year starts in September</source>
        <translation>Der erste Monat des Kalenders im oben gewählten Jahr; ein Schuljahr beginnt im September</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Le&amp;ngth:</source>
        <translation>&amp;Dauer:</translation>
    </message>
    <message>
        <source>How many months the calendar has, 1 to 24</source>
        <translation>Wie viele Monate der Kalender hat, 1 bis 24</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>The paper of the sheets</source>
        <translation>Das Papier der Blätter</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>A&amp;usrichtung:</translation>
    </message>
    <message>
        <source>Turn the paper sideways (the planner is landscape already)</source>
        <translation>Das Papier quer legen (der Jahresplaner ist schon im Querformat)</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>Sc&amp;hrift:</translation>
    </message>
    <message>
        <source>The calendar&apos;s font; the classic frame takes its size too</source>
        <translation>Die Schrift des Kalenders; der klassische Rahmen übernimmt auch ihre Größe</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Colou&amp;r:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>The classic calendar&apos;s colour</source>
        <translation>Die Farbe des klassischen Kalenders</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Sp&amp;rache:</translation>
    </message>
    <message>
        <source>The language of the names, and the locale&apos;s first day and weekend</source>
        <translation>Die Sprache der Namen, dazu der erste Wochentag und das Wochenende des Landes</translation>
    </message>
    <message>
        <source>First weekday</source>
        <translation>Erster Wochentag</translation>
    </message>
    <message>
        <source>&amp;First weekday:</source>
        <translation>&amp;Erster Wochentag:</translation>
    </message>
    <message>
        <source>The day of the first column</source>
        <translation>Der Tag in der ersten Spalte</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>Kalenderwochen</translation>
    </message>
    <message>
        <source>ISO &amp;week numbers</source>
        <translation>&amp;Kalenderwochen (ISO)</translation>
    </message>
    <message>
        <source>ISO 8601 week numbers; weeks begin on Monday</source>
        <translation>Kalenderwochen nach ISO 8601; Wochen beginnen am Montag</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Termine:</translation>
    </message>
    <message>
        <source>Events from iCalendar files (.ics); drop files here from the file manager</source>
        <translation>Termine aus iCalendar-Dateien (.ics); Dateien aus dem Dateimanager hierher ziehen</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Holiday files:</source>
        <translation>Feiertagsdateien:</translation>
    </message>
    <message>
        <source>Holidays from iCalendar files (.ics); drop files here from the file manager</source>
        <translation>Feiertage aus iCalendar-Dateien (.ics); Dateien aus dem Dateimanager hierher ziehen</translation>
    </message>
    <message>
        <source>Holidays of</source>
        <translation>Feiertage von</translation>
    </message>
    <message>
        <source>Holi&amp;days of:</source>
        <translation>Feiertage &amp;von:</translation>
    </message>
    <message>
        <source>The country whose public holidays are printed in the holiday colour</source>
        <translation>Das Land, dessen gesetzliche Feiertage in der Feiertagsfarbe gedruckt werden</translation>
    </message>
    <message>
        <source>Observances</source>
        <translation>Gedenktage</translation>
    </message>
    <message>
        <source>O&amp;bservances</source>
        <translation>&amp;Gedenktage</translation>
    </message>
    <message>
        <source>Eves, Mother&apos;s Day and the like, written quieter than the holidays</source>
        <translation>Heiligabend, Muttertag und Ähnliches, dezenter geschrieben als die Feiertage</translation>
    </message>
    <message>
        <source>Holiday colour</source>
        <translation>Feiertagsfarbe</translation>
    </message>
    <message>
        <source>Holiday colour:</source>
        <translation>Feiertagsfarbe:</translation>
    </message>
    <message>
        <source>The colour of holidays</source>
        <translation>Die Farbe der Feiertage</translation>
    </message>
    <message>
        <source>Event colour</source>
        <translation>Terminfarbe</translation>
    </message>
    <message>
        <source>Event colour:</source>
        <translation>Terminfarbe:</translation>
    </message>
    <message>
        <source>The colour of your events</source>
        <translation>Die Farbe Ihrer Termine</translation>
    </message>
    <message>
        <source>Pictures:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>A folder of pictures, one a month in name order; drop a folder here</source>
        <translation>Ein Ordner mit Bildern, eines pro Monat in der Reihenfolge der Namen; einen Ordner hierher ziehen</translation>
    </message>
    <message>
        <source>Month photos</source>
        <translation>Monatsfotos</translation>
    </message>
    <message>
        <source>Month photos:</source>
        <translation>Monatsfotos:</translation>
    </message>
    <message>
        <source>Months&apos; own photos, in place of the folder&apos;s; drop a photo on a sheet to give it one</source>
        <translation>Eigene Fotos einzelner Monate statt der aus dem Ordner; ein Foto auf ein Blatt ziehen, um es ihm zu geben</translation>
    </message>
    <message>
        <source>Picture fit</source>
        <translation>Bildeinpassung</translation>
    </message>
    <message>
        <source>P&amp;hoto fit:</source>
        <translation>&amp;Bildeinpassung:</translation>
    </message>
    <message>
        <source>The wall&apos;s photos: fill the box, cropped (drag a photo in the preview to move the crop), or show the whole photo inside it</source>
        <translation>Fotos des Wandkalenders: den Rahmen füllen, beschnitten (ein Foto in der Vorschau ziehen, um den Ausschnitt zu verschieben), oder das ganze Foto im Rahmen zeigen</translation>
    </message>
    <message>
        <source>&amp;Cover photo:</source>
        <translation>&amp;Titelfoto:</translation>
    </message>
    <message>
        <source>A photo for a first sheet, above the calendar&apos;s title; empty for no cover</source>
        <translation>Ein Foto für ein erstes Blatt, über dem Titel des Kalenders; leer für kein Titelblatt</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>T&amp;itel:</translation>
    </message>
    <message>
        <source>The cover&apos;s title; empty for the calendar&apos;s years</source>
        <translation>Der Titel auf dem Titelblatt; leer für die Jahre des Kalenders</translation>
    </message>
    <message>
        <source>Weekday names</source>
        <translation>Wochentagsnamen</translation>
    </message>
    <message>
        <source>&amp;Weekday names:</source>
        <translation>&amp;Wochentagsnamen:</translation>
    </message>
    <message>
        <source>How the weekdays are headed</source>
        <translation>Wie die Wochentage überschrieben werden</translation>
    </message>
    <message>
        <source>Second calendar</source>
        <translation>Zweiter Kalender</translation>
    </message>
    <message>
        <source>Second calendar:</source>
        <translation>Zweiter Kalender:</translation>
    </message>
    <message>
        <source>Each day of month sheets in another calendar too, small beside its number</source>
        <translation>Jeder Tag der Monatsblätter zusätzlich in einem anderen Kalender, klein neben der Zahl</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Moon phases</source>
        <translation>Mondphasen</translation>
    </message>
    <message>
        <source>New moon, first quarter, full moon and last quarter on their days</source>
        <translation>Neumond, erstes Viertel, Vollmond und letztes Viertel an ihren Tagen</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Beschnittzugabe</translation>
    </message>
    <message>
        <source>B&amp;leed:</source>
        <translation>Beschnitt&amp;zugabe:</translation>
    </message>
    <message>
        <source>Paper added on every side and cut away: shops ask for 2 mm, 3 mm or 1/8 inch (3.175 mm)</source>
        <translation>Papier, das an jeder Seite hinzukommt und abgeschnitten wird: Druckereien verlangen 2 mm, 3 mm oder 1/8 Zoll (3,175 mm)</translation>
    </message>
    <message>
        <source>Safe margin</source>
        <translation>Sicherheitsabstand</translation>
    </message>
    <message>
        <source>Safe margin:</source>
        <translation>Sicherheitsabstand:</translation>
    </message>
    <message>
        <source>No text or rule nearer the cut edge; by default 4 mm with a bleed, else the printer&apos;s margin</source>
        <translation>Kein Text und keine Linie näher an der Schnittkante; standardmäßig 4 mm mit Beschnittzugabe, sonst der Rand des Druckers</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Bindung</translation>
    </message>
    <message>
        <source>Binding:</source>
        <translation>Bindung:</translation>
    </message>
    <message>
        <source>The edge kept free for the binding</source>
        <translation>Die Kante, die für die Bindung frei bleibt</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Schnittmarken</translation>
    </message>
    <message>
        <source>Marks at the corners, outside the bleed, where the shop cuts (PDF only)</source>
        <translation>Marken an den Ecken, außerhalb der Beschnittzugabe, wo die Druckerei schneidet (nur PDF)</translation>
    </message>
    <message>
        <source>Photo to the edge</source>
        <translation>Foto bis zum Rand</translation>
    </message>
    <message>
        <source>Photo to the paper&apos;s edge</source>
        <translation>Foto bis zum Papierrand</translation>
    </message>
    <message>
        <source>The wall&apos;s photo runs to the top and the sides, below a top binding</source>
        <translation>Das Foto des Wandkalenders reicht bis oben und an die Seiten, unterhalb einer Bindung oben</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <source>One-sided sheets, as wire-O binds them, or pages for saddle stitching</source>
        <translation>Einseitige Blätter für Wire-O-Bindung oder Seiten für Rückendrahtheftung</translation>
    </message>
    <message>
        <source>Add holidays</source>
        <translation>Feiertage hinzufügen</translation>
    </message>
    <message>
        <source>Add events</source>
        <translation>Termine hinzufügen</translation>
    </message>
    <message>
        <source>Remove holidays</source>
        <translation>Feiertage entfernen</translation>
    </message>
    <message>
        <source>Remove events</source>
        <translation>Termine entfernen</translation>
    </message>
</context>
<context>
    <name>velmora::SheetPreview</name>
    <message>
        <source>Sheet</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Drop a photo here to make it this month&apos;s. Drag the photo to move its crop; the wheel, or + and −, enlarge it</source>
        <translation>Ziehen Sie ein Foto hierher, um es diesem Monat zu geben. Ziehen Sie das Foto, um den Ausschnitt zu verschieben; mit dem Mausrad oder + und − vergrößern Sie es</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <source>Every sheet of the calendar; choose one to see it large. Drop a photo on a month, or drag one month onto another to swap their photos</source>
        <translation>Alle Blätter des Kalenders; wählen Sie eines, um es groß zu sehen. Ziehen Sie ein Foto auf einen Monat oder einen Monat auf einen anderen, um ihre Fotos zu tauschen</translation>
    </message>
</context>
<context>
    <name>velmora::SheetRender</name>
    <message>
        <source>Cover</source>
        <translation>Titelblatt</translation>
    </message>
</context>
<context>
    <name>velmora::StudioSettings</name>
    <message>
        <source>not a colour</source>
        <translation>keine Farbe</translation>
    </message>
    <message>
        <source>the panel has no setting for it</source>
        <translation>dafür gibt es keine Einstellung</translation>
    </message>
    <message>
        <source>not a region&apos;s code</source>
        <translation>kein Regionskürzel</translation>
    </message>
    <message>
        <source>not one of the panel&apos;s choices</source>
        <translation>keine der angebotenen Möglichkeiten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting</source>
        <translation>„%1“ ist keine Einstellung</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 hat keinen Wert</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::StudioWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Neu…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Copy as command line</source>
        <translation>Als &amp;Befehlszeile kopieren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom to &amp;fit</source>
        <translation>&amp;Ganzes Blatt</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Show the exported file&apos;s folder in the file manager</source>
        <translation>Den Ordner der exportierten Datei im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Velmora Studio</source>
        <translation>Velmora Studio</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Wird gezeichnet…</translation>
    </message>
    <message>
        <source>A remembered setting was not taken: %1</source>
        <translation>Eine gespeicherte Einstellung wurde nicht übernommen: %1</translation>
    </message>
    <message>
        <source>%1 names files outside its own folder. Read them into the calendar?
%2</source>
        <translation>%1 verweist auf Dateien außerhalb seines Ordners. Sollen sie in den Kalender übernommen werden?
%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>The velmora-print command is on the clipboard</source>
        <translation>Der velmora-print-Befehl ist in der Zwischenablage</translation>
    </message>
</context>
</TS>
