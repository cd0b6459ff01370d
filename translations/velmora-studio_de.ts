<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>velmora::CalendarNames</name>
    <message>
        <source>Hebrew</source>
        <translation>Jüdisch</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>Islamisch</translation>
    </message>
    <message>
        <source>Islamic (civil)</source>
        <translation>Islamisch (bürgerlich)</translation>
    </message>
    <message>
        <source>Islamic (Umm al-Qura)</source>
        <translation>Islamisch (Umm al-Qura)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Korean (Dangi)</source>
        <translation>Koreanisch (Dangi)</translation>
    </message>
    <message>
        <source>Indian national</source>
        <translation>Indisch (Nationalkalender)</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Koptisch</translation>
    </message>
    <message>
        <source>Ethiopic</source>
        <translation>Äthiopisch</translation>
    </message>
    <message>
        <source>Julian</source>
        <translation>Julianisch</translation>
    </message>
</context>
<context>
    <name>velmora::DocumentAsks</name>
    <message>
        <source>Velmora calendars (*.velmora)</source>
        <translation>Velmora-Kalender (*.velmora)</translation>
    </message>
    <message>
        <source>No holidays</source>
        <translation>Keine Feiertage</translation>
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
        <source>New calendar</source>
        <translation>Neuer Kalender</translation>
    </message>
    <message>
        <source>Wall calendar: one month on each sheet, with a photo</source>
        <translation>Wandkalender: ein Monat pro Blatt, mit Foto</translation>
    </message>
    <message>
        <source>Planner: the whole year on one sheet</source>
        <translation>Jahresplaner: das ganze Jahr auf einem Blatt</translation>
    </message>
    <message>
        <source>Classic: small month boxes, the year on one sheet</source>
        <translation>Klassisch: kleine Monatsblöcke, das Jahr auf einem Blatt</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Stil:</translation>
    </message>
    <message>
        <source>S&amp;tart month:</source>
        <translation>Erster &amp;Monat:</translation>
    </message>
    <message>
        <source>Public &amp;holidays of:</source>
        <translation>&amp;Feiertage von:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
</context>
<context>
    <name>velmora::MessageBar</name>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>…and %1 more: point here to read them all.</source>
        <translation>…und %1 weitere: Zeigen Sie mit der Maus hierauf, um alle zu lesen.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Dismiss this message</source>
        <translation>Diese Meldung schließen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>velmora::MonthPhotos</name>
    <message>
        <source>Choose the photo for %1</source>
        <translation>Foto für %1 auswählen</translation>
    </message>
    <message>
        <source>%1&apos;s photo comes from the photo folder: take it out of the folder, or choose another photo for the month</source>
        <translation>Das Foto für %1 stammt aus dem Fotoordner: Nehmen Sie es aus dem Ordner oder wählen Sie ein anderes Foto für den Monat</translation>
    </message>
    <message>
        <source>Every month has a photo already</source>
        <translation>Jeder Monat hat schon ein Foto</translation>
    </message>
    <message>
        <source>1 month was given a photo from the tray</source>
        <translation>1 Monat hat ein Foto aus der Ablage erhalten</translation>
    </message>
    <message>
        <source>%1 months were given photos from the tray</source>
        <translation>%1 Monate haben Fotos aus der Ablage erhalten</translation>
    </message>
</context>
<context>
    <name>velmora::PhotoAsks</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Photo preview</source>
        <translation>Fotovorschau</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
    <message>
        <source>Add photos to the tray</source>
        <translation>Fotos zur Ablage hinzufügen</translation>
    </message>
    <message>
        <source>Add the whole &amp;folder</source>
        <translation>Den ganzen &amp;Ordner hinzufügen</translation>
    </message>
</context>
<context>
    <name>velmora::PhotoTray</name>
    <message>
        <source>Add photos…</source>
        <translation>Fotos hinzufügen…</translation>
    </message>
    <message>
        <source>Put photos in the tray: several files at once, or a whole folder</source>
        <translation>Fotos in die Ablage legen: mehrere Dateien auf einmal oder einen ganzen Ordner</translation>
    </message>
    <message>
        <source>Fill empty months</source>
        <translation>Leere Monate füllen</translation>
    </message>
    <message>
        <source>Give the months without a photo the tray&apos;s photos, in the tray&apos;s order</source>
        <translation>Monate ohne Foto der Reihe nach mit den Fotos aus der Ablage füllen</translation>
    </message>
    <message>
        <source>Photo tray</source>
        <translation>Fotoablage</translation>
    </message>
    <message>
        <source>Photos waiting for a month: drag one onto a sheet, or drop photos here to add them</source>
        <translation>Fotos, die auf einen Monat warten: eines auf ein Blatt ziehen oder neue Fotos hier ablegen, um sie hinzuzufügen</translation>
    </message>
    <message>
        <source>No photos</source>
        <translation>Keine Fotos</translation>
    </message>
    <message>
        <source>1 photo</source>
        <translation>1 Foto</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>%1 Fotos</translation>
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
        <translation>das Foto „%1“ (%2 × %3) wird mit %4 ppi gedruckt, weniger als die %5, die Druckereien verlangen (ideal sind 300)</translation>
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
        <translation>Wird nach %1 exportiert…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>Sending to the printer %1…</source>
        <translation>Wird an den Drucker %1 gesendet…</translation>
    </message>
    <message>
        <source>Wait until it is done, then try again.</source>
        <translation>Warten Sie, bis der Vorgang abgeschlossen ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Could not export to %1: %2. Fix this, or export to another file.</source>
        <translation>Export nach %1 nicht möglich: %2. Beheben Sie den Fehler oder exportieren Sie in eine andere Datei.</translation>
    </message>
    <message>
        <source>Could not print on %1: %2. Fix this, check that the printer is on, then print again.</source>
        <translation>Drucken auf %1 nicht möglich: %2. Beheben Sie den Fehler, prüfen Sie, ob der Drucker eingeschaltet ist, und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>Sent to the printer %1 at %2</source>
        <translation>Um %2 an den Drucker %1 gesendet</translation>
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
        <translation>Das Papierformat für den Drucker; hat er es nicht, werden die Blätter auf sein eigenes Papier skaliert</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>How many copies</source>
        <translation>Anzahl der Kopien</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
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
        <translation>&amp;Kopien:</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <source>The sheets to print, counted from the first, such as 1-3, 6; empty for all</source>
        <translation>Die zu druckenden Blätter, ab dem ersten gezählt, z. B. 1-3, 6; leer für alle</translation>
    </message>
    <message>
        <source>&amp;Sheets:</source>
        <translation>&amp;Blätter:</translation>
    </message>
    <message>
        <source>No printer was found; File &gt; Export… saves a PDF instead.</source>
        <translation>Kein Drucker gefunden; mit Datei &gt; Exportieren… speichern Sie stattdessen eine PDF-Datei.</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPanel</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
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
        <source>the year</source>
        <translation>das Jahr</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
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
        <source>Whole photo (inside the box)</source>
        <translation>Ganzes Foto (im Rahmen)</translation>
    </message>
    <message>
        <source>Short (Mon)</source>
        <translation>Kurz (Mo)</translation>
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
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>&amp;Months:</source>
        <translation>&amp;Monate:</translation>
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
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>Kalenderwochen</translation>
    </message>
    <message>
        <source>Holidays of</source>
        <translation>Feiertage von</translation>
    </message>
    <message>
        <source>The country whose public holidays are printed in the holiday colour</source>
        <translation>Das Land, dessen gesetzliche Feiertage in der Feiertagsfarbe gedruckt werden</translation>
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
        <source>Month photos</source>
        <translation>Monatsfotos</translation>
    </message>
    <message>
        <source>Month photos:</source>
        <translation>Monatsfotos:</translation>
    </message>
    <message>
        <source>A photo for a first sheet, above the calendar&apos;s title; empty for no cover</source>
        <translation>Ein Foto für ein Titelblatt vor den Monaten, über dem Kalendertitel; leer lassen für kein Titelblatt</translation>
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
        <translation>Der Titel auf dem Titelblatt; leer lassen für die Jahreszahl des Kalenders</translation>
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
        <source>Binding</source>
        <translation>Bindung</translation>
    </message>
    <message>
        <source>Binding:</source>
        <translation>Bindung:</translation>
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
        <source>Usual colour</source>
        <translation>Standardfarbe</translation>
    </message>
    <message>
        <source>Usual font</source>
        <translation>Standardschrift</translation>
    </message>
    <message>
        <source>Usual here (%1)</source>
        <translation>Landesüblich (%1)</translation>
    </message>
    <message>
        <source>Usual for the style</source>
        <translation>Je nach Stil</translation>
    </message>
    <message>
        <source>Sideways (landscape)</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <translation>Schrift auswählen</translation>
    </message>
    <message>
        <source>Add holiday files</source>
        <translation>Feiertagsdateien hinzufügen</translation>
    </message>
    <message>
        <source>Add event files</source>
        <translation>Termindateien hinzufügen</translation>
    </message>
    <message>
        <source>Add birthday files</source>
        <translation>Geburtstagsdateien hinzufügen</translation>
    </message>
    <message>
        <source>Add more holidays</source>
        <translation>Weitere Feiertage hinzufügen</translation>
    </message>
    <message>
        <source>Add your events</source>
        <translation>Ihre Termine hinzufügen</translation>
    </message>
    <message>
        <source>Add birthdays</source>
        <translation>Geburtstage hinzufügen</translation>
    </message>
    <message>
        <source>Remove more holidays</source>
        <translation>Weitere Feiertage entfernen</translation>
    </message>
    <message>
        <source>Remove your events</source>
        <translation>Ihre Termine entfernen</translation>
    </message>
    <message>
        <source>Remove birthdays</source>
        <translation>Geburtstage entfernen</translation>
    </message>
    <message>
        <source>Choose photo folder</source>
        <translation>Fotoordner auswählen</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Einen Ordner mit Fotos auswählen</translation>
    </message>
    <message>
        <source>Choose the cover photo</source>
        <translation>Titelfoto auswählen</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</source>
        <translation>Fotos (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>For a print shop</source>
        <translation>Für die Druckerei</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Width kept free for binding</source>
        <translation>Frei gehaltene Breite für die Bindung</translation>
    </message>
    <message>
        <source>Remove the file from %1, or fix it and add it again.</source>
        <translation>Entfernen Sie die Datei aus „%1“ oder reparieren Sie sie und fügen Sie sie erneut hinzu.</translation>
    </message>
    <message>
        <source>Choose another photo.</source>
        <translation>Wählen Sie ein anderes Foto.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source> pixels per inch (ppi)</source>
        <translation> Pixel pro Zoll (ppi)</translation>
    </message>
    <message>
        <source>Would be refused: %1</source>
        <translation>Würde abgelehnt: %1</translation>
    </message>
    <message>
        <source>May be questioned: %1</source>
        <translation>Könnte beanstandet werden: %1</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Kalenderdateien (*.ics)</translation>
    </message>
    <message>
        <source>Classic: small month boxes, as the Velmora window prints them. Wall: a month on each sheet, with a photo. Planner: the whole year on one sheet</source>
        <translation>Klassisch: kleine Monatsblöcke, wie das Velmora-Fenster sie druckt. Wandkalender: ein Monat pro Blatt, mit Foto. Jahresplaner: das ganze Jahr auf einem Blatt</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Aufteilung:</translation>
    </message>
    <message>
        <source>For the classic style: the whole year on one sheet, or one month on each sheet</source>
        <translation>Für den klassischen Stil: das ganze Jahr auf einem Blatt oder ein Monat pro Blatt</translation>
    </message>
    <message>
        <source>Which months to print, such as 3, or 1,3-5 for the first, third, fourth and fifth; empty for all</source>
        <translation>Welche Monate gedruckt werden, z. B. 3 oder 1,3-5 für den ersten, dritten, vierten und fünften; leer für alle</translation>
    </message>
    <message>
        <source>The month the calendar begins with, in the year above; a school year begins in September</source>
        <translation>Der Monat, mit dem der Kalender beginnt, im oben gewählten Jahr; ein Schuljahr beginnt im September</translation>
    </message>
    <message>
        <source>Number of months</source>
        <translation>Anzahl der Monate</translation>
    </message>
    <message>
        <source>Num&amp;ber of months:</source>
        <translation>An&amp;zahl der Monate:</translation>
    </message>
    <message>
        <source>The size of the paper to print on</source>
        <translation>Das Format des Papiers, auf das gedruckt wird</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Upright, or the paper turned sideways (landscape); the planner is sideways already</source>
        <translation>Hochkant oder quer gedrehtes Papier (Querformat); der Jahresplaner ist ohnehin quer</translation>
    </message>
    <message>
        <source>Fo&amp;nt:</source>
        <translation>Sc&amp;hrift:</translation>
    </message>
    <message>
        <source>The typeface of the calendar&apos;s words and numbers; the classic style takes its size too</source>
        <translation>Die Schriftart für Wörter und Zahlen des Kalenders; beim klassischen Stil gilt auch ihre Größe</translation>
    </message>
    <message>
        <source>Colo&amp;ur:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>The colour of the classic calendar</source>
        <translation>Die Farbe des klassischen Kalenders</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>Sp&amp;rache:</translation>
    </message>
    <message>
        <source>The language of the month and day names; it also gives the week&apos;s first day and the weekend</source>
        <translation>Die Sprache der Monats- und Wochentagsnamen; sie bestimmt auch den ersten Wochentag und das Wochenende</translation>
    </message>
    <message>
        <source>Your computer&apos;s</source>
        <translation>Wie auf Ihrem Computer</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>Woche beginnt am</translation>
    </message>
    <message>
        <source>&amp;Week starts on:</source>
        <translation>&amp;Woche beginnt am:</translation>
    </message>
    <message>
        <source>The day in the first column of each week</source>
        <translation>Der Tag in der ersten Spalte jeder Woche</translation>
    </message>
    <message>
        <source>Usual for the language</source>
        <translation>Je nach Sprache</translation>
    </message>
    <message>
        <source>Number the wee&amp;ks</source>
        <translation>&amp;Kalenderwochen anzeigen</translation>
    </message>
    <message>
        <source>Each week&apos;s number, as used at work in Europe: week 1 has the year&apos;s first Thursday, and weeks begin on Monday (ISO 8601 week numbers)</source>
        <translation>Die Nummer jeder Woche, wie im Berufsleben in Europa üblich: Woche 1 enthält den ersten Donnerstag des Jahres, und Wochen beginnen am Montag (Kalenderwochen nach ISO 8601)</translation>
    </message>
    <message>
        <source>Your events</source>
        <translation>Ihre Termine</translation>
    </message>
    <message>
        <source>Your events:</source>
        <translation>Ihre Termine:</translation>
    </message>
    <message>
        <source>Appointments and other days of your own, from calendar files (.ics, iCalendar) saved from a calendar program; drop files here from the file manager</source>
        <translation>Termine und andere eigene Tage aus Kalenderdateien (.ics, iCalendar), die aus einem Kalenderprogramm gespeichert wurden; Dateien aus dem Dateimanager hierher ziehen</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Geburtstage</translation>
    </message>
    <message>
        <source>Birthdays:</source>
        <translation>Geburtstage:</translation>
    </message>
    <message>
        <source>Birthdays from calendar files (.ics, iCalendar): each printed every year with the age reached, such as &quot;Anna (40)&quot;</source>
        <translation>Geburtstage aus Kalenderdateien (.ics, iCalendar): jedes Jahr mit dem erreichten Alter gedruckt, z. B. „Anna (40)“</translation>
    </message>
    <message>
        <source>More holidays</source>
        <translation>Weitere Feiertage</translation>
    </message>
    <message>
        <source>More holidays:</source>
        <translation>Weitere Feiertage:</translation>
    </message>
    <message>
        <source>Holidays from calendar files (.ics, iCalendar), such as school holidays; drop files here from the file manager</source>
        <translation>Feiertage aus Kalenderdateien (.ics, iCalendar), etwa Schulferien; Dateien aus dem Dateimanager hierher ziehen</translation>
    </message>
    <message>
        <source>Public &amp;holidays of:</source>
        <translation>Feiertage &amp;von:</translation>
    </message>
    <message>
        <source>Special days</source>
        <translation>Besondere Tage</translation>
    </message>
    <message>
        <source>&amp;Also special days</source>
        <translation>Auch &amp;besondere Tage</translation>
    </message>
    <message>
        <source>Days that are not days off, such as Christmas Eve and Mother&apos;s Day, written in grey (observances)</source>
        <translation>Tage, die nicht arbeitsfrei sind, wie Heiligabend und Muttertag, grau gedruckt (Gedenk- und Aktionstage)</translation>
    </message>
    <message>
        <source>Photo folder</source>
        <translation>Fotoordner</translation>
    </message>
    <message>
        <source>Photo folder:</source>
        <translation>Fotoordner:</translation>
    </message>
    <message>
        <source>A folder of photos, one for each month in the order of their names; drop a folder here</source>
        <translation>Ein Ordner mit Fotos, eines pro Monat, nach Dateinamen sortiert; einen Ordner hierher ziehen</translation>
    </message>
    <message>
        <source>Photos chosen for single months, used instead of the folder&apos;s; drop a photo on a month&apos;s sheet to choose it</source>
        <translation>Fotos für einzelne Monate, die die Fotos aus dem Ordner ersetzen; ein Foto auf das Blatt eines Monats ziehen, um es zuzuweisen</translation>
    </message>
    <message>
        <source>Photo size</source>
        <translation>Fotogröße</translation>
    </message>
    <message>
        <source>Photo si&amp;ze:</source>
        <translation>Foto&amp;größe:</translation>
    </message>
    <message>
        <source>For the wall style: fill the photo&apos;s box and cut off what overflows (drag a photo on the sheet to choose what shows), or show the whole photo inside the box</source>
        <translation>Für den Wandkalender: den Fotorahmen füllen und Überstehendes abschneiden (das Foto auf dem Blatt verschieben, um den Ausschnitt zu wählen) oder das ganze Foto im Rahmen zeigen</translation>
    </message>
    <message>
        <source>Cove&amp;r photo:</source>
        <translation>&amp;Titelfoto:</translation>
    </message>
    <message>
        <source>Day names</source>
        <translation>Wochentage</translation>
    </message>
    <message>
        <source>&amp;Day names:</source>
        <translation>Woche&amp;ntage:</translation>
    </message>
    <message>
        <source>How the days of the week are written above their columns</source>
        <translation>Wie die Wochentage über ihren Spalten geschrieben werden</translation>
    </message>
    <message>
        <source>Dates in another calendar</source>
        <translation>Zweiter Kalender</translation>
    </message>
    <message>
        <source>Dates in another &amp;calendar:</source>
        <translation>Zw&amp;eiter Kalender:</translation>
    </message>
    <message>
        <source>Each day&apos;s date in another calendar too, such as the Hebrew or the Chinese one, small beside its number, on sheets that show one month</source>
        <translation>Das Datum jedes Tages auch in einem anderen Kalender, etwa dem jüdischen oder chinesischen, klein neben der Zahl, auf Blättern mit einem Monat</translation>
    </message>
    <message>
        <source>Extra edge for trimming</source>
        <translation>Beschnittzugabe</translation>
    </message>
    <message>
        <source>E&amp;xtra edge for trimming:</source>
        <translation>Bes&amp;chnittzugabe:</translation>
    </message>
    <message>
        <source>Paper added on every side, which the print shop cuts away so that colours reach the edge (bleed): shops ask for 2 mm, 3 mm or 1/8 inch (3.175 mm)</source>
        <translation>Papier, das an jeder Seite hinzukommt und von der Druckerei abgeschnitten wird, damit Farben bis zum Rand reichen (Beschnitt): Druckereien verlangen 2 mm, 3 mm oder 1/8 Zoll (3,175 mm)</translation>
    </message>
    <message>
        <source>Margin from the edge</source>
        <translation>Abstand zum Rand</translation>
    </message>
    <message>
        <source>Margin from the edge:</source>
        <translation>Abstand zum Rand:</translation>
    </message>
    <message>
        <source>No text or line comes nearer the cut edge than this (safe margin); automatically 4 mm with an extra edge for trimming, else the printer&apos;s margin</source>
        <translation>Kein Text und keine Linie kommt näher an die Schnittkante (Sicherheitsabstand); automatisch 4 mm mit Beschnittzugabe, sonst der Mindestrand des Druckers</translation>
    </message>
    <message>
        <source>The edge kept free for the spiral or rings that hold the sheets together</source>
        <translation>Der Rand, der für die Spirale oder die Ringe frei bleibt, die die Blätter zusammenhalten</translation>
    </message>
    <message>
        <source>Cutting marks</source>
        <translation>Schnittmarken</translation>
    </message>
    <message>
        <source>Short lines at the corners, outside the extra edge, that show the shop where to cut (crop marks; PDF only)</source>
        <translation>Kurze Linien an den Ecken, außerhalb der Beschnittzugabe, die der Druckerei zeigen, wo geschnitten wird (Schnittmarken; nur PDF)</translation>
    </message>
    <message>
        <source>For the wall style: the photo runs to the top and the sides of the paper, stopping below a binding at the top</source>
        <translation>Für den Wandkalender: Das Foto reicht oben und seitlich bis an den Papierrand, bei Bindung oben nur bis unter die Bindung</translation>
    </message>
    <message>
        <source>Print as</source>
        <translation>Drucken als</translation>
    </message>
    <message>
        <source>Print as:</source>
        <translation>Drucken als:</translation>
    </message>
    <message>
        <source>Single sheets printed on one side, for a wire spiral (wire-O), or a booklet folded and stapled in the middle, with blank pages added to make a multiple of four (saddle stitching)</source>
        <translation>Einzelne, einseitig bedruckte Blätter für eine Drahtspirale (Wire-O) oder ein in der Mitte gefaltetes und geheftetes Heft, mit leeren Seiten auf ein Vielfaches von vier ergänzt (Rückendrahtheftung)</translation>
    </message>
    <message>
        <source>The whole year on one sheet</source>
        <translation>Das ganze Jahr auf einem Blatt</translation>
    </message>
    <message>
        <source>One month on each sheet</source>
        <translation>Ein Monat pro Blatt</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Kräftig</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>One letter (M)</source>
        <translation>Ein Buchstabe (M)</translation>
    </message>
    <message>
        <source>Whole word (Monday)</source>
        <translation>Ganzes Wort (Montag)</translation>
    </message>
    <message>
        <source>Fill the box (edges cut off)</source>
        <translation>Rahmen füllen (Ränder abgeschnitten)</translation>
    </message>
    <message>
        <source>Single sheets, for a spiral</source>
        <translation>Einzelblätter für Spiralbindung</translation>
    </message>
    <message>
        <source>Folded, stapled booklet</source>
        <translation>Gefaltetes, geheftetes Heft</translation>
    </message>
    <message>
        <source>%1 (.ics)</source>
        <translation>%1 (.ics)</translation>
    </message>
    <message>
        <source>How wide the strip kept free for the binding is: 11 mm for a wire spiral with a hanger (wire-O), up to 20 mm</source>
        <translation>Wie breit der für die Bindung frei gehaltene Streifen ist: 11 mm für eine Drahtspirale mit Aufhänger (Wire-O), bis zu 20 mm</translation>
    </message>
</context>
<context>
    <name>velmora::SheetMenu</name>
    <message>
        <source>Sheet menu</source>
        <translation>Blattmenü</translation>
    </message>
    <message>
        <source>Choose photo…</source>
        <translation>Foto auswählen…</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Foto entfernen</translation>
    </message>
    <message>
        <source>Reset framing</source>
        <translation>Ausschnitt zurücksetzen</translation>
    </message>
</context>
<context>
    <name>velmora::SheetPreview</name>
    <message>
        <source>Sheet</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <source>Drop a photo here to make it this month&apos;s. Drag the photo to choose what part of it shows; the wheel, or + and −, enlarge it. Right-click for the sheet&apos;s menu</source>
        <translation>Ziehen Sie ein Foto hierher, um es diesem Monat zuzuweisen. Verschieben Sie das Foto, um den sichtbaren Ausschnitt zu wählen; mit dem Mausrad oder + und − vergrößern Sie es. Rechtsklick öffnet das Blattmenü</translation>
    </message>
    <message>
        <source>Every sheet of the calendar; choose one to see it large. Drop a photo on a month, or drag one month onto another to swap their photos. Right-click for a sheet&apos;s menu</source>
        <translation>Alle Blätter des Kalenders; wählen Sie eines, um es groß zu sehen. Ziehen Sie ein Foto auf einen Monat oder einen Monat auf einen anderen, um ihre Fotos zu tauschen. Rechtsklick öffnet das Blattmenü</translation>
    </message>
    <message>
        <source>Add a photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
</context>
<context>
    <name>velmora::SheetRender</name>
    <message>
        <source>Cover</source>
        <translation>Titelblatt</translation>
    </message>
    <message>
        <source>%1. Choose another photo for this month, or fix the file and open the calendar again.</source>
        <translation>%1. Wählen Sie ein anderes Foto für diesen Monat oder reparieren Sie die Datei und öffnen Sie den Kalender erneut.</translation>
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
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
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
        <translation>An &amp;Fenster anpassen</translation>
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
        <source>%1 names files outside its own folder. Read them into the calendar?
%2</source>
        <translation>%1 verweist auf Dateien außerhalb seines Ordners. Sollen sie in den Kalender übernommen werden?
%2</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Copy as &amp;terminal command</source>
        <translation>Als &amp;Terminalbefehl kopieren</translation>
    </message>
    <message>
        <source>&amp;Next sheet</source>
        <translation>&amp;Nächstes Blatt</translation>
    </message>
    <message>
        <source>&amp;Previous sheet</source>
        <translation>&amp;Vorheriges Blatt</translation>
    </message>
    <message>
        <source>Ph&amp;otos</source>
        <translation>F&amp;otos</translation>
    </message>
    <message>
        <source>&amp;Choose photo…</source>
        <translation>Foto &amp;auswählen…</translation>
    </message>
    <message>
        <source>&amp;Add photos to the tray…</source>
        <translation>Fotos zur &amp;Ablage hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Fill empty months</source>
        <translation>&amp;Leere Monate füllen</translation>
    </message>
    <message>
        <source>Some settings remembered from last time could not be used and were left out: %1. Check the panel before printing.</source>
        <translation>Einige Einstellungen vom letzten Mal konnten nicht verwendet werden und wurden weggelassen: %1. Prüfen Sie die Einstellungen vor dem Drucken.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>Copied: the velmora-print command that prints this calendar, to paste in a terminal.</source>
        <translation>Kopiert: der velmora-print-Befehl, der diesen Kalender druckt, zum Einfügen in ein Terminal.</translation>
    </message>
</context>
</TS>
