<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>velmora::CalendarNames</name>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>Islámico</translation>
    </message>
    <message>
        <source>Islamic (civil)</source>
        <translation>Islámico (civil)</translation>
    </message>
    <message>
        <source>Islamic (Umm al-Qura)</source>
        <translation>Islámico (Umm al-Qura)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Korean (Dangi)</source>
        <translation>Coreano (Dangi)</translation>
    </message>
    <message>
        <source>Indian national</source>
        <translation>Nacional indio</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Copto</translation>
    </message>
    <message>
        <source>Ethiopic</source>
        <translation>Etíope</translation>
    </message>
    <message>
        <source>Julian</source>
        <translation>Juliano</translation>
    </message>
</context>
<context>
    <name>velmora::DocumentAsks</name>
    <message>
        <source>Velmora calendars (*.velmora)</source>
        <translation>Calendarios de Velmora (*.velmora)</translation>
    </message>
    <message>
        <source>No holidays</source>
        <translation>Sin festivos</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>Velmora Studio</source>
        <translation>Velmora Studio</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>¿Guardar los cambios en «%1»?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk since you opened or saved it here, perhaps in another window.</source>
        <translation>«%1» ha cambiado en el disco desde que lo abrió o guardó aquí, quizá en otra ventana.</translation>
    </message>
    <message>
        <source>Overwrite it with this calendar, open it as it is now (losing the changes here), or save this calendar under another name?</source>
        <translation>¿Sobrescribirlo con este calendario, abrirlo tal como está ahora (se perderán los cambios hechos aquí) o guardar este calendario con otro nombre?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Volver a cargar</translation>
    </message>
    <message>
        <source>New calendar</source>
        <translation>Calendario nuevo</translation>
    </message>
    <message>
        <source>Wall calendar: one month on each sheet, with a photo</source>
        <translation>Calendario de pared: un mes por hoja, con una foto</translation>
    </message>
    <message>
        <source>Planner: the whole year on one sheet</source>
        <translation>Planificador: todo el año en una hoja</translation>
    </message>
    <message>
        <source>Classic: small month boxes, the year on one sheet</source>
        <translation>Clásico: recuadros de mes pequeños, el año en una hoja</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>S&amp;tart month:</source>
        <translation>&amp;Primer mes:</translation>
    </message>
    <message>
        <source>Public &amp;holidays of:</source>
        <translation>&amp;Festivos de:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
</context>
<context>
    <name>velmora::MessageBar</name>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>…and %1 more: point here to read them all.</source>
        <translation>…y %1 más: pase el puntero por aquí para leerlos todos.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Dismiss this message</source>
        <translation>Cerrar este mensaje</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>velmora::MonthPhotos</name>
    <message>
        <source>Choose the photo for %1</source>
        <translation>Elegir la foto de %1</translation>
    </message>
    <message>
        <source>%1&apos;s photo comes from the photo folder: take it out of the folder, or choose another photo for the month</source>
        <translation>La foto de %1 viene de la carpeta de fotos: sáquela de la carpeta o elija otra foto para el mes</translation>
    </message>
    <message>
        <source>Every month has a photo already</source>
        <translation>Todos los meses ya tienen foto</translation>
    </message>
    <message>
        <source>1 month was given a photo from the tray</source>
        <translation>Se asignó una foto de la bandeja a 1 mes</translation>
    </message>
    <message>
        <source>%1 months were given photos from the tray</source>
        <translation>Se asignaron fotos de la bandeja a %1 meses</translation>
    </message>
</context>
<context>
    <name>velmora::PhotoAsks</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Photo preview</source>
        <translation>Vista previa de la foto</translation>
    </message>
    <message>
        <source>Photos (%1)</source>
        <translation>Fotos (%1)</translation>
    </message>
    <message>
        <source>Add photos to the tray</source>
        <translation>Añadir fotos a la bandeja</translation>
    </message>
    <message>
        <source>Add the whole &amp;folder</source>
        <translation>Añadir toda la &amp;carpeta</translation>
    </message>
</context>
<context>
    <name>velmora::PhotoTray</name>
    <message>
        <source>Add photos…</source>
        <translation>Añadir fotos…</translation>
    </message>
    <message>
        <source>Put photos in the tray: several files at once, or a whole folder</source>
        <translation>Poner fotos en la bandeja: varios archivos a la vez o una carpeta entera</translation>
    </message>
    <message>
        <source>Fill empty months</source>
        <translation>Rellenar los meses vacíos</translation>
    </message>
    <message>
        <source>Give the months without a photo the tray&apos;s photos, in the tray&apos;s order</source>
        <translation>Asignar las fotos de la bandeja a los meses sin foto, en el orden de la bandeja</translation>
    </message>
    <message>
        <source>Photo tray</source>
        <translation>Bandeja de fotos</translation>
    </message>
    <message>
        <source>Photos waiting for a month: drag one onto a sheet, or drop photos here to add them</source>
        <translation>Fotos a la espera de un mes: arrastre una foto a una hoja o suelte fotos aquí para añadirlas</translation>
    </message>
    <message>
        <source>No photos</source>
        <translation>Sin fotos</translation>
    </message>
    <message>
        <source>1 photo</source>
        <translation>1 foto</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>%1 fotos</translation>
    </message>
</context>
<context>
    <name>velmora::Preflight</name>
    <message>
        <source>the photo &quot;%1&quot; (%2 x %3) prints at %4 ppi, under the %5 a shop accepts</source>
        <translation>la foto «%1» (%2 x %3) se imprime a %4 ppp, por debajo de los %5 que acepta una imprenta</translation>
    </message>
    <message>
        <source>the photo &quot;%1&quot; (%2 x %3) prints at %4 ppi, under the %5 shops ask for (300 is best)</source>
        <translation>la foto «%1» (%2 x %3) se imprime a %4 ppp, por debajo de los %5 que piden las imprentas (lo ideal son 300)</translation>
    </message>
    <message>
        <source>1 text</source>
        <translation>1 texto</translation>
    </message>
    <message>
        <source>%1 texts</source>
        <translation>%1 textos</translation>
    </message>
    <message>
        <source>1 rule</source>
        <translation>1 línea</translation>
    </message>
    <message>
        <source>%1 rules</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source> (&quot;%1&quot; first)</source>
        <translation> (primero «%1»)</translation>
    </message>
    <message>
        <source>%1 in the binding band%2</source>
        <translation>%1 en la franja de encuadernación%2</translation>
    </message>
    <message>
        <source>%1 nearer than %2 mm to the paper&apos;s edge%3</source>
        <translation>%1 a menos de %2 mm del borde del papel%3</translation>
    </message>
    <message>
        <source>the photo reaches the paper&apos;s edge, and the file has no bleed: a white line may show after trimming; give --bleed 3</source>
        <translation>la foto llega al borde del papel y el archivo no tiene sangrado: puede quedar una línea blanca tras el corte; indique un margen de corte (sangrado) de 3 mm</translation>
    </message>
    <message>
        <source>a tint reaches the paper&apos;s edge, and the file has no bleed: a white line may show after trimming; give --bleed 3</source>
        <translation>un fondo de color llega al borde del papel y el archivo no tiene sangrado: puede quedar una línea blanca tras el corte; indique un margen de corte (sangrado) de 3 mm</translation>
    </message>
    <message>
        <source>every sheet</source>
        <translation>todas las hojas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; (bold) cannot be embedded: its licence forbids it</source>
        <translation>la fuente «%1» (negrita) no se puede incrustar: su licencia lo prohíbe</translation>
    </message>
    <message>
        <source>the face &quot;%1&quot; cannot be embedded: its licence forbids it</source>
        <translation>la fuente «%1» no se puede incrustar: su licencia lo prohíbe</translation>
    </message>
    <message>
        <source>Cut: %1 %2 (%3)</source>
        <translation>Acortado: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Hidden: %1 %2 (%3)</source>
        <translation>Oculto: %1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>velmora::PrintAndExport</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;PNG images (*.png);;SVG images (*.svg)</source>
        <translation>PDF (*.pdf);;Imágenes PNG (*.png);;Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>Exporting to %1…</source>
        <translation>Exportando a %1…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>Sending to the printer %1…</source>
        <translation>Enviando a la impresora %1…</translation>
    </message>
    <message>
        <source>Wait until it is done, then try again.</source>
        <translation>Espere a que termine y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Could not export to %1: %2. Fix this, or export to another file.</source>
        <translation>No se pudo exportar a %1: %2. Solucione el problema o exporte a otro archivo.</translation>
    </message>
    <message>
        <source>Could not print on %1: %2. Fix this, check that the printer is on, then print again.</source>
        <translation>No se pudo imprimir en %1: %2. Solucione el problema, compruebe que la impresora está encendida y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>Sent to the printer %1 at %2</source>
        <translation>Enviado a la impresora %1 a las %2</translation>
    </message>
</context>
<context>
    <name>velmora::PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>The printer</source>
        <translation>La impresora</translation>
    </message>
    <message>
        <source>Looking for printers…</source>
        <translation>Buscando impresoras…</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>The paper the printer is asked for; a printer without it gets the sheets scaled to fit its own</source>
        <translation>El papel que se pide a la impresora; si no lo tiene, las hojas se ajustan a su propio papel</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>How many copies</source>
        <translation>Número de copias</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impresoras</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Impresora:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apel:</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Copias:</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Ninguna impresora</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Hojas</translation>
    </message>
    <message>
        <source>The sheets to print, counted from the first, such as 1-3, 6; empty for all</source>
        <translation>Hojas que imprimir, contando desde la primera, por ejemplo: 1-3, 6; déjelo vacío para imprimir todas</translation>
    </message>
    <message>
        <source>&amp;Sheets:</source>
        <translation>&amp;Hojas:</translation>
    </message>
    <message>
        <source>No printer was found; File &gt; Export… saves a PDF instead.</source>
        <translation>No se encontró ninguna impresora; Archivo &gt; Exportar… guarda un PDF en su lugar.</translation>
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
        <translation>Revisión para la imprenta</translation>
    </message>
    <message>
        <source>What the sheets do not show</source>
        <translation>Lo que las hojas no muestran</translation>
    </message>
    <message>
        <source>Events and holidays a day shows only by its &quot;+N&quot;, and names cut short with &quot;…&quot;. Choose one to see its sheet.</source>
        <translation>Eventos y festivos que solo aparecen como «+N» en su día, y nombres acortados con «…». Elija uno para ver su hoja.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todos</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>the locale whose month names the panel lists</comment>
        <translation>es_ES</translation>
    </message>
    <message>
        <source> months</source>
        <translation> meses</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>A state, province or canton, which adds its own holidays</source>
        <translation>Un estado, provincia o cantón, que añade sus propios festivos</translation>
    </message>
    <message>
        <source>Other regions</source>
        <translation>Otras regiones</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Añadir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the chosen file</source>
        <translation>Quitar el archivo elegido</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Remove month photo</source>
        <translation>Quitar la foto del mes</translation>
    </message>
    <message>
        <source>The chosen month takes the folder&apos;s photo again</source>
        <translation>El mes elegido vuelve a usar la foto de la carpeta</translation>
    </message>
    <message>
        <source>Choose cover photo</source>
        <translation>Elegir la foto de portada</translation>
    </message>
    <message>
        <source>Choose the cover&apos;s photo</source>
        <translation>Elegir la foto de la portada</translation>
    </message>
    <message>
        <source>Cover photo</source>
        <translation>Foto de portada</translation>
    </message>
    <message>
        <source>the year</source>
        <translation>el año</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Also: </source>
        <translation>Además: </translation>
    </message>
    <message>
        <source>As given: </source>
        <translation>Tal como se indicó: </translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>Sin revisar: %1</translation>
    </message>
    <message>
        <source>Nothing a print shop would question.</source>
        <translation>Nada que una imprenta pueda objetar.</translation>
    </message>
    <message>
        <source>The whole country</source>
        <translation>Todo el país</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>De pared</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificador</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Whole photo (inside the box)</source>
        <translation>Ajustar (foto completa)</translation>
    </message>
    <message>
        <source>Short (Mon)</source>
        <translation>Abreviado (lun)</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>A la izquierda</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Año:</translation>
    </message>
    <message>
        <source>The year of the calendar, 1583 to 9999</source>
        <translation>El año del calendario, de 1583 a 9999</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>&amp;Months:</source>
        <translation>Me&amp;ses:</translation>
    </message>
    <message>
        <source>Start month</source>
        <translation>Primer mes</translation>
    </message>
    <message>
        <source>S&amp;tart month:</source>
        <translation>Primer &amp;mes:</translation>
    </message>
    <message>
        <source>How many months the calendar has, 1 to 24</source>
        <translation>Cuántos meses tiene el calendario, de 1 a 24</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>Números de semana</translation>
    </message>
    <message>
        <source>Holidays of</source>
        <translation>Festivos de</translation>
    </message>
    <message>
        <source>The country whose public holidays are printed in the holiday colour</source>
        <translation>El país cuyos festivos oficiales se imprimen en el color de los festivos</translation>
    </message>
    <message>
        <source>Holiday colour</source>
        <translation>Color de los festivos</translation>
    </message>
    <message>
        <source>Holiday colour:</source>
        <translation>Color de los festivos:</translation>
    </message>
    <message>
        <source>The colour of holidays</source>
        <translation>El color de los festivos</translation>
    </message>
    <message>
        <source>Event colour</source>
        <translation>Color de los eventos</translation>
    </message>
    <message>
        <source>Event colour:</source>
        <translation>Color de los eventos:</translation>
    </message>
    <message>
        <source>The colour of your events</source>
        <translation>El color de sus eventos</translation>
    </message>
    <message>
        <source>Month photos</source>
        <translation>Fotos de los meses</translation>
    </message>
    <message>
        <source>Month photos:</source>
        <translation>Fotos de los meses:</translation>
    </message>
    <message>
        <source>A photo for a first sheet, above the calendar&apos;s title; empty for no cover</source>
        <translation>Una foto para la primera hoja, encima del título del calendario; déjelo vacío si no quiere portada</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>Títu&amp;lo:</translation>
    </message>
    <message>
        <source>The cover&apos;s title; empty for the calendar&apos;s years</source>
        <translation>El título de la portada; si se deja vacío, se usan los años del calendario</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Moon phases</source>
        <translation>Fases de la luna</translation>
    </message>
    <message>
        <source>New moon, first quarter, full moon and last quarter on their days</source>
        <translation>Luna nueva, cuarto creciente, luna llena y cuarto menguante en sus días</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Encuadernación</translation>
    </message>
    <message>
        <source>Binding:</source>
        <translation>Encuadernación:</translation>
    </message>
    <message>
        <source>Photo to the edge</source>
        <translation>Foto hasta el borde</translation>
    </message>
    <message>
        <source>Photo to the paper&apos;s edge</source>
        <translation>Foto hasta el borde del papel</translation>
    </message>
    <message>
        <source>Usual colour</source>
        <translation>Color habitual</translation>
    </message>
    <message>
        <source>Usual font</source>
        <translation>Fuente habitual</translation>
    </message>
    <message>
        <source>Usual here (%1)</source>
        <translation>El habitual aquí (%1)</translation>
    </message>
    <message>
        <source>Usual for the style</source>
        <translation>Según el estilo</translation>
    </message>
    <message>
        <source>Sideways (landscape)</source>
        <translation>Apaisado (horizontal)</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <translation>Elegir una fuente</translation>
    </message>
    <message>
        <source>Add holiday files</source>
        <translation>Añadir archivos de festivos</translation>
    </message>
    <message>
        <source>Add event files</source>
        <translation>Añadir archivos de eventos</translation>
    </message>
    <message>
        <source>Add birthday files</source>
        <translation>Añadir archivos de cumpleaños</translation>
    </message>
    <message>
        <source>Add more holidays</source>
        <translation>Añadir más festivos</translation>
    </message>
    <message>
        <source>Add your events</source>
        <translation>Añadir sus eventos</translation>
    </message>
    <message>
        <source>Add birthdays</source>
        <translation>Añadir cumpleaños</translation>
    </message>
    <message>
        <source>Remove more holidays</source>
        <translation>Quitar más festivos</translation>
    </message>
    <message>
        <source>Remove your events</source>
        <translation>Quitar sus eventos</translation>
    </message>
    <message>
        <source>Remove birthdays</source>
        <translation>Quitar cumpleaños</translation>
    </message>
    <message>
        <source>Choose photo folder</source>
        <translation>Elegir la carpeta de fotos</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Elegir una carpeta de fotos</translation>
    </message>
    <message>
        <source>Choose the cover photo</source>
        <translation>Elegir la foto de portada</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</source>
        <translation>Fotos (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>For a print shop</source>
        <translation>Para una imprenta</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Width kept free for binding</source>
        <translation>Ancho libre para la encuadernación</translation>
    </message>
    <message>
        <source>Remove the file from %1, or fix it and add it again.</source>
        <translation>Quite el archivo de «%1» o corríjalo y vuelva a añadirlo.</translation>
    </message>
    <message>
        <source>Choose another photo.</source>
        <translation>Elija otra foto.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source> pixels per inch (ppi)</source>
        <translation> píxeles por pulgada (ppp)</translation>
    </message>
    <message>
        <source>Would be refused: %1</source>
        <translation>Se rechazaría: %1</translation>
    </message>
    <message>
        <source>May be questioned: %1</source>
        <translation>Podría objetarse: %1</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Archivos de calendario (*.ics)</translation>
    </message>
    <message>
        <source>Classic: small month boxes, as the Velmora window prints them. Wall: a month on each sheet, with a photo. Planner: the whole year on one sheet</source>
        <translation>Clásico: recuadros de mes pequeños, como los imprime la ventana de Velmora. De pared: un mes por hoja, con una foto. Planificador: todo el año en una hoja</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Distribución</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Distribución:</translation>
    </message>
    <message>
        <source>For the classic style: the whole year on one sheet, or one month on each sheet</source>
        <translation>Para el estilo clásico: todo el año en una hoja o un mes por hoja</translation>
    </message>
    <message>
        <source>Which months to print, such as 3, or 1,3-5 for the first, third, fourth and fifth; empty for all</source>
        <translation>Qué meses imprimir, por ejemplo 3, o 1,3-5 para el primero, el tercero, el cuarto y el quinto; déjelo vacío para todos</translation>
    </message>
    <message>
        <source>The month the calendar begins with, in the year above; a school year begins in September</source>
        <translation>El mes con el que empieza el calendario, en el año de arriba; un curso escolar empieza en septiembre</translation>
    </message>
    <message>
        <source>Number of months</source>
        <translation>Número de meses</translation>
    </message>
    <message>
        <source>Num&amp;ber of months:</source>
        <translation>&amp;Número de meses:</translation>
    </message>
    <message>
        <source>The size of the paper to print on</source>
        <translation>El tamaño del papel en el que se imprime</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>Upright, or the paper turned sideways (landscape); the planner is sideways already</source>
        <translation>Vertical o con el papel girado (horizontal); el planificador ya es horizontal</translation>
    </message>
    <message>
        <source>Fo&amp;nt:</source>
        <translation>F&amp;uente:</translation>
    </message>
    <message>
        <source>The typeface of the calendar&apos;s words and numbers; the classic style takes its size too</source>
        <translation>La fuente de las palabras y los números del calendario; el estilo clásico también toma su tamaño</translation>
    </message>
    <message>
        <source>Colo&amp;ur:</source>
        <translation>Colo&amp;r:</translation>
    </message>
    <message>
        <source>The colour of the classic calendar</source>
        <translation>El color del calendario clásico</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language of the month and day names; it also gives the week&apos;s first day and the weekend</source>
        <translation>El idioma de los nombres de meses y días; también marca el primer día de la semana y el fin de semana</translation>
    </message>
    <message>
        <source>Your computer&apos;s</source>
        <translation>El de su ordenador</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>La semana empieza el</translation>
    </message>
    <message>
        <source>&amp;Week starts on:</source>
        <translation>La semana empie&amp;za el:</translation>
    </message>
    <message>
        <source>The day in the first column of each week</source>
        <translation>El día de la primera columna de cada semana</translation>
    </message>
    <message>
        <source>Usual for the language</source>
        <translation>Según el idioma</translation>
    </message>
    <message>
        <source>Number the wee&amp;ks</source>
        <translation>Numerar las s&amp;emanas</translation>
    </message>
    <message>
        <source>Each week&apos;s number, as used at work in Europe: week 1 has the year&apos;s first Thursday, and weeks begin on Monday (ISO 8601 week numbers)</source>
        <translation>El número de cada semana, como se usa en el trabajo en Europa: la semana 1 contiene el primer jueves del año y las semanas empiezan el lunes (números de semana ISO 8601)</translation>
    </message>
    <message>
        <source>Your events</source>
        <translation>Sus eventos</translation>
    </message>
    <message>
        <source>Your events:</source>
        <translation>Sus eventos:</translation>
    </message>
    <message>
        <source>Appointments and other days of your own, from calendar files (.ics, iCalendar) saved from a calendar program; drop files here from the file manager</source>
        <translation>Citas y otras fechas propias, de archivos de calendario (.ics, iCalendar) guardados desde un programa de calendario; arrastre archivos aquí desde el gestor de archivos</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Birthdays:</source>
        <translation>Cumpleaños:</translation>
    </message>
    <message>
        <source>Birthdays from calendar files (.ics, iCalendar): each printed every year with the age reached, such as &quot;Anna (40)&quot;</source>
        <translation>Cumpleaños de archivos de calendario (.ics, iCalendar): cada uno se imprime todos los años con la edad cumplida, por ejemplo «Anna (40)»</translation>
    </message>
    <message>
        <source>More holidays</source>
        <translation>Más festivos</translation>
    </message>
    <message>
        <source>More holidays:</source>
        <translation>Más festivos:</translation>
    </message>
    <message>
        <source>Holidays from calendar files (.ics, iCalendar), such as school holidays; drop files here from the file manager</source>
        <translation>Festivos de archivos de calendario (.ics, iCalendar), como las vacaciones escolares; arrastre archivos aquí desde el gestor de archivos</translation>
    </message>
    <message>
        <source>Public &amp;holidays of:</source>
        <translation>&amp;Festivos de:</translation>
    </message>
    <message>
        <source>Special days</source>
        <translation>Días especiales</translation>
    </message>
    <message>
        <source>&amp;Also special days</source>
        <translation>&amp;También días especiales</translation>
    </message>
    <message>
        <source>Days that are not days off, such as Christmas Eve and Mother&apos;s Day, written in grey (observances)</source>
        <translation>Días que no son festivos, como Nochebuena y el Día de la Madre, escritos en gris</translation>
    </message>
    <message>
        <source>Photo folder</source>
        <translation>Carpeta de fotos</translation>
    </message>
    <message>
        <source>Photo folder:</source>
        <translation>Carpeta de fotos:</translation>
    </message>
    <message>
        <source>A folder of photos, one for each month in the order of their names; drop a folder here</source>
        <translation>Una carpeta de fotos, una por mes en el orden de sus nombres; arrastre una carpeta aquí</translation>
    </message>
    <message>
        <source>Photos chosen for single months, used instead of the folder&apos;s; drop a photo on a month&apos;s sheet to choose it</source>
        <translation>Fotos elegidas para meses concretos, en lugar de las de la carpeta; suelte una foto en la hoja de un mes para elegirla</translation>
    </message>
    <message>
        <source>Photo size</source>
        <translation>Tamaño de la foto</translation>
    </message>
    <message>
        <source>Photo si&amp;ze:</source>
        <translation>Tama&amp;ño de la foto:</translation>
    </message>
    <message>
        <source>For the wall style: fill the photo&apos;s box and cut off what overflows (drag a photo on the sheet to choose what shows), or show the whole photo inside the box</source>
        <translation>Para el calendario de pared: rellenar el recuadro de la foto y recortar lo que sobra (arrastre una foto en la hoja para elegir qué se ve) o ajustar la foto completa dentro del recuadro</translation>
    </message>
    <message>
        <source>Cove&amp;r photo:</source>
        <translation>F&amp;oto de portada:</translation>
    </message>
    <message>
        <source>Day names</source>
        <translation>Nombres de los días</translation>
    </message>
    <message>
        <source>&amp;Day names:</source>
        <translation>Nom&amp;bres de los días:</translation>
    </message>
    <message>
        <source>How the days of the week are written above their columns</source>
        <translation>Cómo se escriben los días de la semana encima de sus columnas</translation>
    </message>
    <message>
        <source>Dates in another calendar</source>
        <translation>Otro calendario</translation>
    </message>
    <message>
        <source>Dates in another &amp;calendar:</source>
        <translation>Otro &amp;calendario:</translation>
    </message>
    <message>
        <source>Each day&apos;s date in another calendar too, such as the Hebrew or the Chinese one, small beside its number, on sheets that show one month</source>
        <translation>La fecha de cada día también en otro calendario, como el hebreo o el chino, en pequeño junto a su número, en las hojas de un mes</translation>
    </message>
    <message>
        <source>Extra edge for trimming</source>
        <translation>Margen de corte (sangrado)</translation>
    </message>
    <message>
        <source>E&amp;xtra edge for trimming:</source>
        <translation>Mar&amp;gen de corte:</translation>
    </message>
    <message>
        <source>Paper added on every side, which the print shop cuts away so that colours reach the edge (bleed): shops ask for 2 mm, 3 mm or 1/8 inch (3.175 mm)</source>
        <translation>Papel añadido en cada lado, que la imprenta corta para que los colores lleguen al borde (sangrado): las imprentas piden 2 mm, 3 mm o 1/8 de pulgada (3,175 mm)</translation>
    </message>
    <message>
        <source>Margin from the edge</source>
        <translation>Margen desde el borde</translation>
    </message>
    <message>
        <source>Margin from the edge:</source>
        <translation>Margen desde el borde:</translation>
    </message>
    <message>
        <source>No text or line comes nearer the cut edge than this (safe margin); automatically 4 mm with an extra edge for trimming, else the printer&apos;s margin</source>
        <translation>Ningún texto ni línea queda más cerca del borde de corte que esta distancia (margen de seguridad): 4 mm automáticamente si hay margen de corte; si no, el margen de la impresora</translation>
    </message>
    <message>
        <source>The edge kept free for the spiral or rings that hold the sheets together</source>
        <translation>El borde que se deja libre para la espiral o las anillas que unen las hojas</translation>
    </message>
    <message>
        <source>Cutting marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Short lines at the corners, outside the extra edge, that show the shop where to cut (crop marks; PDF only)</source>
        <translation>Líneas cortas en las esquinas, fuera del margen de corte, que indican a la imprenta dónde cortar (solo PDF)</translation>
    </message>
    <message>
        <source>For the wall style: the photo runs to the top and the sides of the paper, stopping below a binding at the top</source>
        <translation>Para el calendario de pared: la foto llega hasta arriba y hasta los lados del papel, y se detiene debajo de la encuadernación si está arriba</translation>
    </message>
    <message>
        <source>Print as</source>
        <translation>Imprimir como</translation>
    </message>
    <message>
        <source>Print as:</source>
        <translation>Imprimir como:</translation>
    </message>
    <message>
        <source>Single sheets printed on one side, for a wire spiral (wire-O), or a booklet folded and stapled in the middle, with blank pages added to make a multiple of four (saddle stitching)</source>
        <translation>Hojas sueltas impresas por una cara, para una espiral (Wire-O), o un cuadernillo doblado y grapado por el centro, con páginas en blanco hasta un múltiplo de cuatro (grapado a caballete)</translation>
    </message>
    <message>
        <source>The whole year on one sheet</source>
        <translation>Todo el año en una hoja</translation>
    </message>
    <message>
        <source>One month on each sheet</source>
        <translation>Un mes por hoja</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>One letter (M)</source>
        <translation>Una letra (L)</translation>
    </message>
    <message>
        <source>Whole word (Monday)</source>
        <translation>Palabra completa (lunes)</translation>
    </message>
    <message>
        <source>Fill the box (edges cut off)</source>
        <translation>Rellenar (bordes recortados)</translation>
    </message>
    <message>
        <source>Single sheets, for a spiral</source>
        <translation>Hojas sueltas, con espiral</translation>
    </message>
    <message>
        <source>Folded, stapled booklet</source>
        <translation>Cuadernillo doblado y grapado</translation>
    </message>
    <message>
        <source>%1 (.ics)</source>
        <translation>%1 (.ics)</translation>
    </message>
    <message>
        <source>How wide the strip kept free for the binding is: 11 mm for a wire spiral with a hanger (wire-O), up to 20 mm</source>
        <translation>Ancho de la franja que se deja libre para la encuadernación: 11 mm para una espiral con colgador (Wire-O), hasta 20 mm</translation>
    </message>
</context>
<context>
    <name>velmora::SheetMenu</name>
    <message>
        <source>Sheet menu</source>
        <translation>Menú de la hoja</translation>
    </message>
    <message>
        <source>Choose photo…</source>
        <translation>Elegir foto…</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Quitar la foto</translation>
    </message>
    <message>
        <source>Reset framing</source>
        <translation>Restablecer el encuadre</translation>
    </message>
</context>
<context>
    <name>velmora::SheetPreview</name>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Hojas</translation>
    </message>
    <message>
        <source>Drop a photo here to make it this month&apos;s. Drag the photo to choose what part of it shows; the wheel, or + and −, enlarge it. Right-click for the sheet&apos;s menu</source>
        <translation>Suelte una foto aquí para asignarla a este mes. Arrastre la foto para elegir qué parte se ve; la rueda, o + y −, la amplían. Haga clic derecho para abrir el menú de la hoja</translation>
    </message>
    <message>
        <source>Every sheet of the calendar; choose one to see it large. Drop a photo on a month, or drag one month onto another to swap their photos. Right-click for a sheet&apos;s menu</source>
        <translation>Todas las hojas del calendario; elija una para verla en grande. Suelte una foto en un mes o arrastre un mes sobre otro para intercambiar sus fotos. Haga clic derecho para abrir el menú de una hoja</translation>
    </message>
    <message>
        <source>Add a photo</source>
        <translation>Añadir una foto</translation>
    </message>
</context>
<context>
    <name>velmora::SheetRender</name>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>%1. Choose another photo for this month, or fix the file and open the calendar again.</source>
        <translation>%1. Elija otra foto para este mes, o corrija el archivo y vuelva a abrir el calendario.</translation>
    </message>
</context>
<context>
    <name>velmora::StudioSettings</name>
    <message>
        <source>not a colour</source>
        <translation>no es un color</translation>
    </message>
    <message>
        <source>the panel has no setting for it</source>
        <translation>no hay ningún ajuste para ello</translation>
    </message>
    <message>
        <source>not a region&apos;s code</source>
        <translation>no es un código de región</translation>
    </message>
    <message>
        <source>not one of the panel&apos;s choices</source>
        <translation>no es una de las opciones disponibles</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting</source>
        <translation>«%1» no es un ajuste</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 no tiene valor</translation>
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
        <translation>Calendario</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New…</source>
        <translation>&amp;Nuevo…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom to &amp;fit</source>
        <translation>&amp;Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Show the exported file&apos;s folder in the file manager</source>
        <translation>Mostrar la carpeta del archivo exportado en el gestor de archivos</translation>
    </message>
    <message>
        <source>Velmora Studio</source>
        <translation>Velmora Studio</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Dibujando…</translation>
    </message>
    <message>
        <source>%1 names files outside its own folder. Read them into the calendar?
%2</source>
        <translation>%1 hace referencia a archivos fuera de su propia carpeta. ¿Incluirlos en el calendario?
%2</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Copy as &amp;terminal command</source>
        <translation>Copiar como orden de &amp;terminal</translation>
    </message>
    <message>
        <source>&amp;Next sheet</source>
        <translation>Hoja &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous sheet</source>
        <translation>Hoja an&amp;terior</translation>
    </message>
    <message>
        <source>Ph&amp;otos</source>
        <translation>F&amp;otos</translation>
    </message>
    <message>
        <source>&amp;Choose photo…</source>
        <translation>&amp;Elegir foto…</translation>
    </message>
    <message>
        <source>&amp;Add photos to the tray…</source>
        <translation>&amp;Añadir fotos a la bandeja…</translation>
    </message>
    <message>
        <source>&amp;Fill empty months</source>
        <translation>&amp;Rellenar los meses vacíos</translation>
    </message>
    <message>
        <source>Some settings remembered from last time could not be used and were left out: %1. Check the panel before printing.</source>
        <translation>Algunos ajustes de la última vez no se pudieron usar y se omitieron: %1. Revise los ajustes antes de imprimir.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Copied: the velmora-print command that prints this calendar, to paste in a terminal.</source>
        <translation>Copiado: la orden de velmora-print que imprime este calendario, para pegarla en una terminal.</translation>
    </message>
</context>
</TS>
