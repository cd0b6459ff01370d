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
</context>
<context>
    <name>velmora::DocumentAsks</name>
    <message>
        <source>Velmora calendars (*.velmora)</source>
        <translation>Calendriers Velmora (*.velmora)</translation>
    </message>
    <message>
        <source>No holidays</source>
        <translation>Aucun jour férié</translation>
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
        <translation>Enregistrer les modifications de « %1 » ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk since you opened or saved it here, perhaps in another window.</source>
        <translation>« %1 » a été modifié sur le disque depuis que vous l&apos;avez ouvert ou enregistré ici, peut-être dans une autre fenêtre.</translation>
    </message>
    <message>
        <source>Overwrite it with this calendar, open it as it is now (losing the changes here), or save this calendar under another name?</source>
        <translation>L&apos;écraser avec ce calendrier, l&apos;ouvrir tel qu&apos;il est maintenant (en perdant les modifications faites ici) ou enregistrer ce calendrier sous un autre nom ?</translation>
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
        <source>New calendar</source>
        <translation>Nouveau calendrier</translation>
    </message>
    <message>
        <source>Wall calendar: one month on each sheet, with a photo</source>
        <translation>Calendrier mural : un mois par feuille, avec une photo</translation>
    </message>
    <message>
        <source>Planner: the whole year on one sheet</source>
        <translation>Planning : toute l&apos;année sur une feuille</translation>
    </message>
    <message>
        <source>Classic: small month boxes, the year on one sheet</source>
        <translation>Classique : petits cadres de mois, l&apos;année sur une feuille</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Style :</translation>
    </message>
    <message>
        <source>S&amp;tart month:</source>
        <translation>&amp;Premier mois :</translation>
    </message>
    <message>
        <source>Public &amp;holidays of:</source>
        <translation>&amp;Jours fériés de :</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
</context>
<context>
    <name>velmora::MessageBar</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>…and %1 more: point here to read them all.</source>
        <translation>…et %1 autres : placez le pointeur ici pour les lire tous.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Dismiss this message</source>
        <translation>Fermer ce message</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>velmora::MonthPhotos</name>
    <message>
        <source>Choose the photo for %1</source>
        <translation>Choisir la photo de %1</translation>
    </message>
    <message>
        <source>%1&apos;s photo comes from the photo folder: take it out of the folder, or choose another photo for the month</source>
        <translation>La photo de %1 vient du dossier de photos : retirez-la du dossier ou choisissez une autre photo pour ce mois</translation>
    </message>
    <message>
        <source>Every month has a photo already</source>
        <translation>Chaque mois a déjà une photo</translation>
    </message>
    <message>
        <source>1 month was given a photo from the tray</source>
        <translation>1 mois a reçu une photo de la réserve</translation>
    </message>
    <message>
        <source>%1 months were given photos from the tray</source>
        <translation>%1 mois ont reçu des photos de la réserve</translation>
    </message>
</context>
<context>
    <name>velmora::PhotoAsks</name>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Photo preview</source>
        <translation>Aperçu de la photo</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Photos (%1)</translation>
    </message>
    <message>
        <source>Add photos to the tray</source>
        <translation>Ajouter des photos à la réserve</translation>
    </message>
    <message>
        <source>Add the whole &amp;folder</source>
        <translation>Ajouter tout le &amp;dossier</translation>
    </message>
</context>
<context>
    <name>velmora::PhotoTray</name>
    <message>
        <source>Add photos…</source>
        <translation>Ajouter des photos…</translation>
    </message>
    <message>
        <source>Put photos in the tray: several files at once, or a whole folder</source>
        <translation>Mettre des photos dans la réserve : plusieurs fichiers à la fois ou un dossier entier</translation>
    </message>
    <message>
        <source>Fill empty months</source>
        <translation>Remplir les mois vides</translation>
    </message>
    <message>
        <source>Give the months without a photo the tray&apos;s photos, in the tray&apos;s order</source>
        <translation>Donner aux mois sans photo celles de la réserve, dans l&apos;ordre de la réserve</translation>
    </message>
    <message>
        <source>Photo tray</source>
        <translation>Réserve de photos</translation>
    </message>
    <message>
        <source>Photos waiting for a month: drag one onto a sheet, or drop photos here to add them</source>
        <translation>Photos en attente d&apos;un mois : faites-en glisser une sur une feuille ou déposez des photos ici pour les ajouter</translation>
    </message>
    <message>
        <source>No photos</source>
        <translation>Aucune photo</translation>
    </message>
    <message>
        <source>1 photo</source>
        <translation>1 photo</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>%1 photos</translation>
    </message>
</context>
<context>
    <name>velmora::Preflight</name>
    <message>
        <source>the photo &quot;%1&quot; (%2 x %3) prints at %4 ppi, under the %5 a shop accepts</source>
        <translation>la photo « %1 » (%2 × %3) s&apos;imprime à %4 ppp, en dessous des %5 qu&apos;accepte un imprimeur</translation>
    </message>
    <message>
        <source>the photo &quot;%1&quot; (%2 x %3) prints at %4 ppi, under the %5 shops ask for (300 is best)</source>
        <translation>la photo « %1 » (%2 × %3) s&apos;imprime à %4 ppp, en dessous des %5 que demandent les imprimeurs (l&apos;idéal est 300)</translation>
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
        <translation> (d&apos;abord « %1 »)</translation>
    </message>
    <message>
        <source>%1 in the binding band%2</source>
        <translation>%1 dans la marge de reliure%2</translation>
    </message>
    <message>
        <source>%1 nearer than %2 mm to the paper&apos;s edge%3</source>
        <translation>%1 à moins de %2 mm du bord du papier%3</translation>
    </message>
    <message>
        <source>the photo reaches the paper&apos;s edge, and the file has no bleed: a white line may show after trimming; give --bleed 3</source>
        <translation>la photo va jusqu&apos;au bord du papier, mais le fichier n&apos;a pas de fond perdu : un liseré blanc peut apparaître après la coupe ; indiquez un fond perdu de 3 mm (--bleed 3)</translation>
    </message>
    <message>
        <source>a tint reaches the paper&apos;s edge, and the file has no bleed: a white line may show after trimming; give --bleed 3</source>
        <translation>un aplat de couleur va jusqu&apos;au bord du papier, mais le fichier n&apos;a pas de fond perdu : un liseré blanc peut apparaître après la coupe ; indiquez un fond perdu de 3 mm (--bleed 3)</translation>
    </message>
    <message>
        <source>every sheet</source>
        <translation>toutes les feuilles</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; (bold) cannot be embedded: its licence forbids it</source>
        <translation>la police « %1 » (gras) ne peut pas être incorporée : sa licence l&apos;interdit</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; cannot be embedded: its licence forbids it</source>
        <translation>la police « %1 » ne peut pas être incorporée : sa licence l&apos;interdit</translation>
    </message>
    <message>
        <source>Cut: %1 %2 (%3)</source>
        <translation>Tronqué : %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Hidden: %1 %2 (%3)</source>
        <translation>Masqué : %1 %2 (%3)</translation>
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
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>Sending to the printer %1…</source>
        <translation>Envoi à l&apos;imprimante %1…</translation>
    </message>
    <message>
        <source>Wait until it is done, then try again.</source>
        <translation>Attendez que ce soit terminé, puis réessayez.</translation>
    </message>
    <message>
        <source>Could not export to %1: %2. Fix this, or export to another file.</source>
        <translation>Impossible d&apos;exporter vers %1 : %2. Corrigez le problème ou exportez vers un autre fichier.</translation>
    </message>
    <message>
        <source>Could not print on %1: %2. Fix this, check that the printer is on, then print again.</source>
        <translation>Impossible d&apos;imprimer sur %1 : %2. Corrigez le problème, vérifiez que l&apos;imprimante est allumée, puis relancez l&apos;impression.</translation>
    </message>
    <message>
        <source>Sent to the printer %1 at %2</source>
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
        <translation>Le format de papier demandé à l&apos;imprimante ; si elle ne l&apos;a pas, les feuilles sont adaptées à son propre format</translation>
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
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Imprimante :</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier :</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Copies :</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Aucune imprimante</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Feuilles</translation>
    </message>
    <message>
        <source>The sheets to print, counted from the first, such as 1-3, 6; empty for all</source>
        <translation>Les feuilles à imprimer, comptées depuis la première, par exemple 1-3, 6 ; vide pour toutes</translation>
    </message>
    <message>
        <source>&amp;Sheets:</source>
        <translation>&amp;Feuilles :</translation>
    </message>
    <message>
        <source>No printer was found; File &gt; Export… saves a PDF instead.</source>
        <translation>Aucune imprimante trouvée ; Fichier &gt; Exporter… enregistre un PDF à la place.</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPanel</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Print shop check</source>
        <translation>Contrôle pour l&apos;imprimeur</translation>
    </message>
    <message>
        <source>What the sheets do not show</source>
        <translation>Ce que les feuilles ne montrent pas</translation>
    </message>
    <message>
        <source>Events and holidays a day shows only by its &quot;+N&quot;, and names cut short with &quot;…&quot;. Choose one to see its sheet.</source>
        <translation>Les événements et jours fériés qu&apos;un jour n&apos;indique que par « +N », et les noms tronqués par « … ». Choisissez-en un pour voir sa feuille.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tous</translation>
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
        <source>the year</source>
        <translation>l&apos;année</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Also: </source>
        <translation>En plus : </translation>
    </message>
    <message>
        <source>As given: </source>
        <translation>Tel qu&apos;indiqué : </translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>Non vérifié : %1</translation>
    </message>
    <message>
        <source>Nothing a print shop would question.</source>
        <translation>Rien qu&apos;un imprimeur pourrait contester.</translation>
    </message>
    <message>
        <source>The whole country</source>
        <translation>Tout le pays</translation>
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
        <source>Whole photo (inside the box)</source>
        <translation>Photo entière</translation>
    </message>
    <message>
        <source>Short (Mon)</source>
        <translation>Court (lun.)</translation>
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
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Année :</translation>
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
        <translation>&amp;Style :</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>&amp;Months:</source>
        <translation>&amp;Mois :</translation>
    </message>
    <message>
        <source>Start month</source>
        <translation>Premier mois</translation>
    </message>
    <message>
        <source>S&amp;tart month:</source>
        <translation>P&amp;remier mois :</translation>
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
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>Numéros de semaine</translation>
    </message>
    <message>
        <source>Holidays of</source>
        <translation>Jours fériés de</translation>
    </message>
    <message>
        <source>The country whose public holidays are printed in the holiday colour</source>
        <translation>Le pays dont les jours fériés sont imprimés dans la couleur des jours fériés</translation>
    </message>
    <message>
        <source>Holiday colour</source>
        <translation>Couleur des jours fériés</translation>
    </message>
    <message>
        <source>Holiday colour:</source>
        <translation>Couleur des jours fériés :</translation>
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
        <translation>Couleur des événements :</translation>
    </message>
    <message>
        <source>The colour of your events</source>
        <translation>La couleur de vos événements</translation>
    </message>
    <message>
        <source>Month photos</source>
        <translation>Photos des mois</translation>
    </message>
    <message>
        <source>Month photos:</source>
        <translation>Photos des mois :</translation>
    </message>
    <message>
        <source>A photo for a first sheet, above the calendar&apos;s title; empty for no cover</source>
        <translation>Une photo pour une première feuille, au-dessus du titre du calendrier ; vide pour ne pas avoir de couverture</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>T&amp;itre :</translation>
    </message>
    <message>
        <source>The cover&apos;s title; empty for the calendar&apos;s years</source>
        <translation>Le titre de la couverture ; vide pour afficher les années du calendrier</translation>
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
        <source>Binding</source>
        <translation>Reliure</translation>
    </message>
    <message>
        <source>Binding:</source>
        <translation>Reliure :</translation>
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
        <source>Usual colour</source>
        <translation>Couleur par défaut</translation>
    </message>
    <message>
        <source>Usual font</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Usual here (%1)</source>
        <translation>Format local (%1)</translation>
    </message>
    <message>
        <source>Usual for the style</source>
        <translation>Selon le style</translation>
    </message>
    <message>
        <source>Sideways (landscape)</source>
        <translation>En largeur (paysage)</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <translation>Choisir une police</translation>
    </message>
    <message>
        <source>Add holiday files</source>
        <translation>Ajouter des fichiers de fêtes et congés</translation>
    </message>
    <message>
        <source>Add event files</source>
        <translation>Ajouter des fichiers d&apos;événements</translation>
    </message>
    <message>
        <source>Add birthday files</source>
        <translation>Ajouter des fichiers d&apos;anniversaires</translation>
    </message>
    <message>
        <source>Add more holidays</source>
        <translation>Ajouter d&apos;autres fêtes et congés</translation>
    </message>
    <message>
        <source>Add your events</source>
        <translation>Ajouter vos événements</translation>
    </message>
    <message>
        <source>Add birthdays</source>
        <translation>Ajouter des anniversaires</translation>
    </message>
    <message>
        <source>Remove more holidays</source>
        <translation>Retirer des fêtes et congés</translation>
    </message>
    <message>
        <source>Remove your events</source>
        <translation>Retirer vos événements</translation>
    </message>
    <message>
        <source>Remove birthdays</source>
        <translation>Retirer des anniversaires</translation>
    </message>
    <message>
        <source>Choose photo folder</source>
        <translation>Choisir le dossier de photos</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Choisir un dossier de photos</translation>
    </message>
    <message>
        <source>Choose the cover photo</source>
        <translation>Choisir la photo de couverture</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</source>
        <translation>Photos (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>For a print shop</source>
        <translation>Pour un imprimeur</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Width kept free for binding</source>
        <translation>Largeur libre pour la reliure</translation>
    </message>
    <message>
        <source>Remove the file from %1, or fix it and add it again.</source>
        <translation>Retirez le fichier de « %1 », ou corrigez-le et ajoutez-le à nouveau.</translation>
    </message>
    <message>
        <source>Choose another photo.</source>
        <translation>Choisissez une autre photo.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source> pixels per inch (ppi)</source>
        <translation> pixels par pouce (ppp)</translation>
    </message>
    <message>
        <source>Would be refused: %1</source>
        <translation>Serait refusé : %1</translation>
    </message>
    <message>
        <source>May be questioned: %1</source>
        <translation>Pourrait être contesté : %1</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Fichiers de calendrier (*.ics)</translation>
    </message>
    <message>
        <source>Classic: small month boxes, as the Velmora window prints them. Wall: a month on each sheet, with a photo. Planner: the whole year on one sheet</source>
        <translation>Classique : petits cadres de mois, comme les imprime la fenêtre Velmora. Mural : un mois par feuille, avec une photo. Planning : toute l&apos;année sur une feuille</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Disposition :</translation>
    </message>
    <message>
        <source>For the classic style: the whole year on one sheet, or one month on each sheet</source>
        <translation>Pour le style classique : toute l&apos;année sur une feuille, ou un mois par feuille</translation>
    </message>
    <message>
        <source>Which months to print, such as 3, or 1,3-5 for the first, third, fourth and fifth; empty for all</source>
        <translation>Les mois à imprimer, par exemple 3, ou 1,3-5 pour le premier, le troisième, le quatrième et le cinquième ; vide pour tous</translation>
    </message>
    <message>
        <source>The month the calendar begins with, in the year above; a school year begins in September</source>
        <translation>Le mois par lequel commence le calendrier, dans l&apos;année ci-dessus ; une année scolaire commence en septembre</translation>
    </message>
    <message>
        <source>Number of months</source>
        <translation>Nombre de mois</translation>
    </message>
    <message>
        <source>Num&amp;ber of months:</source>
        <translation>Nom&amp;bre de mois :</translation>
    </message>
    <message>
        <source>The size of the paper to print on</source>
        <translation>Le format du papier sur lequel imprimer</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>Upright, or the paper turned sideways (landscape); the planner is sideways already</source>
        <translation>En hauteur, ou le papier tourné en largeur (paysage) ; le planning est déjà en largeur</translation>
    </message>
    <message>
        <source>Fo&amp;nt:</source>
        <translation>P&amp;olice :</translation>
    </message>
    <message>
        <source>The typeface of the calendar&apos;s words and numbers; the classic style takes its size too</source>
        <translation>La police des mots et des chiffres du calendrier ; le style classique reprend aussi sa taille</translation>
    </message>
    <message>
        <source>Colo&amp;ur:</source>
        <translation>Co&amp;uleur :</translation>
    </message>
    <message>
        <source>The colour of the classic calendar</source>
        <translation>La couleur du calendrier classique</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>The language of the month and day names; it also gives the week&apos;s first day and the weekend</source>
        <translation>La langue des noms de mois et de jours ; elle donne aussi le premier jour de la semaine et le week-end</translation>
    </message>
    <message>
        <source>Your computer&apos;s</source>
        <translation>Celle de votre ordinateur</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>La semaine commence le</translation>
    </message>
    <message>
        <source>&amp;Week starts on:</source>
        <translation>La semaine &amp;commence le :</translation>
    </message>
    <message>
        <source>The day in the first column of each week</source>
        <translation>Le jour de la première colonne de chaque semaine</translation>
    </message>
    <message>
        <source>Usual for the language</source>
        <translation>Selon la langue</translation>
    </message>
    <message>
        <source>Number the wee&amp;ks</source>
        <translation>Num&amp;éroter les semaines</translation>
    </message>
    <message>
        <source>Each week&apos;s number, as used at work in Europe: week 1 has the year&apos;s first Thursday, and weeks begin on Monday (ISO 8601 week numbers)</source>
        <translation>Le numéro de chaque semaine, tel qu&apos;on l&apos;utilise au travail en Europe : la semaine 1 contient le premier jeudi de l&apos;année, et les semaines commencent le lundi (numéros de semaine ISO 8601)</translation>
    </message>
    <message>
        <source>Your events</source>
        <translation>Vos événements</translation>
    </message>
    <message>
        <source>Your events:</source>
        <translation>Vos événements :</translation>
    </message>
    <message>
        <source>Appointments and other days of your own, from calendar files (.ics, iCalendar) saved from a calendar program; drop files here from the file manager</source>
        <translation>Rendez-vous et autres dates personnelles, tirés de fichiers de calendrier (.ics, iCalendar) enregistrés depuis une application d&apos;agenda ; déposez ici des fichiers depuis le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Anniversaires</translation>
    </message>
    <message>
        <source>Birthdays:</source>
        <translation>Anniversaires :</translation>
    </message>
    <message>
        <source>Birthdays from calendar files (.ics, iCalendar): each printed every year with the age reached, such as &quot;Anna (40)&quot;</source>
        <translation>Anniversaires tirés de fichiers de calendrier (.ics, iCalendar) : chacun est imprimé tous les ans avec l&apos;âge atteint, par exemple « Anna (40) »</translation>
    </message>
    <message>
        <source>More holidays</source>
        <translation>Autres fêtes et congés</translation>
    </message>
    <message>
        <source>More holidays:</source>
        <translation>Autres fêtes et congés :</translation>
    </message>
    <message>
        <source>Holidays from calendar files (.ics, iCalendar), such as school holidays; drop files here from the file manager</source>
        <translation>Fêtes et congés tirés de fichiers de calendrier (.ics, iCalendar), comme les vacances scolaires ; déposez ici des fichiers depuis le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Public &amp;holidays of:</source>
        <translation>&amp;Jours fériés de :</translation>
    </message>
    <message>
        <source>Special days</source>
        <translation>Jours particuliers</translation>
    </message>
    <message>
        <source>&amp;Also special days</source>
        <translation>Avec l&amp;es jours particuliers</translation>
    </message>
    <message>
        <source>Days that are not days off, such as Christmas Eve and Mother&apos;s Day, written in grey (observances)</source>
        <translation>Jours qui ne sont pas chômés, comme la veille de Noël et la fête des Mères, écrits en gris</translation>
    </message>
    <message>
        <source>Photo folder</source>
        <translation>Dossier de photos</translation>
    </message>
    <message>
        <source>Photo folder:</source>
        <translation>Dossier de photos :</translation>
    </message>
    <message>
        <source>A folder of photos, one for each month in the order of their names; drop a folder here</source>
        <translation>Un dossier de photos, une par mois dans l&apos;ordre de leurs noms ; déposez un dossier ici</translation>
    </message>
    <message>
        <source>Photos chosen for single months, used instead of the folder&apos;s; drop a photo on a month&apos;s sheet to choose it</source>
        <translation>Photos choisies pour certains mois, à la place de celles du dossier ; déposez une photo sur la feuille d&apos;un mois pour la choisir</translation>
    </message>
    <message>
        <source>Photo size</source>
        <translation>Taille de la photo</translation>
    </message>
    <message>
        <source>Photo si&amp;ze:</source>
        <translation>&amp;Taille de la photo :</translation>
    </message>
    <message>
        <source>For the wall style: fill the photo&apos;s box and cut off what overflows (drag a photo on the sheet to choose what shows), or show the whole photo inside the box</source>
        <translation>Pour le calendrier mural : remplir le cadre de la photo et couper ce qui dépasse (faites glisser une photo sur la feuille pour choisir ce qui apparaît), ou montrer la photo entière dans le cadre</translation>
    </message>
    <message>
        <source>Cove&amp;r photo:</source>
        <translation>P&amp;hoto de couverture :</translation>
    </message>
    <message>
        <source>Day names</source>
        <translation>Noms des jours</translation>
    </message>
    <message>
        <source>&amp;Day names:</source>
        <translation>&amp;Noms des jours :</translation>
    </message>
    <message>
        <source>How the days of the week are written above their columns</source>
        <translation>Comment les jours de la semaine sont écrits au-dessus de leurs colonnes</translation>
    </message>
    <message>
        <source>Dates in another calendar</source>
        <translation>Autre calendrier</translation>
    </message>
    <message>
        <source>Dates in another &amp;calendar:</source>
        <translation>Autre ca&amp;lendrier :</translation>
    </message>
    <message>
        <source>Each day&apos;s date in another calendar too, such as the Hebrew or the Chinese one, small beside its number, on sheets that show one month</source>
        <translation>La date de chaque jour aussi dans un autre calendrier, comme l&apos;hébraïque ou le chinois, en petit à côté de son numéro, sur les feuilles d&apos;un mois</translation>
    </message>
    <message>
        <source>Extra edge for trimming</source>
        <translation>Surplus à rogner</translation>
    </message>
    <message>
        <source>E&amp;xtra edge for trimming:</source>
        <translation>Surplus à ro&amp;gner :</translation>
    </message>
    <message>
        <source>Paper added on every side, which the print shop cuts away so that colours reach the edge (bleed): shops ask for 2 mm, 3 mm or 1/8 inch (3.175 mm)</source>
        <translation>Papier ajouté sur chaque bord, que l&apos;imprimeur coupe pour que les couleurs aillent jusqu&apos;au bord (fond perdu) : les imprimeurs demandent 2 mm, 3 mm ou 1/8 de pouce (3,175 mm)</translation>
    </message>
    <message>
        <source>Margin from the edge</source>
        <translation>Marge depuis le bord</translation>
    </message>
    <message>
        <source>Margin from the edge:</source>
        <translation>Marge depuis le bord :</translation>
    </message>
    <message>
        <source>No text or line comes nearer the cut edge than this (safe margin); automatically 4 mm with an extra edge for trimming, else the printer&apos;s margin</source>
        <translation>Aucun texte ni trait ne vient plus près du bord de coupe (marge de sécurité) ; automatiquement 4 mm avec un surplus à rogner, sinon la marge de l&apos;imprimante</translation>
    </message>
    <message>
        <source>The edge kept free for the spiral or rings that hold the sheets together</source>
        <translation>Le bord laissé libre pour la spirale ou les anneaux qui relient les feuilles</translation>
    </message>
    <message>
        <source>Cutting marks</source>
        <translation>Marques de coupe</translation>
    </message>
    <message>
        <source>Short lines at the corners, outside the extra edge, that show the shop where to cut (crop marks; PDF only)</source>
        <translation>De courts traits aux coins, hors du surplus à rogner, qui montrent à l&apos;imprimeur où couper (traits de coupe ; PDF uniquement)</translation>
    </message>
    <message>
        <source>For the wall style: the photo runs to the top and the sides of the paper, stopping below a binding at the top</source>
        <translation>Pour le calendrier mural : la photo va jusqu&apos;en haut et sur les côtés du papier, en s&apos;arrêtant sous une reliure en haut</translation>
    </message>
    <message>
        <source>Print as</source>
        <translation>Imprimer en</translation>
    </message>
    <message>
        <source>Print as:</source>
        <translation>Imprimer en :</translation>
    </message>
    <message>
        <source>Single sheets printed on one side, for a wire spiral (wire-O), or a booklet folded and stapled in the middle, with blank pages added to make a multiple of four (saddle stitching)</source>
        <translation>Des feuilles séparées imprimées d&apos;un seul côté, pour une spirale métallique (reliure wire-o), ou un livret plié et agrafé au milieu, complété de pages blanches pour arriver à un multiple de quatre (piqûre à cheval)</translation>
    </message>
    <message>
        <source>The whole year on one sheet</source>
        <translation>L&apos;année sur une feuille</translation>
    </message>
    <message>
        <source>One month on each sheet</source>
        <translation>Un mois par feuille</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>One letter (M)</source>
        <translation>Une lettre (L)</translation>
    </message>
    <message>
        <source>Whole word (Monday)</source>
        <translation>Mot entier (lundi)</translation>
    </message>
    <message>
        <source>Fill the box (edges cut off)</source>
        <translation>Remplir (bords coupés)</translation>
    </message>
    <message>
        <source>Single sheets, for a spiral</source>
        <translation>Feuilles séparées (spirale)</translation>
    </message>
    <message>
        <source>Folded, stapled booklet</source>
        <translation>Livret plié et agrafé</translation>
    </message>
    <message>
        <source>%1 (.ics)</source>
        <translation>%1 (.ics)</translation>
    </message>
    <message>
        <source>How wide the strip kept free for the binding is: 11 mm for a wire spiral with a hanger (wire-O), up to 20 mm</source>
        <translation>Largeur de la bande laissée libre pour la reliure : 11 mm pour une spirale métallique avec crochet (reliure wire-o), jusqu&apos;à 20 mm</translation>
    </message>
</context>
<context>
    <name>velmora::SheetMenu</name>
    <message>
        <source>Sheet menu</source>
        <translation>Menu de la feuille</translation>
    </message>
    <message>
        <source>Choose photo…</source>
        <translation>Choisir une photo…</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Retirer la photo</translation>
    </message>
    <message>
        <source>Reset framing</source>
        <translation>Réinitialiser le cadrage</translation>
    </message>
</context>
<context>
    <name>velmora::SheetPreview</name>
    <message>
        <source>Sheet</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Feuilles</translation>
    </message>
    <message>
        <source>Drop a photo here to make it this month&apos;s. Drag the photo to choose what part of it shows; the wheel, or + and −, enlarge it. Right-click for the sheet&apos;s menu</source>
        <translation>Déposez une photo ici pour l&apos;attribuer à ce mois. Faites glisser la photo pour choisir la partie visible ; la molette, ou + et −, l&apos;agrandissent. Clic droit pour le menu de la feuille</translation>
    </message>
    <message>
        <source>Every sheet of the calendar; choose one to see it large. Drop a photo on a month, or drag one month onto another to swap their photos. Right-click for a sheet&apos;s menu</source>
        <translation>Toutes les feuilles du calendrier ; choisissez-en une pour la voir en grand. Déposez une photo sur un mois, ou faites glisser un mois sur un autre pour échanger leurs photos. Clic droit pour le menu d&apos;une feuille</translation>
    </message>
    <message>
        <source>Add a photo</source>
        <translation>Ajouter une photo</translation>
    </message>
</context>
<context>
    <name>velmora::SheetRender</name>
    <message>
        <source>Cover</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>%1. Choose another photo for this month, or fix the file and open the calendar again.</source>
        <translation>%1. Choisissez une autre photo pour ce mois, ou corrigez le fichier et rouvrez le calendrier.</translation>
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
        <translation>le panneau n&apos;a pas de réglage pour cela</translation>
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
        <translation>« %1 » n&apos;est pas un réglage</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 n&apos;a pas de valeur</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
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
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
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
        <source>%1 names files outside its own folder. Read them into the calendar?
%2</source>
        <translation>%1 fait référence à des fichiers hors de son propre dossier. Les intégrer au calendrier ?
%2</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Copy as &amp;terminal command</source>
        <translation>Copier comme commande de &amp;terminal</translation>
    </message>
    <message>
        <source>&amp;Next sheet</source>
        <translation>Feuille &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Previous sheet</source>
        <translation>Feuille &amp;précédente</translation>
    </message>
    <message>
        <source>Ph&amp;otos</source>
        <translation>Ph&amp;otos</translation>
    </message>
    <message>
        <source>&amp;Choose photo…</source>
        <translation>&amp;Choisir une photo…</translation>
    </message>
    <message>
        <source>&amp;Add photos to the tray…</source>
        <translation>&amp;Ajouter des photos à la réserve…</translation>
    </message>
    <message>
        <source>&amp;Fill empty months</source>
        <translation>&amp;Remplir les mois vides</translation>
    </message>
    <message>
        <source>Some settings remembered from last time could not be used and were left out: %1. Check the panel before printing.</source>
        <translation>Certains réglages de la dernière fois n&apos;ont pas pu être repris et ont été laissés de côté : %1. Vérifiez les réglages avant d&apos;imprimer.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Copied: the velmora-print command that prints this calendar, to paste in a terminal.</source>
        <translation>Copié : la commande velmora-print qui imprime ce calendrier, à coller dans un terminal.</translation>
    </message>
</context>
</TS>
