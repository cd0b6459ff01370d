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
        <translation>Nacional de la India</translation>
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
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>velmora::DocumentAsks</name>
    <message>
        <source>Velmora calendars (*.velmora)</source>
        <translation>Calendarios de Velmora (*.velmora)</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Calendario nuevo</translation>
    </message>
    <message>
        <source>Wall calendar: a month a sheet, with a photo</source>
        <translation>Calendario de pared: un mes por hoja, con una foto</translation>
    </message>
    <message>
        <source>Planner: the months on one sheet</source>
        <translation>Planificador: los meses en una sola hoja</translation>
    </message>
    <message>
        <source>Classic: the year in month frames</source>
        <translation>Clásico: el año en recuadros de mes</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;First month:</source>
        <translation>&amp;Primer mes:</translation>
    </message>
    <message>
        <source>No holidays</source>
        <translation>Sin festivos</translation>
    </message>
    <message>
        <source>&amp;Holidays of:</source>
        <translation>&amp;Festivos de:</translation>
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
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on disk since you opened or saved it here, perhaps in another window.</source>
        <translation>«%1» ha cambiado desde que lo abrió o guardó aquí, quizá en otra ventana.</translation>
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
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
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
        <translation>%1 en el margen de encuadernación%2</translation>
    </message>
    <message>
        <source>%1 nearer than %2 mm to the paper&apos;s edge%3</source>
        <translation>%1 a menos de %2 mm del borde del papel%3</translation>
    </message>
    <message>
        <source>the photo reaches the paper&apos;s edge, and the file has no bleed: a white line may show after trimming; give --bleed 3</source>
        <translation>la foto llega al borde del papel y el archivo no tiene sangrado: puede quedar una línea blanca tras el corte; indique un sangrado de 3 mm</translation>
    </message>
    <message>
        <source>a tint reaches the paper&apos;s edge, and the file has no bleed: a white line may show after trimming; give --bleed 3</source>
        <translation>un fondo de color llega al borde del papel y el archivo no tiene sangrado: puede quedar una línea blanca tras el corte; indique un sangrado de 3 mm</translation>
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
        <source>Sending to %1…</source>
        <translation>Enviando a %1…</translation>
    </message>
    <message>
        <source>Wait: %1</source>
        <translation>Espere: %1</translation>
    </message>
    <message>
        <source>Velmora Studio</source>
        <translation>Velmora Studio</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>Handed to the printer %1 at %2</source>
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
        <translation>Cuántas copias</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>The pages to print, such as 1-3, 6; empty for all</source>
        <translation>Las páginas que se imprimen, por ejemplo 1-3, 6; vacío para todas</translation>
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
        <source>Pa&amp;ges:</source>
        <translation>Pá&amp;ginas:</translation>
    </message>
    <message>
        <source>No printer</source>
        <translation>Ninguna impresora</translation>
    </message>
    <message>
        <source>There is no printer; Export… writes a PDF instead.</source>
        <translation>No hay ninguna impresora; «Exportar…» crea un PDF en su lugar.</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPanel</name>
    <message>
        <source>Style&apos;s own</source>
        <translation>La del estilo</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Holiday messages</source>
        <translation>Mensajes sobre los festivos</translation>
    </message>
    <message>
        <source>Event messages</source>
        <translation>Mensajes sobre los eventos</translation>
    </message>
    <message>
        <source>Picture messages</source>
        <translation>Mensajes sobre las imágenes</translation>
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
        <translation>Eventos y festivos que un día solo indica con «+N», y nombres acortados con «…». Elija uno para ver su hoja.</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todos</translation>
    </message>
    <message>
        <source>%1 (your language&apos;s)</source>
        <translation>%1 (el de su idioma)</translation>
    </message>
    <message>
        <source>As the style has it</source>
        <translation>Según el estilo</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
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
        <source>Add iCalendar files</source>
        <translation>Añadir archivos iCalendar</translation>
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
        <source>Choose pictures</source>
        <translation>Elegir imágenes</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Elegir una carpeta de imágenes</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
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
        <source>Images (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>the year</source>
        <translation>el año</translation>
    </message>
    <message>
        <source>Print shop</source>
        <translation>Imprenta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Binding band</source>
        <translation>Margen de encuadernación</translation>
    </message>
    <message>
        <source>How wide the band kept free is: 11 mm for wire-O with a hanger, up to 20 mm</source>
        <translation>Ancho del margen que se deja libre: 11 mm para wire-o con colgador, hasta 20 mm</translation>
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
        <source>Refused: %1</source>
        <translation>Rechazado: %1</translation>
    </message>
    <message>
        <source>Questioned: %1</source>
        <translation>A revisar: %1</translation>
    </message>
    <message>
        <source>Not checked: %1</source>
        <translation>Sin revisar: %1</translation>
    </message>
    <message>
        <source>Nothing a print shop would question.</source>
        <translation>Nada que una imprenta fuera a objetar.</translation>
    </message>
    <message>
        <source>The whole country</source>
        <translation>Todo el país</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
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
        <source>A year on one sheet</source>
        <translation>Un año en una hoja</translation>
    </message>
    <message>
        <source>A month a sheet</source>
        <translation>Un mes por hoja</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>El suyo</translation>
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
        <source>As the language has it</source>
        <translation>Según el idioma</translation>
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
        <source>Fill the box (cropped)</source>
        <translation>Llenar el recuadro (recortada)</translation>
    </message>
    <message>
        <source>Whole photo (inside the box)</source>
        <translation>Foto completa (dentro del recuadro)</translation>
    </message>
    <message>
        <source>Narrow (M)</source>
        <translation>Muy corto (L)</translation>
    </message>
    <message>
        <source>Short (Mon)</source>
        <translation>Corto (lun)</translation>
    </message>
    <message>
        <source>Long (Monday)</source>
        <translation>Largo (lunes)</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>One-sided sheets (wire-O)</source>
        <translation>Hojas por una cara (wire-o)</translation>
    </message>
    <message>
        <source>Saddle stitched (pages to a multiple of 4)</source>
        <translation>Grapado a caballete (páginas en múltiplos de 4)</translation>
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
        <source>Classic: the window&apos;s month frames. Wall: a month a sheet with a picture. Planner: the year on one sheet</source>
        <translation>Clásico: los recuadros de mes de la ventana. De pared: un mes por hoja con una imagen. Planificador: el año en una hoja</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>For the classic style: twelve months on one sheet, or a month a sheet</source>
        <translation>Para el estilo clásico: doce meses en una hoja o un mes por hoja</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>&amp;Months:</source>
        <translation>&amp;Meses:</translation>
    </message>
    <message>
        <source>The months to print, such as 3 or 1,3-5; empty for all</source>
        <translation>Los meses que se imprimen, por ejemplo 3 o 1,3-5; vacío para todos</translation>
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
        <source>The calendar&apos;s first month, in the year above; a school year starts in September</source>
        <translation>El primer mes del calendario, en el año de arriba; un curso escolar empieza en septiembre</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Le&amp;ngth:</source>
        <translation>&amp;Duración:</translation>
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
        <source>The paper of the sheets</source>
        <translation>El papel de las hojas</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>&amp;Orientation:</source>
        <translation>&amp;Orientación:</translation>
    </message>
    <message>
        <source>Turn the paper sideways (the planner is landscape already)</source>
        <translation>Girar el papel (el planificador ya es horizontal)</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>F&amp;uente:</translation>
    </message>
    <message>
        <source>The calendar&apos;s font; the classic frame takes its size too</source>
        <translation>La fuente del calendario; el recuadro clásico también toma su tamaño</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Colou&amp;r:</source>
        <translation>Colo&amp;r:</translation>
    </message>
    <message>
        <source>The classic calendar&apos;s colour</source>
        <translation>El color del calendario clásico</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language of the names, and the locale&apos;s first day and weekend</source>
        <translation>El idioma de los nombres, y el primer día y el fin de semana del país</translation>
    </message>
    <message>
        <source>First weekday</source>
        <translation>Primer día</translation>
    </message>
    <message>
        <source>&amp;First weekday:</source>
        <translation>Primer &amp;día:</translation>
    </message>
    <message>
        <source>The day of the first column</source>
        <translation>El día de la primera columna</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>Números de semana</translation>
    </message>
    <message>
        <source>ISO &amp;week numbers</source>
        <translation>Números de &amp;semana ISO</translation>
    </message>
    <message>
        <source>ISO 8601 week numbers; weeks begin on Monday</source>
        <translation>Números de semana ISO 8601; las semanas empiezan el lunes</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Eventos:</translation>
    </message>
    <message>
        <source>Events from iCalendar files (.ics); drop files here from the file manager</source>
        <translation>Eventos de archivos iCalendar (.ics); arrastre archivos aquí desde el administrador de archivos</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>Holiday files:</source>
        <translation>Archivos de festivos:</translation>
    </message>
    <message>
        <source>Holidays from iCalendar files (.ics); drop files here from the file manager</source>
        <translation>Festivos de archivos iCalendar (.ics); arrastre archivos aquí desde el administrador de archivos</translation>
    </message>
    <message>
        <source>Holidays of</source>
        <translation>Festivos de</translation>
    </message>
    <message>
        <source>Holi&amp;days of:</source>
        <translation>&amp;Festivos de:</translation>
    </message>
    <message>
        <source>The country whose public holidays are printed in the holiday colour</source>
        <translation>El país cuyos festivos oficiales se imprimen en el color de los festivos</translation>
    </message>
    <message>
        <source>Observances</source>
        <translation>Celebraciones</translation>
    </message>
    <message>
        <source>O&amp;bservances</source>
        <translation>&amp;Celebraciones</translation>
    </message>
    <message>
        <source>Eves, Mother&apos;s Day and the like, written quieter than the holidays</source>
        <translation>Nochebuena, Día de la Madre y similares, escritos de forma más discreta que los festivos</translation>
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
        <source>Pictures:</source>
        <translation>Imágenes:</translation>
    </message>
    <message>
        <source>A folder of pictures, one a month in name order; drop a folder here</source>
        <translation>Una carpeta de imágenes, una por mes en orden de nombre; arrastre una carpeta aquí</translation>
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
        <source>Months&apos; own photos, in place of the folder&apos;s; drop a photo on a sheet to give it one</source>
        <translation>Fotos propias de cada mes, en lugar de las de la carpeta; arrastre una foto a una hoja para asignársela</translation>
    </message>
    <message>
        <source>Picture fit</source>
        <translation>Ajuste de la foto</translation>
    </message>
    <message>
        <source>P&amp;hoto fit:</source>
        <translation>A&amp;juste de la foto:</translation>
    </message>
    <message>
        <source>The wall&apos;s photos: fill the box, cropped (drag a photo in the preview to move the crop), or show the whole photo inside it</source>
        <translation>Las fotos del calendario de pared: llenar el recuadro, recortadas (arrastre una foto en la vista previa para mover el recorte), o mostrar la foto completa dentro de él</translation>
    </message>
    <message>
        <source>&amp;Cover photo:</source>
        <translation>Foto de &amp;portada:</translation>
    </message>
    <message>
        <source>A photo for a first sheet, above the calendar&apos;s title; empty for no cover</source>
        <translation>Una foto para una primera hoja, encima del título del calendario; vacío para no tener portada</translation>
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
        <translation>El título de la portada; vacío para los años del calendario</translation>
    </message>
    <message>
        <source>Weekday names</source>
        <translation>Nombres de los días</translation>
    </message>
    <message>
        <source>&amp;Weekday names:</source>
        <translation>&amp;Nombres de los días:</translation>
    </message>
    <message>
        <source>How the weekdays are headed</source>
        <translation>Cómo se encabezan los días de la semana</translation>
    </message>
    <message>
        <source>Second calendar</source>
        <translation>Segundo calendario</translation>
    </message>
    <message>
        <source>Second calendar:</source>
        <translation>Segundo calendario:</translation>
    </message>
    <message>
        <source>Each day of month sheets in another calendar too, small beside its number</source>
        <translation>Cada día de las hojas de mes también en otro calendario, en pequeño junto a su número</translation>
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
        <source>Bleed</source>
        <translation>Sangrado</translation>
    </message>
    <message>
        <source>B&amp;leed:</source>
        <translation>San&amp;grado:</translation>
    </message>
    <message>
        <source>Paper added on every side and cut away: shops ask for 2 mm, 3 mm or 1/8 inch (3.175 mm)</source>
        <translation>Papel que se añade en cada lado y luego se corta: las imprentas piden 2 mm, 3 mm o 1/8 de pulgada (3,175 mm)</translation>
    </message>
    <message>
        <source>Safe margin</source>
        <translation>Margen de seguridad</translation>
    </message>
    <message>
        <source>Safe margin:</source>
        <translation>Margen de seguridad:</translation>
    </message>
    <message>
        <source>No text or rule nearer the cut edge; by default 4 mm with a bleed, else the printer&apos;s margin</source>
        <translation>Ningún texto ni línea más cerca del borde de corte; por defecto 4 mm con sangrado, si no, el margen de la impresora</translation>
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
        <source>The edge kept free for the binding</source>
        <translation>El borde que se deja libre para la encuadernación</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Marks at the corners, outside the bleed, where the shop cuts (PDF only)</source>
        <translation>Marcas en las esquinas, fuera del sangrado, donde corta la imprenta (solo PDF)</translation>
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
        <source>The wall&apos;s photo runs to the top and the sides, below a top binding</source>
        <translation>La foto del calendario de pared llega arriba y a los lados, por debajo de una encuadernación superior</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Páginas:</translation>
    </message>
    <message>
        <source>One-sided sheets, as wire-O binds them, or pages for saddle stitching</source>
        <translation>Hojas por una cara, como las encuaderna el wire-o, o páginas para grapado a caballete</translation>
    </message>
    <message>
        <source>Add holidays</source>
        <translation>Añadir festivos</translation>
    </message>
    <message>
        <source>Add events</source>
        <translation>Añadir eventos</translation>
    </message>
    <message>
        <source>Remove holidays</source>
        <translation>Quitar festivos</translation>
    </message>
    <message>
        <source>Remove events</source>
        <translation>Quitar eventos</translation>
    </message>
</context>
<context>
    <name>velmora::SheetPreview</name>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Drop a photo here to make it this month&apos;s. Drag the photo to move its crop; the wheel, or + and −, enlarge it</source>
        <translation>Arrastre una foto aquí para asignarla a este mes. Arrastre la foto para mover el recorte; la rueda, o + y −, la amplían</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Hojas</translation>
    </message>
    <message>
        <source>Every sheet of the calendar; choose one to see it large. Drop a photo on a month, or drag one month onto another to swap their photos</source>
        <translation>Todas las hojas del calendario; elija una para verla en grande. Arrastre una foto a un mes, o un mes sobre otro para intercambiar sus fotos</translation>
    </message>
</context>
<context>
    <name>velmora::SheetRender</name>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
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
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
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
        <source>&amp;Copy as command line</source>
        <translation>&amp;Copiar como línea de órdenes</translation>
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
        <translation>Mostrar la carpeta del archivo exportado en el administrador de archivos</translation>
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
        <source>A remembered setting was not taken: %1</source>
        <translation>No se aplicó un ajuste guardado: %1</translation>
    </message>
    <message>
        <source>%1 names files outside its own folder. Read them into the calendar?
%2</source>
        <translation>%1 hace referencia a archivos fuera de su propia carpeta. ¿Incluirlos en el calendario?
%2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>The velmora-print command is on the clipboard</source>
        <translation>La orden de velmora-print está en el portapapeles</translation>
    </message>
</context>
</TS>
