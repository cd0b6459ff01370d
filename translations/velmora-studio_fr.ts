<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>velmora::CalendarNames</name>
    <message>
        <source>Hebrew</source>
        <translation>Hébraïque</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>Musulman</translation>
    </message>
    <message>
        <source>Islamic (civil)</source>
        <translation>Musulman (civil)</translation>
    </message>
    <message>
        <source>Islamic (Umm al-Qura)</source>
        <translation>Musulman (Umm al-Qura)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Korean (Dangi)</source>
        <translation>Coréen (Dangi)</translation>
    </message>
    <message>
        <source>Indian national</source>
        <translation>National indien</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Copte</translation>
    </message>
    <message>
        <source>Ethiopic</source>
        <translation>Éthiopien</translation>
    </message>
    <message>
        <source>Julian</source>
        <translation>Julien</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>velmora::DocumentAsks</name>
    <message>
        <source>Velmora calendars (*.velmora)</source>
        <translation>Calendriers Velmora (*.velmora)</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Nouveau calendrier</translation>
    </message>
    <message>
        <source>Wall calendar: a month a sheet, with a photo</source>
        <translation>Calendrier mural : un mois par feuille, avec une photo</translation>
    </message>
    <message>
        <source>Planner: the months on one sheet</source>
        <translation>Planning : les mois sur une seule feuille</translation>
    </message>
    <message>
        <source>Classic: the year in month frames</source>
        <translation>Classique : l&apos;année en cadres de mois</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>&amp;First month:</source>
        <translation>&amp;Premier mois :</translation>
    </message>
    <message>
        <source>No holidays</source>
        <translation>Pas de jours fériés</translation>
    </message>
    <message>
        <source>&amp;Holidays of:</source>
        <translation>&amp;Jours fériés de :</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>Velmora Studio</source>
        <translation>Velmora Studio</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>Enregistrer les modifications de « %1 » ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk since you opened or saved it here, perhaps in another window.</source>
        <translation>« %1 » a été modifié depuis que vous l&apos;avez ouvert ou enregistré ici, peut-être dans une autre fenêtre.</translation>
    </message>
    <message>
        <source>Overwrite it with this calendar, open it as it is now (losing the changes here), or save this calendar under another name?</source>
        <translation>L&apos;écraser avec ce calendrier, l&apos;ouvrir tel qu&apos;il est maintenant (les modifications faites ici seront perdues), ou enregistrer ce calendrier sous un autre nom ?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
</context>
<context>
    <name>velmora::Preflight</name>
    <message>
        <source>the photo &quot;%1&quot; (%2 x %3) prints at %4 ppi, under the %5 a shop accepts</source>
        <translation>la photo « %1 » (%2 x %3) s&apos;imprime à %4 ppp, moins que les %5 qu&apos;un imprimeur accepte</translation>
    </message>
    <message>
        <source>the photo &quot;%1&quot; (%2 x %3) prints at %4 ppi, under the %5 shops ask for (300 is best)</source>
        <translation>la photo « %1 » (%2 x %3) s&apos;imprime à %4 ppp, moins que les %5 que demandent les imprimeurs (300 est l&apos;idéal)</translation>
    </message>
    <message>
        <source>1 text</source>
        <translation>1 texte</translation>
    </message>
    <message>
        <source>%1 texts</source>
        <translation>%1 textes</translation>
    </message>
    <message>
        <source>1 rule</source>
        <translation>1 trait</translation>
    </message>
    <message>
        <source>%1 rules</source>
        <translation>%1 traits</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source> (&quot;%1&quot; first)</source>
        <translation> (d&apos;abord « %1 »)</translation>
    </message>
    <message>
        <source>%1 in the binding band%2</source>
        <translation>%1 dans la marge de reliure%2</translation>
    </message>
    <message>
        <source>%1 nearer than %2 mm to the paper&apos;s edge%3</source>
        <translation>%1 à moins de %2 mm du bord du papier%3</translation>
    </message>
    <message>
        <source>the photo reaches the paper&apos;s edge, and the file has no bleed: a white line may show after trimming; give --bleed 3</source>
        <translation>la photo va jusqu&apos;au bord du papier, mais le fichier n&apos;a pas de fond perdu : un liseré blanc peut apparaître après la coupe ; indiquez un fond perdu de 3 mm</translation>
    </message>
    <message>
        <source>a tint reaches the paper&apos;s edge, and the file has no bleed: a white line may show after trimming; give --bleed 3</source>
        <translation>un aplat de couleur va jusqu&apos;au bord du papier, mais le fichier n&apos;a pas de fond perdu : un liseré blanc peut apparaître après la coupe ; indiquez un fond perdu de 3 mm</translation>
    </message>
    <message>
        <source>every sheet</source>
        <translation>toutes les feuilles</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; (bold) cannot be embedded: its licence forbids it</source>
        <translation>la police « %1 » (gras) ne peut pas être incorporée : sa licence l&apos;interdit</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; cannot be embedded: its licence forbids it</source>
        <translation>la police « %1 » ne peut pas être incorporée : sa licence l&apos;interdit</translation>
    </message>
    <message>
        <source>Cut: %1 %2 (%3)</source>
        <translation>Raccourci : %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Hidden: %1 %2 (%3)</source>
        <translation>Masqué : %1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>velmora::PrintAndExport</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;PNG images (*.png);;SVG images (*.svg)</source>
        <translation>PDF (*.pdf);;Images PNG (*.png);;Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>Exporting to %1…</source>
        <translation>Exportation vers %1…</translation>
    </message>
    <message>
        <source>Sending to %1…</source>
        <translation>Envoi à %1…</translation>
    </message>
    <message>
        <source>Wait: %1</source>
        <translation>Patientez : %1</translation>
    </message>
    <message>
        <source>Velmora Studio</source>
        <translation>Velmora Studio</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>Handed to the printer %1 at %2</source>
        <translation>Envoyé à l&apos;imprimante %1 à %2</translation>
    </message>
</context>
<context>
    <name>velmora::PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>The printer</source>
        <translation>L&apos;imprimante</translation>
    </message>
    <message>
        <source>Looking for printers…</source>
        <translation>Recherche des imprimantes…</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>The paper the printer is asked for; a printer without it gets the sheets scaled to fit its own</source>
        <translation>Le papier demandé à l&apos;imprimante ; si elle ne l&apos;a pas, les feuilles sont mises à l&apos;échelle de son propre papier</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>How many copies</source>
        <translation>Nombre de copies</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>The pages to print, such as 1-3, 6; empty for all</source>
        <translation>Les pages à imprimer, par exemple 1-3, 6 ; vide pour toutes</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Imprimante :</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier :</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Copies :</translation>
    </message>
    <message>
        <source>Pa&amp;ges:</source>
        <translation>Pa&amp;ges :</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Aucune imprimante</translation>
    </message>
    <message>
        <source>There is no printer; Export… writes a PDF instead.</source>
        <translation>Aucune imprimante n&apos;est disponible ; « Exporter… » crée un PDF à la place.</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPanel</name>
    <message>
        <source>Style&apos;s own</source>
        <translation>Celle du style</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Holiday messages</source>
        <translation>Messages sur les jours fériés</translation>
    </message>
    <message>
        <source>Event messages</source>
        <translation>Messages sur les événements</translation>
    </message>
    <message>
        <source>Picture messages</source>
        <translation>Messages sur les images</translation>
    </message>
    <message>
        <source>Print shop check</source>
        <translation>Vérification pour l&apos;imprimeur</translation>
    </message>
    <message>
        <source>What the sheets do not show</source>
        <translation>Ce que les feuilles ne montrent pas</translation>
    </message>
    <message>
        <source>Events and holidays a day shows only by its &quot;+N&quot;, and names cut short with &quot;…&quot;. Choose one to see its sheet.</source>
        <translation>Les événements et jours fériés qu&apos;un jour n&apos;indique que par « +N », et les noms raccourcis par « … ». Choisissez-en un pour voir sa feuille.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>%1 (your language&apos;s)</source>
        <translation>%1 (celui de votre langue)</translation>
    </message>
    <message>
        <source>As the style has it</source>
        <translation>Selon le style</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale whose month names the panel lists</comment>
        <translation>fr_FR</translation>
    </message>
    <message>
        <source> months</source>
        <translation> mois</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>A state, province or canton, which adds its own holidays</source>
        <translation>Un État, une province ou un canton, qui ajoute ses propres jours fériés</translation>
    </message>
    <message>
        <source>Other regions</source>
        <translation>Autres régions</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Add iCalendar files</source>
        <translation>Ajouter des fichiers iCalendar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove the chosen file</source>
        <translation>Retirer le fichier choisi</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Choose pictures</source>
        <translation>Choisir les images</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Choisir un dossier d&apos;images</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Remove month photo</source>
        <translation>Retirer la photo du mois</translation>
    </message>
    <message>
        <source>The chosen month takes the folder&apos;s photo again</source>
        <translation>Le mois choisi reprend la photo du dossier</translation>
    </message>
    <message>
        <source>Choose cover photo</source>
        <translation>Choisir la photo de couverture</translation>
    </message>
    <message>
        <source>Choose the cover&apos;s photo</source>
        <translation>Choisir la photo de la couverture</translation>
    </message>
    <message>
        <source>Cover photo</source>
        <translation>Photo de couverture</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</source>
        <translation>Images (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>the year</source>
        <translation>l&apos;année</translation>
    </message>
    <message>
        <source>Print shop</source>
        <translation>Imprimeur</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Binding band</source>
        <translation>Marge de reliure</translation>
    </message>
    <message>
        <source>How wide the band kept free is: 11 mm for wire-O with a hanger, up to 20 mm</source>
        <translation>Largeur de la bande laissée libre : 11 mm pour une reliure wire-o avec crochet, jusqu&apos;à 20 mm</translation>
    </message>
    <message>
        <source>Also: </source>
        <translation>En plus : </translation>
    </message>
    <message>
        <source>As given: </source>
        <translation>Tel qu&apos;indiqué : </translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé : %1</translation>
    </message>
    <message>
        <source>Questioned: %1</source>
        <translation>À vérifier : %1</translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>Non vérifié : %1</translation>
    </message>
    <message>
        <source>Nothing a print shop would question.</source>
        <translation>Rien qu&apos;un imprimeur remettrait en question.</translation>
    </message>
    <message>
        <source>The whole country</source>
        <translation>Tout le pays</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mural</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>A year on one sheet</source>
        <translation>Une année sur une feuille</translation>
    </message>
    <message>
        <source>A month a sheet</source>
        <translation>Un mois par feuille</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>La vôtre</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Anglais (États-Unis)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>As the language has it</source>
        <translation>Selon la langue</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Fill the box (cropped)</source>
        <translation>Remplir le cadre (recadrée)</translation>
    </message>
    <message>
        <source>Whole photo (inside the box)</source>
        <translation>Photo entière (dans le cadre)</translation>
    </message>
    <message>
        <source>Narrow (M)</source>
        <translation>Très court (L)</translation>
    </message>
    <message>
        <source>Short (Mon)</source>
        <translation>Court (lun.)</translation>
    </message>
    <message>
        <source>Long (Monday)</source>
        <translation>Long (lundi)</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>One-sided sheets (wire-O)</source>
        <translation>Feuilles recto (wire-o)</translation>
    </message>
    <message>
        <source>Saddle stitched (pages to a multiple of 4)</source>
        <translation>Piqûre à cheval (pages par multiple de 4)</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Année :</translation>
    </message>
    <message>
        <source>The year of the calendar, 1583 to 9999</source>
        <translation>L&apos;année du calendrier, de 1583 à 9999</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Style :</translation>
    </message>
    <message>
        <source>Classic: the window&apos;s month frames. Wall: a month a sheet with a picture. Planner: the year on one sheet</source>
        <translation>Classique : les cadres de mois de la fenêtre. Mural : un mois par feuille avec une image. Planning : l&apos;année sur une feuille</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>For the classic style: twelve months on one sheet, or a month a sheet</source>
        <translation>Pour le style classique : douze mois sur une feuille, ou un mois par feuille</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>&amp;Months:</source>
        <translation>&amp;Mois :</translation>
    </message>
    <message>
        <source>The months to print, such as 3 or 1,3-5; empty for all</source>
        <translation>Les mois à imprimer, par exemple 3 ou 1,3-5 ; vide pour tous</translation>
    </message>
    <message>
        <source>Start month</source>
        <translation>Premier mois</translation>
    </message>
    <message>
        <source>S&amp;tart month:</source>
        <translation>P&amp;remier mois :</translation>
    </message>
    <message>
        <source>The calendar&apos;s first month, in the year above; a school year starts in September</source>
        <translation>Le premier mois du calendrier, dans l&apos;année ci-dessus ; une année scolaire commence en septembre</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Le&amp;ngth:</source>
        <translation>&amp;Durée :</translation>
    </message>
    <message>
        <source>How many months the calendar has, 1 to 24</source>
        <translation>Nombre de mois du calendrier, de 1 à 24</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>The paper of the sheets</source>
        <translation>Le papier des feuilles</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientation :</translation>
    </message>
    <message>
        <source>Turn the paper sideways (the planner is landscape already)</source>
        <translation>Tourner le papier (le planning est déjà en paysage)</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>P&amp;olice :</translation>
    </message>
    <message>
        <source>The calendar&apos;s font; the classic frame takes its size too</source>
        <translation>La police du calendrier ; le cadre classique reprend aussi sa taille</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Colou&amp;r:</source>
        <translation>Coule&amp;ur :</translation>
    </message>
    <message>
        <source>The classic calendar&apos;s colour</source>
        <translation>La couleur du calendrier classique</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>The language of the names, and the locale&apos;s first day and weekend</source>
        <translation>La langue des noms, ainsi que le premier jour et le week-end du pays</translation>
    </message>
    <message>
        <source>First weekday</source>
        <translation>Premier jour</translation>
    </message>
    <message>
        <source>&amp;First weekday:</source>
        <translation>Premi&amp;er jour :</translation>
    </message>
    <message>
        <source>The day of the first column</source>
        <translation>Le jour de la première colonne</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>Numéros de semaine</translation>
    </message>
    <message>
        <source>ISO &amp;week numbers</source>
        <translation>Num&amp;éros de semaine ISO</translation>
    </message>
    <message>
        <source>ISO 8601 week numbers; weeks begin on Monday</source>
        <translation>Numéros de semaine ISO 8601 ; les semaines commencent le lundi</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Événements :</translation>
    </message>
    <message>
        <source>Events from iCalendar files (.ics); drop files here from the file manager</source>
        <translation>Événements de fichiers iCalendar (.ics) ; déposez ici des fichiers depuis le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>Holiday files:</source>
        <translation>Fichiers de jours fériés :</translation>
    </message>
    <message>
        <source>Holidays from iCalendar files (.ics); drop files here from the file manager</source>
        <translation>Jours fériés de fichiers iCalendar (.ics) ; déposez ici des fichiers depuis le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Holidays of</source>
        <translation>Jours fériés de</translation>
    </message>
    <message>
        <source>Holi&amp;days of:</source>
        <translation>&amp;Jours fériés de :</translation>
    </message>
    <message>
        <source>The country whose public holidays are printed in the holiday colour</source>
        <translation>Le pays dont les jours fériés sont imprimés dans la couleur des jours fériés</translation>
    </message>
    <message>
        <source>Observances</source>
        <translation>Fêtes et célébrations</translation>
    </message>
    <message>
        <source>O&amp;bservances</source>
        <translation>Fêtes et célé&amp;brations</translation>
    </message>
    <message>
        <source>Eves, Mother&apos;s Day and the like, written quieter than the holidays</source>
        <translation>Veilles de fêtes, fête des Mères et autres, écrites plus discrètement que les jours fériés</translation>
    </message>
    <message>
        <source>Holiday colour</source>
        <translation>Couleur des jours fériés</translation>
    </message>
    <message>
        <source>Holiday colour:</source>
        <translation>Couleur des jours fériés :</translation>
    </message>
    <message>
        <source>The colour of holidays</source>
        <translation>La couleur des jours fériés</translation>
    </message>
    <message>
        <source>Event colour</source>
        <translation>Couleur des événements</translation>
    </message>
    <message>
        <source>Event colour:</source>
        <translation>Couleur des événements :</translation>
    </message>
    <message>
        <source>The colour of your events</source>
        <translation>La couleur de vos événements</translation>
    </message>
    <message>
        <source>Pictures:</source>
        <translation>Images :</translation>
    </message>
    <message>
        <source>A folder of pictures, one a month in name order; drop a folder here</source>
        <translation>Un dossier d&apos;images, une par mois dans l&apos;ordre des noms ; déposez un dossier ici</translation>
    </message>
    <message>
        <source>Month photos</source>
        <translation>Photos des mois</translation>
    </message>
    <message>
        <source>Month photos:</source>
        <translation>Photos des mois :</translation>
    </message>
    <message>
        <source>Months&apos; own photos, in place of the folder&apos;s; drop a photo on a sheet to give it one</source>
        <translation>Les photos propres à certains mois, à la place de celles du dossier ; déposez une photo sur une feuille pour la lui attribuer</translation>
    </message>
    <message>
        <source>Picture fit</source>
        <translation>Cadrage de la photo</translation>
    </message>
    <message>
        <source>P&amp;hoto fit:</source>
        <translation>Cadrage de la p&amp;hoto :</translation>
    </message>
    <message>
        <source>The wall&apos;s photos: fill the box, cropped (drag a photo in the preview to move the crop), or show the whole photo inside it</source>
        <translation>Les photos du calendrier mural : remplir le cadre, recadrées (faites glisser une photo dans l&apos;aperçu pour déplacer le recadrage), ou montrer la photo entière dans le cadre</translation>
    </message>
    <message>
        <source>&amp;Cover photo:</source>
        <translation>Photo de &amp;couverture :</translation>
    </message>
    <message>
        <source>A photo for a first sheet, above the calendar&apos;s title; empty for no cover</source>
        <translation>Une photo pour une première feuille, au-dessus du titre du calendrier ; vide pour ne pas avoir de couverture</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>T&amp;itre :</translation>
    </message>
    <message>
        <source>The cover&apos;s title; empty for the calendar&apos;s years</source>
        <translation>Le titre de la couverture ; vide pour les années du calendrier</translation>
    </message>
    <message>
        <source>Weekday names</source>
        <translation>Noms des jours</translation>
    </message>
    <message>
        <source>&amp;Weekday names:</source>
        <translation>&amp;Noms des jours :</translation>
    </message>
    <message>
        <source>How the weekdays are headed</source>
        <translation>Comment les jours de la semaine sont écrits en tête</translation>
    </message>
    <message>
        <source>Second calendar</source>
        <translation>Second calendrier</translation>
    </message>
    <message>
        <source>Second calendar:</source>
        <translation>Second calendrier :</translation>
    </message>
    <message>
        <source>Each day of month sheets in another calendar too, small beside its number</source>
        <translation>Chaque jour des feuilles de mois aussi dans un autre calendrier, en petit à côté de son numéro</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Moon phases</source>
        <translation>Phases de la lune</translation>
    </message>
    <message>
        <source>New moon, first quarter, full moon and last quarter on their days</source>
        <translation>Nouvelle lune, premier quartier, pleine lune et dernier quartier à leurs dates</translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation>Fond perdu</translation>
    </message>
    <message>
        <source>B&amp;leed:</source>
        <translation>&amp;Fond perdu :</translation>
    </message>
    <message>
        <source>Paper added on every side and cut away: shops ask for 2 mm, 3 mm or 1/8 inch (3.175 mm)</source>
        <translation>Papier ajouté sur chaque bord puis coupé : les imprimeurs demandent 2 mm, 3 mm ou 1/8 de pouce (3,175 mm)</translation>
    </message>
    <message>
        <source>Safe margin</source>
        <translation>Marge de sécurité</translation>
    </message>
    <message>
        <source>Safe margin:</source>
        <translation>Marge de sécurité :</translation>
    </message>
    <message>
        <source>No text or rule nearer the cut edge; by default 4 mm with a bleed, else the printer&apos;s margin</source>
        <translation>Aucun texte ni trait plus près du bord de coupe ; par défaut 4 mm avec un fond perdu, sinon la marge de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Reliure</translation>
    </message>
    <message>
        <source>Binding:</source>
        <translation>Reliure :</translation>
    </message>
    <message>
        <source>The edge kept free for the binding</source>
        <translation>Le bord laissé libre pour la reliure</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Traits de coupe</translation>
    </message>
    <message>
        <source>Marks at the corners, outside the bleed, where the shop cuts (PDF only)</source>
        <translation>Des repères aux coins, hors du fond perdu, là où l&apos;imprimeur coupe (PDF uniquement)</translation>
    </message>
    <message>
        <source>Photo to the edge</source>
        <translation>Photo jusqu&apos;au bord</translation>
    </message>
    <message>
        <source>Photo to the paper&apos;s edge</source>
        <translation>Photo jusqu&apos;au bord du papier</translation>
    </message>
    <message>
        <source>The wall&apos;s photo runs to the top and the sides, below a top binding</source>
        <translation>La photo du calendrier mural va jusqu&apos;en haut et sur les côtés, sous une reliure en haut</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Pages :</translation>
    </message>
    <message>
        <source>One-sided sheets, as wire-O binds them, or pages for saddle stitching</source>
        <translation>Des feuilles recto, pour une reliure wire-o, ou des pages pour une piqûre à cheval</translation>
    </message>
    <message>
        <source>Add holidays</source>
        <translation>Ajouter des jours fériés</translation>
    </message>
    <message>
        <source>Add events</source>
        <translation>Ajouter des événements</translation>
    </message>
    <message>
        <source>Remove holidays</source>
        <translation>Retirer des jours fériés</translation>
    </message>
    <message>
        <source>Remove events</source>
        <translation>Retirer des événements</translation>
    </message>
</context>
<context>
    <name>velmora::SheetPreview</name>
    <message>
        <source>Sheet</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Drop a photo here to make it this month&apos;s. Drag the photo to move its crop; the wheel, or + and −, enlarge it</source>
        <translation>Déposez une photo ici pour l&apos;attribuer à ce mois. Faites glisser la photo pour déplacer le recadrage ; la molette, ou + et −, l&apos;agrandissent</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Feuilles</translation>
    </message>
    <message>
        <source>Every sheet of the calendar; choose one to see it large. Drop a photo on a month, or drag one month onto another to swap their photos</source>
        <translation>Toutes les feuilles du calendrier ; choisissez-en une pour la voir en grand. Déposez une photo sur un mois, ou faites glisser un mois sur un autre pour échanger leurs photos</translation>
    </message>
</context>
<context>
    <name>velmora::SheetRender</name>
    <message>
        <source>Cover</source>
        <translation>Couverture</translation>
    </message>
</context>
<context>
    <name>velmora::StudioSettings</name>
    <message>
        <source>not a colour</source>
        <translation>ce n&apos;est pas une couleur</translation>
    </message>
    <message>
        <source>the panel has no setting for it</source>
        <translation>aucun réglage ne le permet</translation>
    </message>
    <message>
        <source>not a region&apos;s code</source>
        <translation>ce n&apos;est pas un code de région</translation>
    </message>
    <message>
        <source>not one of the panel&apos;s choices</source>
        <translation>ne fait pas partie des choix proposés</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting</source>
        <translation>« %1 » n&apos;est pas un réglage</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 n&apos;a pas de valeur</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>velmora::StudioWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Nouveau…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Copy as command line</source>
        <translation>&amp;Copier en ligne de commande</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom to &amp;fit</source>
        <translation>&amp;Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Show the exported file&apos;s folder in the file manager</source>
        <translation>Afficher le dossier du fichier exporté dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Velmora Studio</source>
        <translation>Velmora Studio</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Dessin en cours…</translation>
    </message>
    <message>
        <source>A remembered setting was not taken: %1</source>
        <translation>Un réglage mémorisé n&apos;a pas été repris : %1</translation>
    </message>
    <message>
        <source>%1 names files outside its own folder. Read them into the calendar?
%2</source>
        <translation>%1 fait référence à des fichiers hors de son propre dossier. Les intégrer au calendrier ?
%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>The velmora-print command is on the clipboard</source>
        <translation>La commande velmora-print est dans le presse-papiers</translation>
    </message>
</context>
</TS>
