<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlertNotifications</name>
    <message>
        <source>It is time for Adan.</source>
        <extracomment>The notification at the prayer&apos;s time; Adan is the call to prayer.</extracomment>
        <translation>Es ist Zeit für den Adhan.</translation>
    </message>
    <message>
        <source>Stop adhan</source>
        <extracomment>The notification&apos;s button that stops the call to prayer being played.</extracomment>
        <translation>Adhan stoppen</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A number grew too large for its value.</extracomment>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>An index lies outside the list it points into.</extracomment>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A value is not of the kind expected (a text where a number belongs).</extracomment>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer falsch</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <extracomment>A file ended before everything expected in it was read.</extracomment>
        <translation>Eingabe hinter Dateiende</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <extracomment>An empty value where one is needed.</extracomment>
        <translation>Unzulässige Verwendung von Null</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>Object required</source>
        <extracomment>Something the program works with is missing.</extracomment>
        <translation>Objekt erforderlich</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <extracomment>A picture file that cannot be loaded.</extracomment>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>No current record</source>
        <extracomment>No row of the database is chosen.</extracomment>
        <translation>Kein aktueller Datensatz</translation>
    </message>
    <message>
        <source>The city id belongs to another city in the database</source>
        <translation>Die Stadtnummer gehört zu einer anderen Stadt in der Datenbank</translation>
    </message>
    <message>
        <source>Could not find the database file</source>
        <translation>Die Datenbankdatei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a database</source>
        <translation>Die Datenbankdatei ist beschädigt oder keine Datenbank</translation>
    </message>
    <message>
        <source>The database has no such table</source>
        <translation>Die Datenbank hat keine solche Tabelle</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>Die Datenbank ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>Item not found in this collection</source>
        <extracomment>A column or value the program looks for is missing.</extracomment>
        <translation>Element in dieser Auflistung nicht gefunden</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <extracomment>No text-to-speech engine is installed or running.</extracomment>
        <translation>Keine Sprachausgabe verfügbar</translation>
    </message>
</context>
<context>
    <name>Localisation</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Web Browser</source>
        <translation>&amp;Webbrowser</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>Hilfe &amp;suchen zu...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <extracomment>The Help menu&apos;s item; the program&apos;s name follows it</extracomment>
        <translation>Ü&amp;ber </translation>
    </message>
</context>
<context>
    <name>LocationStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>City not found in database</source>
        <translation>Stadt nicht in der Datenbank gefunden</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>Wählen Sie eine Stadt aus der Datenbank</translation>
    </message>
</context>
<context>
    <name>MethodTitles</name>
    <message>
        <source>Muslim World League</source>
        <translation>Islamische Weltliga</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>Ägyptische Vermessungsbehörde</translation>
    </message>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>Univ. Islamischer Wissenschaften, Karatschi</translation>
    </message>
    <message>
        <source>Umm al-Qura University, Makkah</source>
        <translation>Umm-al-Qura-Universität, Mekka</translation>
    </message>
    <message>
        <source>Dubai (UAE)</source>
        <translation>Dubai (VAE)</translation>
    </message>
    <message>
        <source>Moonsighting Committee Worldwide</source>
        <translation>Moonsighting Committee Worldwide</translation>
    </message>
    <message>
        <source>Islamic Society of North America</source>
        <translation>Islamische Gesellschaft Nordamerikas (ISNA)</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Majlis Ugama Islam Singapura</source>
        <translation>Majlis Ugama Islam Singapura</translation>
    </message>
    <message>
        <source>Jabatan Kemajuan Islam Malaysia (JAKIM)</source>
        <translation>Jabatan Kemajuan Islam Malaysia (JAKIM)</translation>
    </message>
    <message>
        <source>Kementerian Agama Indonesia (Kemenag)</source>
        <translation>Kementerian Agama Indonesia (Kemenag)</translation>
    </message>
    <message>
        <source>Institute of Geophysics, University of Tehran</source>
        <translation>Institut für Geophysik, Universität Teheran</translation>
    </message>
    <message>
        <source>Diyanet (Turkey)</source>
        <translation>Diyanet (Türkei)</translation>
    </message>
    <message>
        <source>Union des Organisations Islamiques de France</source>
        <translation>Union des Organisations Islamiques de France</translation>
    </message>
    <message>
        <source>Spiritual Administration of Muslims of Russia</source>
        <translation>Geistliche Verwaltung der Muslime Russlands</translation>
    </message>
    <message>
        <source>Ministry of Habous, Morocco</source>
        <translation>Ministerium für Habous, Marokko</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs and Wakfs, Algeria</source>
        <translation>Ministerium für Religion und Wakf, Algerien</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs, Tunisia</source>
        <translation>Religionsministerium, Tunesien</translation>
    </message>
    <message>
        <source>Ministry of Awqaf and Islamic Affairs, Jordan</source>
        <translation>Ministerium für Awqaf, Jordanien</translation>
    </message>
    <message>
        <source>Gulf region</source>
        <translation>Golfregion</translation>
    </message>
    <message>
        <source>Custom angles</source>
        <extracomment>The method whose Fajr and Isha angles the user types</extracomment>
        <translation>Eigene Winkel</translation>
    </message>
    <message>
        <source>the method&apos;s own</source>
        <extracomment>The high-latitude rule: the one the chosen calculation method uses</extracomment>
        <translation>wie bei der Methode</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The high-latitude rule: no rule</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>middle of the night</source>
        <translation>Mitte der Nacht</translation>
    </message>
    <message>
        <source>one seventh of the night</source>
        <translation>ein Siebtel der Nacht</translation>
    </message>
    <message>
        <source>twilight angle</source>
        <translation>Dämmerungswinkel</translation>
    </message>
    <message>
        <source>seasonal minutes</source>
        <translation>jahreszeitliche Minuten</translation>
    </message>
</context>
<context>
    <name>PrayerAlerts</name>
    <message>
        <source>It is time for Adan. Adan is currently disabled. To hear adan change the settings. </source>
        <extracomment>Shown at the prayer&apos;s time; Adan is the call to prayer</extracomment>
        <translation>Es ist Zeit für den Adhan. Der Adhan ist ausgeschaltet. Um ihn zu hören, ändern Sie die Einstellungen. </translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fadschr</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Ischa</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes remain for %1</source>
        <extracomment>The spoken warning: %n is the number of minutes, %1 the prayer&apos;s name (or sunrise)</extracomment>
        <translation>
            <numerusform>Noch %n Minute bis %1</numerusform>
            <numerusform>Noch %n Minuten bis %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is now %n minutes for adan of %1 . Warnings are disabled. To enable warnings, select options.</source>
        <extracomment>Shown at the warning&apos;s minute: %n is the number of minutes, %1 the prayer&apos;s name; adan is the call to prayer</extracomment>
        <translation>
            <numerusform>Noch %n Minute bis zum Adhan für %1. Warnungen sind ausgeschaltet. Um sie einzuschalten, öffnen Sie die Optionen.</numerusform>
            <numerusform>Noch %n Minuten bis zum Adhan für %1. Warnungen sind ausgeschaltet. Um sie einzuschalten, öffnen Sie die Optionen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerWords</name>
    <message>
        <source>FAJR</source>
        <extracomment>The countdown&apos;s name of the dawn prayer, written in capitals in English.</extracomment>
        <translation>FADSCHR</translation>
    </message>
    <message>
        <source>SUNRISE</source>
        <extracomment>The countdown&apos;s name of sunrise, written in capitals in English.</extracomment>
        <translation>SONNENAUFGANG</translation>
    </message>
    <message>
        <source>ZUHR</source>
        <extracomment>The countdown&apos;s name of the noon prayer, written in capitals in English.</extracomment>
        <translation>DHUHR</translation>
    </message>
    <message>
        <source>ASR</source>
        <extracomment>The countdown&apos;s name of the afternoon prayer, written in capitals in English.</extracomment>
        <translation>ASR</translation>
    </message>
    <message>
        <source>MAGRIB</source>
        <extracomment>The countdown&apos;s name of the sunset prayer, written in capitals in English.</extracomment>
        <translation>MAGHRIB</translation>
    </message>
    <message>
        <source>ISHA</source>
        <extracomment>The countdown&apos;s name of the night prayer, written in capitals in English.</extracomment>
        <translation>ISCHA</translation>
    </message>
    <message>
        <source>Fajr</source>
        <extracomment>The dawn prayer, a column of the time table.</extracomment>
        <translation>Fadschr</translation>
    </message>
    <message>
        <source>Sun Rise</source>
        <extracomment>Sunrise, a column of the time table.</extracomment>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <extracomment>The noon prayer, a column of the time table.</extracomment>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <extracomment>The afternoon prayer, a column of the time table.</extracomment>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <extracomment>The sunset prayer, a column of the time table.</extracomment>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <extracomment>The night prayer, a column of the time table.</extracomment>
        <translation>Ischa</translation>
    </message>
    <message>
        <source>Muharram</source>
        <translation>Muharram</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>Safar</translation>
    </message>
    <message>
        <source>Rabi Ul Awwal</source>
        <translation>Rabi al-Awwal</translation>
    </message>
    <message>
        <source>Rabi Ul Akhar</source>
        <translation>Rabi ath-Thani</translation>
    </message>
    <message>
        <source>Jamad Ul Awwal</source>
        <translation>Dschumada l-Ula</translation>
    </message>
    <message>
        <source>Jamad Ul Akhar</source>
        <translation>Dschumada th-Thaniya</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>Radschab</translation>
    </message>
    <message>
        <source>Sha&apos;aban</source>
        <translation>Schaban</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <translation>Schawwal</translation>
    </message>
    <message>
        <source>Dhul Qa&apos;ad</source>
        <translation>Dhu l-Qada</translation>
    </message>
    <message>
        <source>Dhul Hijja</source>
        <translation>Dhu l-Hiddscha</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n Hours</source>
        <extracomment>The hours of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes</source>
        <extracomment>The minutes of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 for %3</source>
        <extracomment>The countdown: %1 the hours (&quot;2 Hours&quot;), %2 the minutes (&quot;15 Minutes&quot;), %3 the prayer.</extracomment>
        <translation>%1 und %2 bis %3</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>The countdown under an hour: %1 the minutes (&quot;15 Minutes&quot;), %2 the prayer.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Twilight lasts all night: Fajr and Isha follow the high-latitude rule</source>
        <translation>Die Dämmerung dauert die ganze Nacht: Fadschr und Ischa folgen der Regel für hohe Breiten</translation>
    </message>
    <message>
        <source>Twilight lasts all night: no Fajr or Isha time without a high-latitude rule</source>
        <translation>Die Dämmerung dauert die ganze Nacht: ohne Regel für hohe Breiten keine Zeit für Fadschr oder Ischa</translation>
    </message>
    <message>
        <source>Polar day: the Sun does not set today</source>
        <translation>Polartag: Die Sonne geht heute nicht unter</translation>
    </message>
    <message>
        <source>Polar night: the Sun does not rise today</source>
        <translation>Polarnacht: Die Sonne geht heute nicht auf</translation>
    </message>
    <message>
        <source>Qibla Direction= %1 Degrees from North Anticlockwise</source>
        <extracomment>%1 is an angle in degrees, such as 67.36.</extracomment>
        <translation>Qibla-Richtung = %1 Grad von Norden gegen den Uhrzeigersinn</translation>
    </message>
</context>
<context>
    <name>ProgramPaths</name>
    <message>
        <source>HOME is not set to a folder, so there is no place for the settings and the city database (set HOME, or XDG_CONFIG_HOME and XDG_DATA_HOME)</source>
        <translation>HOME ist auf keinen Ordner gesetzt, daher gibt es keinen Platz für die Einstellungen und die Städtedatenbank (setzen Sie HOME oder XDG_CONFIG_HOME und XDG_DATA_HOME)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL in a language written right to left, LTR in any other; nothing else.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>%1: the change would make it larger than %2 MB, which the program does not read</source>
        <translation>%1: Durch die Änderung würde die Datei größer als %2 MB; so große Dateien liest das Programm nicht</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a symbolic link, which the program does not follow</source>
        <translation>ein symbolischer Link, dem das Programm nicht folgt</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>ein FIFO, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>ein Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than %1 MB, not read</source>
        <extracomment>%1 is the largest size the program reads, in megabytes.</extracomment>
        <translation>größer als %1 MB, nicht gelesen</translation>
    </message>
    <message numerus="yes">
        <source>another program has held the lock for %n s</source>
        <extracomment>%n is a number of seconds.</extracomment>
        <translation>
            <numerusform>ein anderes Programm hält die Sperre seit %n s</numerusform>
            <numerusform>ein anderes Programm hält die Sperre seit %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>The last day lies before the first.</source>
        <translation>Der letzte Tag liegt vor dem ersten.</translation>
    </message>
    <message numerus="yes">
        <source>A report covers at most %n years.</source>
        <translation>
            <numerusform>Ein Bericht umfasst höchstens %n Jahr.</numerusform>
            <numerusform>Ein Bericht umfasst höchstens %n Jahre.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.</source>
        <translation>Städtedaten von GeoNames (www.geonames.org), lizenziert unter CC BY 4.0.</translation>
    </message>
    <message>
        <source>Nuvar Times for City %1</source>
        <extracomment>The title of the report page and of the calendar; %1 is the city&apos;s name.</extracomment>
        <translation>Nuvar-Zeiten für die Stadt %1</translation>
    </message>
    <message>
        <source>Method</source>
        <extracomment>The caption of the calculation method&apos;s name.</extracomment>
        <translation>Methode</translation>
    </message>
    <message>
        <source>%1, Fajr %2, Isha %3</source>
        <extracomment>%1 the method&apos;s name, %2 the Sun&apos;s angle for Fajr, %3 Isha&apos;s angle or minutes.</extracomment>
        <translation>%1, Fadschr %2, Ischa %3</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Hohe Breiten</translation>
    </message>
    <message>
        <source>Classic, Fajr %1, Isha %2</source>
        <extracomment>The program&apos;s own method: %1 and %2 the Sun&apos;s angles for Fajr and Isha.</extracomment>
        <translation>Klassisch, Fadschr %1, Ischa %2</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <extracomment>The caption of the minutes the user added to the times.</extracomment>
        <translation>Angepasst</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Breitengrad:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Längengrad:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fadschr</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>Asr (Shafi)</source>
        <translation>Asr (schafiitisch)</translation>
    </message>
    <message>
        <source>Asr (Hanafi)</source>
        <translation>Asr (hanafitisch)</translation>
    </message>
    <message>
        <source>Magrib</source>
        <extracomment>The sunset prayer, a column of the report (spelt &quot;Magrib&quot; there).</extracomment>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Ischa</translation>
    </message>
    <message>
        <source>Made with nuvar %1, prayer times for the Linux desktop.</source>
        <translation>Erstellt mit nuvar %1, Gebetszeiten für den Linux-Desktop.</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (&quot;ar&quot;, &quot;de&quot;), written into the report page. Not shown.</extracomment>
        <translation>de</translation>
    </message>
    <message numerus="yes">
        <source>%n min after Maghrib</source>
        <translation>
            <numerusform>%n Min. nach Maghrib</numerusform>
            <numerusform>%n Min. nach Maghrib</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no sound output was found</source>
        <translation>es wurde keine Tonausgabe gefunden</translation>
    </message>
    <message>
        <source>the sound output &quot;%1&quot; cannot be opened</source>
        <extracomment>%1 is the name of the sound card or sound server&apos;s output.</extracomment>
        <translation>die Tonausgabe „%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <extracomment>%1 says why: &quot;no sound output was found&quot;, &quot;the sound back end ... is not installed&quot;.</extracomment>
        <translation>Kein Ton: %1</translation>
    </message>
</context>
<context>
    <name>WindowPlatform</name>
    <message>
        <source>This Wayland session does not let nuvar shape, place or keep its windows on top, nor make them translucent; with Xwayland it can.</source>
        <translation>Diese Wayland-Sitzung erlaubt nuvar nicht, seine Fenster zu formen, zu platzieren, im Vordergrund zu halten oder durchscheinend zu machen; mit Xwayland geht es.</translation>
    </message>
</context>
<context>
    <name>getField</name>
    <message>
        <source>Select Country</source>
        <translation>Land wählen</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Region wählen</translation>
    </message>
    <message>
        <source>Select City</source>
        <translation>Stadt wählen</translation>
    </message>
    <message>
        <source>Select %1</source>
        <extracomment>%1 is the name of a database column.</extracomment>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>Please wait..... Loading Cities of the world...</source>
        <translation>Bitte warten..... Die Städte der Welt werden geladen...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n Cities of the world...</source>
        <translation>
            <numerusform>%n Stadt der Welt geladen...</numerusform>
            <numerusform>%n Städte der Welt geladen...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>loadSettings</name>
    <message>
        <source>%1 does not convert; its default %2 is used</source>
        <translation>%1 lässt sich nicht umwandeln; der Standardwert %2 wird verwendet</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1; they could not be kept aside, so the file is left as it is</source>
        <translation>
            <numerusform>%n unlesbare Zeile in %1; sie konnte nicht beiseitegelegt werden, daher bleibt die Datei unverändert</numerusform>
            <numerusform>%n unlesbare Zeilen in %1; sie konnten nicht beiseitegelegt werden, daher bleibt die Datei unverändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1, kept in %2</source>
        <translation>
            <numerusform>%n unlesbare Zeile in %1, aufbewahrt in %2</numerusform>
            <numerusform>%n unlesbare Zeilen in %1, aufbewahrt in %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nuvar::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3: the program&apos;s version numbers</extracomment>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source> Nuvar Timings and Qibla direction for anywhere in the Universe.Also calculates Lunar Phase for any day in this century or the next </source>
        <translation> Nuvar-Zeiten und Qibla-Richtung für jeden Ort im Universum. Berechnet auch die Mondphase für jeden Tag dieses oder des nächsten Jahrhunderts </translation>
    </message>
    <message>
        <source> If you like this software Please make Dua for the author. 
If you would like to show your appreciation, a gift to the author is welcome.</source>
        <translation> Wenn Ihnen diese Software gefällt, sprechen Sie bitte ein Bittgebet (Dua) für den Autor. 
Wenn Sie Ihre Wertschätzung zeigen möchten, ist ein Geschenk an den Autor willkommen.</translation>
    </message>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.
Built on Qt (LGPL 3), ICU (Unicode licence), SQLite (public domain) and flite (BSD-style licence).</source>
        <translation>Städtedaten von GeoNames (www.geonames.org), lizenziert unter CC BY 4.0.
Aufgebaut auf Qt (LGPL 3), ICU (Unicode-Lizenz), SQLite (gemeinfrei) und flite (BSD-artige Lizenz).</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>nuvar::CheckedBoxes</name>
    <message>
        <source>a number of degrees from -90 to 90</source>
        <translation>eine Gradzahl von -90 bis 90</translation>
    </message>
    <message>
        <source>a number of degrees from -180 to 180</source>
        <translation>eine Gradzahl von -180 bis 180</translation>
    </message>
    <message>
        <source>a number of hours from -12 to 14 or a time zone name such as Asia/Karachi</source>
        <translation>eine Stundenzahl von -12 bis 14 oder ein Zeitzonenname wie Asia/Karachi</translation>
    </message>
    <message>
        <source>a number of metres from -500 to 9000</source>
        <translation>eine Meterzahl von -500 bis 9000</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>eine ganze Zahl von 0 bis 255</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;Latitude&quot;), %2 what it takes (&quot;a number of degrees from -90 to 90&quot;)</extracomment>
        <translation>%1 erwartet %2.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored.</source>
        <extracomment>%1 says what the box takes (&quot;Latitude takes a number of degrees from -90 to 90.&quot;)</extracomment>
        <translation>%1 Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>nuvar::CitySelectionFrame</name>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Region/State</source>
        <translation>Region/Bundesland</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Selct your Country, Region or State and City</source>
        <translation>Wählen Sie Ihr Land, Ihre Region oder Ihr Bundesland und Ihre Stadt</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>Bitte warten... Die Städte der Welt werden geladen...</translation>
    </message>
    <message>
        <source>Select a country first</source>
        <translation>Wählen Sie zuerst ein Land</translation>
    </message>
    <message>
        <source>Select a country and region first</source>
        <translation>Wählen Sie zuerst ein Land und eine Region</translation>
    </message>
</context>
<context>
    <name>nuvar::DegreesMinutesEdit</name>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>nuvar::EditCityDialog</name>
    <message>
        <source>Edit City</source>
        <translation>Stadt bearbeiten</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Stadtname</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>Negative Werte für West </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Hanafi-Asr</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Nordhalbkugel</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>Höhe über dem Meer (m)</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>The city was not saved; the database is unchanged.</source>
        <translation>Die Stadt wurde nicht gespeichert; die Datenbank ist unverändert.</translation>
    </message>
</context>
<context>
    <name>nuvar::LocationsGridWindow</name>
    <message>
        <source>CityId</source>
        <translation>Stadtnummer</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <extracomment>Column heading: the time zone&apos;s offset from UTC in hours.</extracomment>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>MSL</source>
        <extracomment>Column heading: height in metres above mean sea level.</extracomment>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>isHanafi</source>
        <extracomment>Column heading: whether Asr is reckoned by the Hanafi school.</extracomment>
        <translation>Hanafitisch</translation>
    </message>
    <message>
        <source>isNorthernHemisphere</source>
        <translation>Nordhalbkugel</translation>
    </message>
    <message>
        <source>TwilightAngle</source>
        <extracomment>Column heading: the Sun&apos;s depth below the horizon for Fajr and Isha.</extracomment>
        <translation>Dämmerungswinkel</translation>
    </message>
    <message>
        <source>ZoneName</source>
        <extracomment>Column heading: the time zone&apos;s name, such as Asia/Karachi.</extracomment>
        <translation>Zeitzonenname</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Ort wählen</translation>
    </message>
    <message>
        <source>Type to find a city</source>
        <translation>Tippen, um eine Stadt zu finden</translation>
    </message>
    <message>
        <source>A city, region or country, or part of its name; accents and case do not matter. To narrow a city&apos;s name, add a comma and the region, then another and the country: &quot;Hyderabad, , Pakistan&quot;</source>
        <translation>Eine Stadt, Region oder ein Land oder ein Teil des Namens; Akzente und Groß-/Kleinschreibung spielen keine Rolle. Um einen Stadtnamen einzugrenzen, fügen Sie ein Komma und die Region an, dann ein weiteres und das Land: &quot;Hyderabad, , Pakistan&quot;</translation>
    </message>
    <message>
        <source>Select A City</source>
        <translation>Stadt wählen</translation>
    </message>
    <message>
        <source>&amp;Select City</source>
        <translation>Stadt &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Set the current Location as %1?</source>
        <extracomment>%1 is the chosen city&apos;s name.</extracomment>
        <translation>%1 als aktuellen Ort festlegen?</translation>
    </message>
    <message>
        <source>Current Location Changed!!</source>
        <translation>Aktueller Ort geändert!!</translation>
    </message>
</context>
<context>
    <name>nuvar::MainWindow</name>
    <message>
        <source>Starting up...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>In the name of, Allah, the Beneficient, the Merciful</source>
        <extracomment>Spoken at the start.</extracomment>
        <translation>Im Namen Allahs, des Allerbarmers, des Barmherzigen</translation>
    </message>
    <message>
        <source>Location: %1
%2
Latitude: %3
 Longitude: %4
Hijri Date: %5</source>
        <extracomment>The location label&apos;s five lines: %1 the city, %2 its region and country, %3 the latitude, %4 the longitude, %5 the Hijri date (day, then month and year on a line of its own).</extracomment>
        <translation>Ort: %1
%2
Breitengrad: %3
 Längengrad: %4
Hidschri-Datum: %5</translation>
    </message>
    <message>
        <source>Brenlo Nuvar Information</source>
        <translation>Brenlo Nuvar – Information</translation>
    </message>
    <message>
        <source>Brenlo Software Zododurazid</source>
        <translation>Brenlo Software Zododurazid</translation>
    </message>
    <message>
        <source>The star clock is hidden: this screen has no room for it beside the main window&apos;s times</source>
        <translation>Die Sternuhr ist ausgeblendet: Auf diesem Bildschirm ist neben den Zeiten des Hauptfensters kein Platz für sie</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>Bitte warten... Die Städte der Welt werden geladen...</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>Wählen Sie eine Stadt aus der Datenbank</translation>
    </message>
    <message>
        <source>Bismilla</source>
        <extracomment>Spoken as the tray&apos;s menu opens: &quot;in the name of God&quot;.</extracomment>
        <translation>Bismillah</translation>
    </message>
    <message>
        <source>Nuvar is now Uninstalled!!(Will not start at login)</source>
        <translation>Nuvar ist jetzt deinstalliert!! (Startet nicht mehr bei der Anmeldung)</translation>
    </message>
    <message>
        <source>nuvar help</source>
        <extracomment>The title of the help page (whose text stays in English), as the browser shows it.</extracomment>
        <translation>nuvar-Hilfe</translation>
    </message>
    <message>
        <source>Select Country, Region, City</source>
        <translation>Land, Region, Stadt wählen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>New (Your Latitude and  Longitude)</source>
        <translation>Neu (eigener Breiten- und Längengrad)</translation>
    </message>
    <message>
        <source>Open from Database</source>
        <translation>Aus der Datenbank öffnen</translation>
    </message>
    <message>
        <source>Edit Existing Location</source>
        <translation>Vorhandenen Ort bearbeiten</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Star &amp;Clock</source>
        <translation>Stern&amp;uhr</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Mondphase</translation>
    </message>
    <message>
        <source>&amp;SysTray</source>
        <translation>&amp;Infobereich</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Stop Sound</source>
        <translation>Ton &amp;stoppen</translation>
    </message>
    <message>
        <source>S&amp;tart Minimized</source>
        <translation>Minimiert s&amp;tarten</translation>
    </message>
    <message>
        <source>Lunar Phase</source>
        <translation>Mondphase</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>A tray menu item that opens the About window.</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>Internetbrowser</translation>
    </message>
    <message>
        <source>Select City from Database</source>
        <translation>Stadt aus der Datenbank wählen</translation>
    </message>
    <message>
        <source>Edit Current City</source>
        <translation>Aktuelle Stadt bearbeiten</translation>
    </message>
    <message>
        <source>Create Reports of Nuvar Times</source>
        <translation>Berichte der Nuvar-Zeiten erstellen</translation>
    </message>
    <message>
        <source>View Lunar Phases for Two Centuries</source>
        <translation>Mondphasen für zwei Jahrhunderte anzeigen</translation>
    </message>
    <message>
        <source>About Nuvar</source>
        <translation>Über Nuvar</translation>
    </message>
    <message>
        <source>Nuvar Timings Software Brenlo Software Zododurazid</source>
        <translation>Nuvar-Zeiten-Software Brenlo Software Zododurazid</translation>
    </message>
</context>
<context>
    <name>nuvar::MoonDialog</name>
    <message>
        <source>NEW</source>
        <extracomment>A phase of the Moon: new Moon.</extracomment>
        <translation>NEUMOND</translation>
    </message>
    <message>
        <source>Evening crescent</source>
        <translation>Abendsichel</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Waxing gibbous</source>
        <translation>Zunehmender Mond</translation>
    </message>
    <message>
        <source>FULL</source>
        <extracomment>A phase of the Moon: full Moon.</extracomment>
        <translation>VOLLMOND</translation>
    </message>
    <message>
        <source>Waning gibbous</source>
        <translation>Abnehmender Mond</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>Morning crescent</source>
        <translation>Morgensichel</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>new Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>Moon Phase Calculation</source>
        <translation>Berechnung der Mondphase</translation>
    </message>
    <message>
        <source>Click the Calendar for a date to see the Lunar details</source>
        <translation>Klicken Sie im Kalender auf ein Datum, um die Monddaten zu sehen</translation>
    </message>
    <message>
        <source>1 day past %1</source>
        <translation>%1 vor 1 Tag</translation>
    </message>
    <message>
        <source>1 day before %1</source>
        <translation>%1 in 1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days past %1</source>
        <extracomment>%n days (more than one) after the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%1 vor %n Tag</numerusform>
            <numerusform>%1 vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before %1</source>
        <extracomment>%n days (more than one) before the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%1 in %n Tag</numerusform>
            <numerusform>%1 in %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Moons&apos;s Distance is %1Earth Radii
Moon&apos;s Zodiac is %2
Moon&apos;s Ecliptic latitude is %3
Moon&apos;s Ecliptic longitude is %4</source>
        <extracomment>&quot;Earth Radii&quot; follows the number without a blank in English.</extracomment>
        <translation>Entfernung des Mondes: %1 Erdradien
Tierkreiszeichen des Mondes: %2
Ekliptikale Breite des Mondes: %3
Ekliptikale Länge des Mondes: %4</translation>
    </message>
    <message>
        <source>
Moon&apos;s Age is %1 Days
%2</source>
        <extracomment>Follows the phase and the Hijri date: %1 the Moon&apos;s age in days, %2 the phase&apos;s name.</extracomment>
        <translation>
Alter des Mondes: %1 Tage
%2</translation>
    </message>
    <message>
        <source>%1
 Hijri Date %2</source>
        <extracomment>%1 the phase (&quot;2 days before full Moon&quot;), %2 the Hijri date (day, then month and year).</extracomment>
        <translation>%1
 Hidschri-Datum: %2</translation>
    </message>
    <message>
        <source>%1 Error Number:%2</source>
        <translation>%1 Fehlernummer: %2</translation>
    </message>
</context>
<context>
    <name>nuvar::NewLocationWindow</name>
    <message>
        <source>City:</source>
        <translation>Stadt:</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Breitengrad:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Längengrad:</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <extracomment>The time zone&apos;s offset from UTC in hours, or its name.</extracomment>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>CityId:</source>
        <extracomment>The city&apos;s number in the database.</extracomment>
        <translation>Stadtnummer:</translation>
    </message>
    <message>
        <source>Metres Above Sea Level</source>
        <translation>Meter über dem Meeresspiegel</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Recently Used Locations</source>
        <translation>Zuletzt verwendete Orte</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>Hanafitische Rechtsschule</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;Neu hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>A button: takes the shown location as the current one.</extracomment>
        <translation>Aus&amp;wählen</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Moves to the first recent location.</extracomment>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Moves to the previous recent location.</extracomment>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Moves to the next recent location.</extracomment>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>Moves to the last recent location.</extracomment>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Add record</source>
        <translation>Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <extracomment>%1 is the shown row&apos;s position among the recent locations.</extracomment>
        <translation>Datensatz: %1</translation>
    </message>
</context>
<context>
    <name>nuvar::PeriodDialog</name>
    <message>
        <source>Any Period</source>
        <translation>Beliebiger Zeitraum</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
</context>
<context>
    <name>nuvar::QtSoundPlayer</name>
    <message>
        <source>&quot;%1&quot; is not installed</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;).</extracomment>
        <translation>„%1“ ist nicht installiert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded (%2)</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;), %2 why its library does not load.</extracomment>
        <translation>„%1“ kann nicht geladen werden (%2)</translation>
    </message>
    <message>
        <source>the sound back end %1</source>
        <extracomment>%1 says what became of the back end that decodes and plays sounds (&quot;ffmpeg&quot; is not installed).</extracomment>
        <translation>das Ton-Backend %1</translation>
    </message>
</context>
<context>
    <name>nuvar::ReportDialog</name>
    <message>
        <source>Create Nuvar Times for a year</source>
        <translation>Nuvar-Zeiten für ein Jahr erstellen</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button that writes the report for the chosen city.</extracomment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>Hanafitische Rechtsschule</translation>
    </message>
    <message>
        <source>Write the report as a web page to print, as CSV for a spreadsheet, or as iCalendar to import into a calendar</source>
        <translation>Den Bericht als Webseite zum Drucken, als CSV für eine Tabellenkalkulation oder als iCalendar zum Import in einen Kalender schreiben</translation>
    </message>
    <message>
        <source>Create report for a period of:</source>
        <translation>Bericht erstellen für einen Zeitraum von:</translation>
    </message>
    <message>
        <source>One Year</source>
        <translation>Ein Jahr</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>Ein Monat</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>Eine Woche</translation>
    </message>
    <message>
        <source>Any Period</source>
        <translation>Beliebiger Zeitraum</translation>
    </message>
    <message>
        <source>366 days from 1 January of this year</source>
        <translation>366 Tage ab dem 1. Januar dieses Jahres</translation>
    </message>
    <message>
        <source>This calendar month</source>
        <translation>Dieser Kalendermonat</translation>
    </message>
    <message>
        <source>Seven days from today</source>
        <translation>Sieben Tage ab heute</translation>
    </message>
    <message>
        <source>From one day to another, at most ten years</source>
        <translation>Von einem Tag zu einem anderen, höchstens zehn Jahre</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Add it to the database.</source>
        <translation>leider wurde Ihre Stadt nicht gefunden... Fügen Sie sie der Datenbank hinzu.</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Bericht geschrieben: %1</translation>
    </message>
    <message>
        <source>The report was written to
%1
but no program could be found to open it.</source>
        <translation>Der Bericht wurde nach
%1
geschrieben, aber es wurde kein Programm gefunden, das ihn öffnet.</translation>
    </message>
</context>
<context>
    <name>nuvar::SelectCityDialog</name>
    <message>
        <source>Select your city</source>
        <translation>Wählen Sie Ihre Stadt</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button: takes the city chosen in the lists.</extracomment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Do you want to add it to the database?</source>
        <translation>leider wurde Ihre Stadt nicht gefunden... Möchten Sie sie der Datenbank hinzufügen?</translation>
    </message>
</context>
<context>
    <name>nuvar::SettingsWindow</name>
    <message>
        <source>Fajr</source>
        <translation>Fadschr</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Ischa</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosé</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Set Sounds</source>
        <translation>Töne einstellen</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Interface Settings</source>
        <translation>Oberflächeneinstellungen</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Clock Settings</source>
        <translation>Uhreinstellungen</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Startup options</source>
        <translation>Startoptionen</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>Berechnungsmethode</translation>
    </message>
    <message>
        <source>Other file...</source>
        <translation>Andere Datei...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Stadtname</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>Negative Werte für West </translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Nordhalbkugel</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>Höhe über dem Meer (m)</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Hanafi-Asr</translation>
    </message>
    <message>
        <source>Enable Adan</source>
        <extracomment>Adan: the call to prayer</extracomment>
        <translation>Adhan einschalten</translation>
    </message>
    <message>
        <source>Play %1</source>
        <extracomment>The play button&apos;s name, for a screen reader; %1 is its list&apos;s caption (&quot;Select Adan&quot;)</extracomment>
        <translation>%1 abspielen</translation>
    </message>
    <message>
        <source>Select Adan</source>
        <extracomment>The file dialog&apos;s filter; %1 lists the patterns (*.mp3 *.wav ...)</extracomment>
        <translation>Adhan wählen</translation>
    </message>
    <message>
        <source>Select Fajr Adan</source>
        <translation>Fadschr-Adhan</translation>
    </message>
    <message>
        <source>Enable Warning</source>
        <translation>Warnung einschalten</translation>
    </message>
    <message>
        <source>Warning Minutes before Adan</source>
        <translation>Warnminuten vor Adhan</translation>
    </message>
    <message>
        <source>Warning Text</source>
        <translation>Warntext</translation>
    </message>
    <message>
        <source>Default Twilight Angle</source>
        <translation>Standardwinkel</translation>
    </message>
    <message>
        <source>Twilight Angle for Fajr</source>
        <translation>Winkel für Fadschr</translation>
    </message>
    <message>
        <source>Twilight Angle for Isha</source>
        <translation>Winkel für Ischa</translation>
    </message>
    <message>
        <source>Follow daylight saving time</source>
        <translation>Sommerzeit berücksichtigen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Transparency Level</source>
        <translation>Transparenzstufe</translation>
    </message>
    <message>
        <source>Speak the greeting at start</source>
        <translation>Begrüßung beim Start sprechen</translation>
    </message>
    <message>
        <source>Animate the tray icon</source>
        <translation>Symbol im Infobereich animieren</translation>
    </message>
    <message>
        <source>&amp;Desktop notifications</source>
        <translation>&amp;Desktop-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Desktop-Benachrichtigungen</translation>
    </message>
    <message>
        <source>The warning and the adhan also show as notifications</source>
        <translation>Warnung und Adhan erscheinen auch als Benachrichtigungen</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>24-Stunden-Uhr</translation>
    </message>
    <message>
        <source>Latin digits</source>
        <translation>Lateinische Ziffern</translation>
    </message>
    <message>
        <source>Times and dates in the digits 0 to 9 in every language</source>
        <extracomment>Tooltip of &quot;Latin digits&quot;: times and dates in 0-9 rather than the language&apos;s own digits</extracomment>
        <translation>Uhrzeiten und Daten in allen Sprachen mit den Ziffern 0 bis 9</translation>
    </message>
    <message>
        <source>Hour Hand Color</source>
        <translation>Farbe des Stundenzeigers</translation>
    </message>
    <message>
        <source>Minute Hand Color</source>
        <translation>Farbe des Minutenzeigers</translation>
    </message>
    <message>
        <source>Second Hand Color</source>
        <translation>Farbe des Sekundenzeigers</translation>
    </message>
    <message>
        <source>Clock Face </source>
        <translation>Zifferblatt </translation>
    </message>
    <message>
        <source>Start at login?</source>
        <translation>Bei der Anmeldung starten?</translation>
    </message>
    <message>
        <source>Start Minimised?</source>
        <translation>Minimiert starten?</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Methode</translation>
    </message>
    <message>
        <source>&amp;High latitudes</source>
        <translation>&amp;Hohe Breiten</translation>
    </message>
    <message>
        <source>Custom angles: Fajr</source>
        <translation>Eigene Winkel: Fadschr</translation>
    </message>
    <message>
        <source>or Isha minutes after Maghrib</source>
        <translation>oder Ischa, Minuten nach Maghrib</translation>
    </message>
    <message>
        <source>Minutes added to each time</source>
        <translation>Zu jeder Zeit addierte Minuten</translation>
    </message>
    <message>
        <source>Hijri date adjustment (days)</source>
        <translation>Hidschri-Korrektur (Tage)</translation>
    </message>
    <message>
        <source>Whole minutes from -30 to 30</source>
        <translation>Ganze Minuten von -30 bis 30</translation>
    </message>
    <message>
        <source>Whole days from -2 to 2, after the local sighting</source>
        <translation>Ganze Tage von -2 bis 2, nach der örtlichen Mondsichtung</translation>
    </message>
    <message>
        <source>Classic (the Calculation tab&apos;s angles)</source>
        <translation>Klassisch (Winkel unter Berechnung)</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;The custom Fajr angle&quot;), %2 what it takes</extracomment>
        <translation>%1 erwartet %2.</translation>
    </message>
    <message>
        <source>The custom Fajr angle</source>
        <translation>Der eigene Fadschr-Winkel</translation>
    </message>
    <message>
        <source>The custom Isha angle</source>
        <translation>Der eigene Ischa-Winkel</translation>
    </message>
    <message>
        <source>The custom Isha minutes</source>
        <translation>Die eigenen Ischa-Minuten</translation>
    </message>
    <message>
        <source>The %1 offset</source>
        <extracomment>%1 is a prayer time&apos;s name (&quot;Fajr&quot;)</extracomment>
        <translation>Der Versatz für %1</translation>
    </message>
    <message>
        <source>The Hijri date adjustment</source>
        <translation>Die Anpassung des Hidschri-Datums</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <translation>Töne (%1)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>The settings were not stored.</source>
        <translation>Die Einstellungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Method&apos;s own: %1</source>
        <extracomment>The high-latitude rule that the chosen method uses; %1 is that rule (&quot;middle of the night&quot;)</extracomment>
        <translation>Nach der Methode: %1</translation>
    </message>
    <message>
        <source>This will cancel all setting changes!</source>
        <translation>Damit werden alle Änderungen an den Einstellungen verworfen!</translation>
    </message>
</context>
<context>
    <name>nuvar::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Every prayer in its time</source>
        <translation>Jedes Gebet zu seiner Zeit</translation>
    </message>
    <message>
        <source>Copyright (C) Brenlo Software</source>
        <translation>Copyright (C) Brenlo Software</translation>
    </message>
    <message>
        <source>Linux desktop</source>
        <translation>Linux-Desktop</translation>
    </message>
    <message>
        <source>Free to use and to share. The times are computed from the Sun&apos;s position; check them against your local mosque before you rely on them.</source>
        <translation>Frei zu nutzen und weiterzugeben. Die Zeiten werden aus dem Sonnenstand berechnet; vergleichen Sie sie mit Ihrer örtlichen Moschee, bevor Sie sich auf sie verlassen.</translation>
    </message>
    <message>
        <source>nuvar is starting</source>
        <translation>nuvar wird gestartet</translation>
    </message>
</context>
<context>
    <name>nuvar::StarWindow</name>
    <message>
        <source>Nuvar Timings</source>
        <translation>Nuvar-Zeiten</translation>
    </message>
</context>
<context>
    <name>readCityRow</name>
    <message>
        <source>%1 %2 lies outside %3 to %4</source>
        <extracomment>%1 is a column&apos;s name (Latitude), %2 its stored value, %3 to %4 the range it must lie in.</extracomment>
        <translation>%1 %2 liegt außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>the stored city %1 (CityId %2) is not used: its %3</source>
        <extracomment>%1 is a city&apos;s name, %2 its number in the database, %3 the numbers out of range.</extracomment>
        <translation>die gespeicherte Stadt %1 (CityId %2) wird nicht verwendet: %3</translation>
    </message>
</context>
</TS>
