<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlertNotifications</name>
    <message>
        <source>It is time for Adan.</source>
        <extracomment>The notification at the prayer&apos;s time; Adan is the call to prayer.</extracomment>
        <translation>C&apos;est l&apos;heure de l&apos;adhan.</translation>
    </message>
    <message>
        <source>Stop adhan</source>
        <extracomment>The notification&apos;s button that stops the call to prayer being played.</extracomment>
        <translation>Arrêter l&apos;adhan</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A number grew too large for its value.</extracomment>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>An index lies outside the list it points into.</extracomment>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A value is not of the kind expected (a text where a number belongs).</extracomment>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <extracomment>A file ended before everything expected in it was read.</extracomment>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <extracomment>An empty value where one is needed.</extracomment>
        <translation>Utilisation incorrecte de Null</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Format de fichier non valide</translation>
    </message>
    <message>
        <source>Object required</source>
        <extracomment>Something the program works with is missing.</extracomment>
        <translation>Objet requis</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <extracomment>A picture file that cannot be loaded.</extracomment>
        <translation>Image non valide</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>No current record</source>
        <extracomment>No row of the database is chosen.</extracomment>
        <translation>Aucun enregistrement en cours</translation>
    </message>
    <message>
        <source>The city id belongs to another city in the database</source>
        <translation>Cet identifiant de ville appartient à une autre ville de la base de données</translation>
    </message>
    <message>
        <source>Could not find the database file</source>
        <translation>Fichier de base de données introuvable</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a database</source>
        <translation>Le fichier de base de données est endommagé ou n&apos;est pas une base de données</translation>
    </message>
    <message>
        <source>The database has no such table</source>
        <translation>La base de données n&apos;a pas cette table</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>La base de données est verrouillée par un autre programme</translation>
    </message>
    <message>
        <source>Item not found in this collection</source>
        <extracomment>A column or value the program looks for is missing.</extracomment>
        <translation>Élément introuvable dans cette collection</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <extracomment>No text-to-speech engine is installed or running.</extracomment>
        <translation>Aucun moteur de synthèse vocale n&apos;est disponible</translation>
    </message>
</context>
<context>
    <name>Localisation</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Web Browser</source>
        <translation>Navigateur &amp;Web</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Rechercher de l&apos;aide sur...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <extracomment>The Help menu&apos;s item; the program&apos;s name follows it</extracomment>
        <translation>À &amp;propos de </translation>
    </message>
</context>
<context>
    <name>LocationStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>City not found in database</source>
        <translation>Ville introuvable dans la base de données</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>Choisissez une ville dans la base de données</translation>
    </message>
</context>
<context>
    <name>MethodTitles</name>
    <message>
        <source>Muslim World League</source>
        <translation>Ligue islamique mondiale</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>Autorité générale égyptienne d&apos;arpentage</translation>
    </message>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>Université des sciences islamiques, Karachi</translation>
    </message>
    <message>
        <source>Umm al-Qura University, Makkah</source>
        <translation>Université Umm al-Qura, La Mecque</translation>
    </message>
    <message>
        <source>Dubai (UAE)</source>
        <translation>Dubaï (EAU)</translation>
    </message>
    <message>
        <source>Moonsighting Committee Worldwide</source>
        <translation>Moonsighting Committee Worldwide</translation>
    </message>
    <message>
        <source>Islamic Society of North America</source>
        <translation>Société islamique d&apos;Amérique du Nord (ISNA)</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koweït</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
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
        <translation>Institut de géophysique, Université de Téhéran</translation>
    </message>
    <message>
        <source>Diyanet (Turkey)</source>
        <translation>Diyanet (Turquie)</translation>
    </message>
    <message>
        <source>Union des Organisations Islamiques de France</source>
        <translation>Union des organisations islamiques de France</translation>
    </message>
    <message>
        <source>Spiritual Administration of Muslims of Russia</source>
        <translation>Direction spirituelle des musulmans de Russie</translation>
    </message>
    <message>
        <source>Ministry of Habous, Morocco</source>
        <translation>Ministère des Habous, Maroc</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs and Wakfs, Algeria</source>
        <translation>Ministère des Affaires religieuses, Algérie</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs, Tunisia</source>
        <translation>Ministère des Affaires religieuses, Tunisie</translation>
    </message>
    <message>
        <source>Ministry of Awqaf and Islamic Affairs, Jordan</source>
        <translation>Ministère des Awqaf, Jordanie</translation>
    </message>
    <message>
        <source>Gulf region</source>
        <translation>Région du Golfe</translation>
    </message>
    <message>
        <source>Custom angles</source>
        <extracomment>The method whose Fajr and Isha angles the user types</extracomment>
        <translation>Angles personnalisés</translation>
    </message>
    <message>
        <source>the method&apos;s own</source>
        <extracomment>The high-latitude rule: the one the chosen calculation method uses</extracomment>
        <translation>selon la méthode</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The high-latitude rule: no rule</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>middle of the night</source>
        <translation>milieu de la nuit</translation>
    </message>
    <message>
        <source>one seventh of the night</source>
        <translation>un septième de la nuit</translation>
    </message>
    <message>
        <source>twilight angle</source>
        <translation>angle du crépuscule</translation>
    </message>
    <message>
        <source>seasonal minutes</source>
        <translation>minutes saisonnières</translation>
    </message>
</context>
<context>
    <name>PrayerAlerts</name>
    <message>
        <source>It is time for Adan. Adan is currently disabled. To hear adan change the settings. </source>
        <extracomment>Shown at the prayer&apos;s time; Adan is the call to prayer</extracomment>
        <translation>C&apos;est l&apos;heure de l&apos;adhan. L&apos;adhan est désactivé. Pour l&apos;entendre, modifiez les paramètres. </translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Chourouk</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Dhohr</translation>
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
        <translation>Icha</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes remain for %1</source>
        <extracomment>The spoken warning: %n is the number of minutes, %1 the prayer&apos;s name (or sunrise)</extracomment>
        <translation>
            <numerusform>Il reste %n minute avant %1</numerusform>
            <numerusform>Il reste %n minutes avant %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is now %n minutes for adan of %1 . Warnings are disabled. To enable warnings, select options.</source>
        <extracomment>Shown at the warning&apos;s minute: %n is the number of minutes, %1 the prayer&apos;s name; adan is the call to prayer</extracomment>
        <translation>
            <numerusform>Il reste %n minute avant l&apos;adhan de %1. Les avertissements sont désactivés. Pour les activer, ouvrez les options.</numerusform>
            <numerusform>Il reste %n minutes avant l&apos;adhan de %1. Les avertissements sont désactivés. Pour les activer, ouvrez les options.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerWords</name>
    <message>
        <source>FAJR</source>
        <extracomment>The countdown&apos;s name of the dawn prayer, written in capitals in English.</extracomment>
        <translation>FAJR</translation>
    </message>
    <message>
        <source>SUNRISE</source>
        <extracomment>The countdown&apos;s name of sunrise, written in capitals in English.</extracomment>
        <translation>CHOUROUK</translation>
    </message>
    <message>
        <source>ZUHR</source>
        <extracomment>The countdown&apos;s name of the noon prayer, written in capitals in English.</extracomment>
        <translation>DHOHR</translation>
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
        <translation>ICHA</translation>
    </message>
    <message>
        <source>Fajr</source>
        <extracomment>The dawn prayer, a column of the time table.</extracomment>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Sun Rise</source>
        <extracomment>Sunrise, a column of the time table.</extracomment>
        <translation>Chourouk</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <extracomment>The noon prayer, a column of the time table.</extracomment>
        <translation>Dhohr</translation>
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
        <translation>Icha</translation>
    </message>
    <message>
        <source>Muharram</source>
        <translation>Mouharram</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>Safar</translation>
    </message>
    <message>
        <source>Rabi Ul Awwal</source>
        <translation>Rabia al-awal</translation>
    </message>
    <message>
        <source>Rabi Ul Akhar</source>
        <translation>Rabia ath-thani</translation>
    </message>
    <message>
        <source>Jamad Ul Awwal</source>
        <translation>Joumada al-oula</translation>
    </message>
    <message>
        <source>Jamad Ul Akhar</source>
        <translation>Joumada ath-thania</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>Rajab</translation>
    </message>
    <message>
        <source>Sha&apos;aban</source>
        <translation>Chaabane</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <translation>Chawwal</translation>
    </message>
    <message>
        <source>Dhul Qa&apos;ad</source>
        <translation>Dhou al-qi&apos;da</translation>
    </message>
    <message>
        <source>Dhul Hijja</source>
        <translation>Dhou al-hijja</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n Hours</source>
        <extracomment>The hours of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes</source>
        <extracomment>The minutes of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 for %3</source>
        <extracomment>The countdown: %1 the hours (&quot;2 Hours&quot;), %2 the minutes (&quot;15 Minutes&quot;), %3 the prayer.</extracomment>
        <translation>%1 et %2 avant %3</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>The countdown under an hour: %1 the minutes (&quot;15 Minutes&quot;), %2 the prayer.</extracomment>
        <translation>%1 avant %2</translation>
    </message>
    <message>
        <source>Twilight lasts all night: Fajr and Isha follow the high-latitude rule</source>
        <translation>Le crépuscule dure toute la nuit : Fajr et Icha suivent la règle des hautes latitudes</translation>
    </message>
    <message>
        <source>Twilight lasts all night: no Fajr or Isha time without a high-latitude rule</source>
        <translation>Le crépuscule dure toute la nuit : sans règle des hautes latitudes, pas d&apos;heure pour Fajr ni Icha</translation>
    </message>
    <message>
        <source>Polar day: the Sun does not set today</source>
        <translation>Jour polaire : le Soleil ne se couche pas aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Polar night: the Sun does not rise today</source>
        <translation>Nuit polaire : le Soleil ne se lève pas aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Qibla Direction= %1 Degrees from North Anticlockwise</source>
        <extracomment>%1 is an angle in degrees, such as 67.36.</extracomment>
        <translation>Qibla = %1° depuis le nord, sens antihoraire</translation>
    </message>
</context>
<context>
    <name>ProgramPaths</name>
    <message>
        <source>HOME is not set to a folder, so there is no place for the settings and the city database (set HOME, or XDG_CONFIG_HOME and XDG_DATA_HOME)</source>
        <translation>HOME ne désigne pas un dossier : il n&apos;y a donc pas de place pour les paramètres et la base des villes (définissez HOME, ou XDG_CONFIG_HOME et XDG_DATA_HOME)</translation>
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
        <translation>%1 : avec cette modification, le fichier dépasserait %2 Mo, taille que le programme ne lit pas</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a symbolic link, which the program does not follow</source>
        <translation>un lien symbolique, que le programme ne suit pas</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>un FIFO, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than %1 MB, not read</source>
        <extracomment>%1 is the largest size the program reads, in megabytes.</extracomment>
        <translation>plus grand que %1 Mo, non lu</translation>
    </message>
    <message numerus="yes">
        <source>another program has held the lock for %n s</source>
        <extracomment>%n is a number of seconds.</extracomment>
        <translation>
            <numerusform>un autre programme détient le verrou depuis %n s</numerusform>
            <numerusform>un autre programme détient le verrou depuis %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>The last day lies before the first.</source>
        <translation>Le dernier jour précède le premier.</translation>
    </message>
    <message numerus="yes">
        <source>A report covers at most %n years.</source>
        <translation>
            <numerusform>Un rapport couvre au plus %n an.</numerusform>
            <numerusform>Un rapport couvre au plus %n ans.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.</source>
        <translation>Données des villes : GeoNames (www.geonames.org), sous licence CC BY 4.0.</translation>
    </message>
    <message>
        <source>Nuvar Times for City %1</source>
        <extracomment>The title of the report page and of the calendar; %1 is the city&apos;s name.</extracomment>
        <translation>Horaires Nuvar pour la ville %1</translation>
    </message>
    <message>
        <source>Method</source>
        <extracomment>The caption of the calculation method&apos;s name.</extracomment>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>%1, Fajr %2, Isha %3</source>
        <extracomment>%1 the method&apos;s name, %2 the Sun&apos;s angle for Fajr, %3 Isha&apos;s angle or minutes.</extracomment>
        <translation>%1, Fajr %2, Icha %3</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Hautes latitudes</translation>
    </message>
    <message>
        <source>Classic, Fajr %1, Isha %2</source>
        <extracomment>The program&apos;s own method: %1 and %2 the Sun&apos;s angles for Fajr and Isha.</extracomment>
        <translation>Classique, Fajr %1, Icha %2</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <extracomment>The caption of the minutes the user added to the times.</extracomment>
        <translation>Ajusté</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude :</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude :</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Chourouk</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Dhohr</translation>
    </message>
    <message>
        <source>Asr (Shafi)</source>
        <translation>Asr (chaféite)</translation>
    </message>
    <message>
        <source>Asr (Hanafi)</source>
        <translation>Asr (hanafite)</translation>
    </message>
    <message>
        <source>Magrib</source>
        <extracomment>The sunset prayer, a column of the report (spelt &quot;Magrib&quot; there).</extracomment>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Icha</translation>
    </message>
    <message>
        <source>Made with nuvar %1, prayer times for the Linux desktop.</source>
        <translation>Réalisé avec nuvar %1, les horaires de prière pour le bureau Linux.</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (&quot;ar&quot;, &quot;de&quot;), written into the report page. Not shown.</extracomment>
        <translation>fr</translation>
    </message>
    <message numerus="yes">
        <source>%n min after Maghrib</source>
        <translation>
            <numerusform>%n min après le Maghrib</numerusform>
            <numerusform>%n min après le Maghrib</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no sound output was found</source>
        <translation>aucune sortie audio n&apos;a été trouvée</translation>
    </message>
    <message>
        <source>the sound output &quot;%1&quot; cannot be opened</source>
        <extracomment>%1 is the name of the sound card or sound server&apos;s output.</extracomment>
        <translation>la sortie audio « %1 » ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <extracomment>%1 says why: &quot;no sound output was found&quot;, &quot;the sound back end ... is not installed&quot;.</extracomment>
        <translation>Pas de son : %1</translation>
    </message>
</context>
<context>
    <name>WindowPlatform</name>
    <message>
        <source>This Wayland session does not let nuvar shape, place or keep its windows on top, nor make them translucent; with Xwayland it can.</source>
        <translation>Cette session Wayland ne permet pas à nuvar de façonner ses fenêtres, de les placer ou de les garder au premier plan, ni de les rendre translucides ; avec Xwayland, c&apos;est possible.</translation>
    </message>
</context>
<context>
    <name>getField</name>
    <message>
        <source>Select Country</source>
        <translation>Choisissez le pays</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Choisissez la région</translation>
    </message>
    <message>
        <source>Select City</source>
        <translation>Choisissez la ville</translation>
    </message>
    <message>
        <source>Select %1</source>
        <extracomment>%1 is the name of a database column.</extracomment>
        <translation>Choisissez : %1</translation>
    </message>
    <message>
        <source>Please wait..... Loading Cities of the world...</source>
        <translation>Veuillez patienter..... Chargement des villes du monde...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n Cities of the world...</source>
        <translation>
            <numerusform>%n ville du monde chargée...</numerusform>
            <numerusform>%n villes du monde chargées...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>loadSettings</name>
    <message>
        <source>%1 does not convert; its default %2 is used</source>
        <translation>%1 ne se convertit pas ; sa valeur par défaut %2 est utilisée</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1; they could not be kept aside, so the file is left as it is</source>
        <translation>
            <numerusform>%n ligne illisible dans %1 ; elle n&apos;a pas pu être mise de côté, le fichier reste donc tel quel</numerusform>
            <numerusform>%n lignes illisibles dans %1 ; elles n&apos;ont pas pu être mises de côté, le fichier reste donc tel quel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1, kept in %2</source>
        <translation>
            <numerusform>%n ligne illisible dans %1, conservée dans %2</numerusform>
            <numerusform>%n lignes illisibles dans %1, conservées dans %2</numerusform>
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
        <translation>Informations &amp;système...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source> Nuvar Timings and Qibla direction for anywhere in the Universe.Also calculates Lunar Phase for any day in this century or the next </source>
        <translation> Horaires Nuvar et direction de la qibla pour n&apos;importe quel lieu de l&apos;univers. Calcule aussi la phase lunaire de n&apos;importe quel jour de ce siècle ou du suivant </translation>
    </message>
    <message>
        <source> If you like this software Please make Dua for the author. 
If you would like to show your appreciation, a gift to the author is welcome.</source>
        <translation> Si ce logiciel vous plaît, faites une invocation (dua) pour son auteur. 
Si vous souhaitez montrer votre reconnaissance, un don à l&apos;auteur est le bienvenu.</translation>
    </message>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.
Built on Qt (LGPL 3), ICU (Unicode licence), SQLite (public domain) and flite (BSD-style licence).</source>
        <translation>Données des villes : GeoNames (www.geonames.org), sous licence CC BY 4.0.
Construit avec Qt (LGPL 3), ICU (licence Unicode), SQLite (domaine public) et flite (licence de type BSD).</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>nuvar::CheckedBoxes</name>
    <message>
        <source>a number of degrees from -90 to 90</source>
        <translation>un nombre de degrés de -90 à 90</translation>
    </message>
    <message>
        <source>a number of degrees from -180 to 180</source>
        <translation>un nombre de degrés de -180 à 180</translation>
    </message>
    <message>
        <source>a number of hours from -12 to 14 or a time zone name such as Asia/Karachi</source>
        <translation>un nombre d&apos;heures de -12 à 14 ou un nom de fuseau horaire comme Asia/Karachi</translation>
    </message>
    <message>
        <source>a number of metres from -500 to 9000</source>
        <translation>un nombre de mètres de -500 à 9000</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>un nombre entier de 0 à 255</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;Latitude&quot;), %2 what it takes (&quot;a number of degrees from -90 to 90&quot;)</extracomment>
        <translation>%1 accepte %2.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored.</source>
        <extracomment>%1 says what the box takes (&quot;Latitude takes a number of degrees from -90 to 90.&quot;)</extracomment>
        <translation>%1 Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>nuvar::CitySelectionFrame</name>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Region/State</source>
        <translation>Région/État</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Selct your Country, Region or State and City</source>
        <translation>Choisissez votre pays, votre région ou État et votre ville</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>Veuillez patienter... Chargement des villes du monde...</translation>
    </message>
    <message>
        <source>Select a country first</source>
        <translation>Choisissez d&apos;abord un pays</translation>
    </message>
    <message>
        <source>Select a country and region first</source>
        <translation>Choisissez d&apos;abord un pays et une région</translation>
    </message>
</context>
<context>
    <name>nuvar::DegreesMinutesEdit</name>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
</context>
<context>
    <name>nuvar::EditCityDialog</name>
    <message>
        <source>Edit City</source>
        <translation>Modifier la ville</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>Valeurs négatives pour l&apos;ouest </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Asr hanafi</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Hémisphère nord</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>Altitude en mètres</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>The city was not saved; the database is unchanged.</source>
        <translation>La ville n&apos;a pas été enregistrée ; la base de données est inchangée.</translation>
    </message>
</context>
<context>
    <name>nuvar::LocationsGridWindow</name>
    <message>
        <source>CityId</source>
        <translation>N° de ville</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <extracomment>Column heading: the time zone&apos;s offset from UTC in hours.</extracomment>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>MSL</source>
        <extracomment>Column heading: height in metres above mean sea level.</extracomment>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>isHanafi</source>
        <extracomment>Column heading: whether Asr is reckoned by the Hanafi school.</extracomment>
        <translation>Hanafite</translation>
    </message>
    <message>
        <source>isNorthernHemisphere</source>
        <translation>Hémisphère nord</translation>
    </message>
    <message>
        <source>TwilightAngle</source>
        <extracomment>Column heading: the Sun&apos;s depth below the horizon for Fajr and Isha.</extracomment>
        <translation>Angle du crépuscule</translation>
    </message>
    <message>
        <source>ZoneName</source>
        <extracomment>Column heading: the time zone&apos;s name, such as Asia/Karachi.</extracomment>
        <translation>Nom du fuseau</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Choisir le lieu</translation>
    </message>
    <message>
        <source>Type to find a city</source>
        <translation>Tapez pour trouver une ville</translation>
    </message>
    <message>
        <source>A city, region or country, or part of its name; accents and case do not matter. To narrow a city&apos;s name, add a comma and the region, then another and the country: &quot;Hyderabad, , Pakistan&quot;</source>
        <translation>Une ville, une région ou un pays, ou une partie de son nom ; accents et majuscules sont indifférents. Pour préciser le nom d&apos;une ville, ajoutez une virgule et la région, puis une autre et le pays : &quot;Hyderabad, , Pakistan&quot;</translation>
    </message>
    <message>
        <source>Select A City</source>
        <translation>Choisir une ville</translation>
    </message>
    <message>
        <source>&amp;Select City</source>
        <translation>&amp;Choisir la ville</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Set the current Location as %1?</source>
        <extracomment>%1 is the chosen city&apos;s name.</extracomment>
        <translation>Définir %1 comme lieu actuel ?</translation>
    </message>
    <message>
        <source>Current Location Changed!!</source>
        <translation>Lieu actuel modifié !!</translation>
    </message>
</context>
<context>
    <name>nuvar::MainWindow</name>
    <message>
        <source>Starting up...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>In the name of, Allah, the Beneficient, the Merciful</source>
        <extracomment>Spoken at the start.</extracomment>
        <translation>Au nom d&apos;Allah, le Tout Miséricordieux, le Très Miséricordieux</translation>
    </message>
    <message>
        <source>Location: %1
%2
Latitude: %3
 Longitude: %4
Hijri Date: %5</source>
        <extracomment>The location label&apos;s five lines: %1 the city, %2 its region and country, %3 the latitude, %4 the longitude, %5 the Hijri date (day, then month and year on a line of its own).</extracomment>
        <translation>Lieu : %1
%2
Latitude : %3
 Longitude : %4
Date hégirienne : %5</translation>
    </message>
    <message>
        <source>Brenlo Nuvar Information</source>
        <translation>Informations Brenlo Nuvar</translation>
    </message>
    <message>
        <source>Brenlo Software Zododurazid</source>
        <translation>Brenlo Software Zododurazid</translation>
    </message>
    <message>
        <source>The star clock is hidden: this screen has no room for it beside the main window&apos;s times</source>
        <translation>L&apos;horloge étoile est masquée : cet écran n&apos;a pas de place pour elle à côté des horaires de la fenêtre principale</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>Veuillez patienter... Chargement des villes du monde...</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>Choisissez une ville dans la base de données</translation>
    </message>
    <message>
        <source>Bismilla</source>
        <extracomment>Spoken as the tray&apos;s menu opens: &quot;in the name of God&quot;.</extracomment>
        <translation>Bismillah</translation>
    </message>
    <message>
        <source>Nuvar is now Uninstalled!!(Will not start at login)</source>
        <translation>Nuvar est maintenant désinstallé !! (Il ne démarrera plus à l&apos;ouverture de session)</translation>
    </message>
    <message>
        <source>nuvar help</source>
        <extracomment>The title of the help page (whose text stays in English), as the browser shows it.</extracomment>
        <translation>Aide de nuvar</translation>
    </message>
    <message>
        <source>Select Country, Region, City</source>
        <translation>Choisir pays, région, ville</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>New (Your Latitude and  Longitude)</source>
        <translation>Nouveau (votre latitude et longitude)</translation>
    </message>
    <message>
        <source>Open from Database</source>
        <translation>Ouvrir depuis la base de données</translation>
    </message>
    <message>
        <source>Edit Existing Location</source>
        <translation>Modifier le lieu existant</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Star &amp;Clock</source>
        <translation>&amp;Horloge étoile</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Phase de la Lune</translation>
    </message>
    <message>
        <source>&amp;SysTray</source>
        <translation>&amp;Zone de notification</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Stop Sound</source>
        <translation>Arrêter le &amp;son</translation>
    </message>
    <message>
        <source>S&amp;tart Minimized</source>
        <translation>Dé&amp;marrer réduit</translation>
    </message>
    <message>
        <source>Lunar Phase</source>
        <translation>Phase lunaire</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>Ré&amp;duire</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>A tray menu item that opens the About window.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>Navigateur Internet</translation>
    </message>
    <message>
        <source>Select City from Database</source>
        <translation>Choisir une ville dans la base de données</translation>
    </message>
    <message>
        <source>Edit Current City</source>
        <translation>Modifier la ville actuelle</translation>
    </message>
    <message>
        <source>Create Reports of Nuvar Times</source>
        <translation>Créer des rapports des horaires Nuvar</translation>
    </message>
    <message>
        <source>View Lunar Phases for Two Centuries</source>
        <translation>Voir les phases lunaires sur deux siècles</translation>
    </message>
    <message>
        <source>About Nuvar</source>
        <translation>À propos de Nuvar</translation>
    </message>
    <message>
        <source>Nuvar Timings Software Brenlo Software Zododurazid</source>
        <translation>Logiciel d&apos;horaires Nuvar Brenlo Software Zododurazid</translation>
    </message>
</context>
<context>
    <name>nuvar::MoonDialog</name>
    <message>
        <source>NEW</source>
        <extracomment>A phase of the Moon: new Moon.</extracomment>
        <translation>NOUVELLE LUNE</translation>
    </message>
    <message>
        <source>Evening crescent</source>
        <translation>Croissant du soir</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Waxing gibbous</source>
        <translation>Gibbeuse croissante</translation>
    </message>
    <message>
        <source>FULL</source>
        <extracomment>A phase of the Moon: full Moon.</extracomment>
        <translation>PLEINE LUNE</translation>
    </message>
    <message>
        <source>Waning gibbous</source>
        <translation>Gibbeuse décroissante</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>Morning crescent</source>
        <translation>Croissant du matin</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>new Moon</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>full Moon</source>
        <translation>Pleine lune</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>Moon Phase Calculation</source>
        <translation>Calcul de la phase lunaire</translation>
    </message>
    <message>
        <source>Click the Calendar for a date to see the Lunar details</source>
        <translation>Cliquez sur une date du calendrier pour voir les détails de la Lune</translation>
    </message>
    <message>
        <source>1 day past %1</source>
        <translation>%1 il y a 1 jour</translation>
    </message>
    <message>
        <source>1 day before %1</source>
        <translation>%1 dans 1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%n days past %1</source>
        <extracomment>%n days (more than one) after the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%1 il y a %n jour</numerusform>
            <numerusform>%1 il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before %1</source>
        <extracomment>%n days (more than one) before the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%1 dans %n jour</numerusform>
            <numerusform>%1 dans %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Moons&apos;s Distance is %1Earth Radii
Moon&apos;s Zodiac is %2
Moon&apos;s Ecliptic latitude is %3
Moon&apos;s Ecliptic longitude is %4</source>
        <extracomment>&quot;Earth Radii&quot; follows the number without a blank in English.</extracomment>
        <translation>Distance de la Lune : %1 rayons terrestres
Signe zodiacal de la Lune : %2
Latitude écliptique de la Lune : %3
Longitude écliptique de la Lune : %4</translation>
    </message>
    <message>
        <source>
Moon&apos;s Age is %1 Days
%2</source>
        <extracomment>Follows the phase and the Hijri date: %1 the Moon&apos;s age in days, %2 the phase&apos;s name.</extracomment>
        <translation>
Âge de la Lune : %1 jours
%2</translation>
    </message>
    <message>
        <source>%1
 Hijri Date %2</source>
        <extracomment>%1 the phase (&quot;2 days before full Moon&quot;), %2 the Hijri date (day, then month and year).</extracomment>
        <translation>%1
 Date hégirienne : %2</translation>
    </message>
    <message>
        <source>%1 Error Number:%2</source>
        <translation>%1 Numéro d&apos;erreur : %2</translation>
    </message>
</context>
<context>
    <name>nuvar::NewLocationWindow</name>
    <message>
        <source>City:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Région :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude :</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude :</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <extracomment>The time zone&apos;s offset from UTC in hours, or its name.</extracomment>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>CityId:</source>
        <extracomment>The city&apos;s number in the database.</extracomment>
        <translation>N° de ville :</translation>
    </message>
    <message>
        <source>Metres Above Sea Level</source>
        <translation>Mètres au-dessus de la mer</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Recently Used Locations</source>
        <translation>Lieux récemment utilisés</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>École hanafite</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Ac&amp;tualiser</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>A button: takes the shown location as the current one.</extracomment>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Moves to the first recent location.</extracomment>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Moves to the previous recent location.</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Moves to the next recent location.</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>Moves to the last recent location.</extracomment>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Add record</source>
        <translation>Ajouter un enregistrement</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <extracomment>%1 is the shown row&apos;s position among the recent locations.</extracomment>
        <translation>Enregistrement : %1</translation>
    </message>
</context>
<context>
    <name>nuvar::PeriodDialog</name>
    <message>
        <source>Any Period</source>
        <translation>Période au choix</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
    </message>
</context>
<context>
    <name>nuvar::QtSoundPlayer</name>
    <message>
        <source>&quot;%1&quot; is not installed</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;).</extracomment>
        <translation>« %1 » n&apos;est pas installé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded (%2)</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;), %2 why its library does not load.</extracomment>
        <translation>« %1 » ne peut pas être chargé (%2)</translation>
    </message>
    <message>
        <source>the sound back end %1</source>
        <extracomment>%1 says what became of the back end that decodes and plays sounds (&quot;ffmpeg&quot; is not installed).</extracomment>
        <translation>le moteur audio %1</translation>
    </message>
</context>
<context>
    <name>nuvar::ReportDialog</name>
    <message>
        <source>Create Nuvar Times for a year</source>
        <translation>Créer les horaires Nuvar pour une année</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button that writes the report for the chosen city.</extracomment>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>École hanafite</translation>
    </message>
    <message>
        <source>Write the report as a web page to print, as CSV for a spreadsheet, or as iCalendar to import into a calendar</source>
        <translation>Écrire le rapport en page web à imprimer, en CSV pour un tableur ou en iCalendar à importer dans un agenda</translation>
    </message>
    <message>
        <source>Create report for a period of:</source>
        <translation>Créer un rapport pour une période de :</translation>
    </message>
    <message>
        <source>One Year</source>
        <translation>Un an</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>Un mois</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>Une semaine</translation>
    </message>
    <message>
        <source>Any Period</source>
        <translation>Période au choix</translation>
    </message>
    <message>
        <source>366 days from 1 January of this year</source>
        <translation>366 jours à partir du 1er janvier de cette année</translation>
    </message>
    <message>
        <source>This calendar month</source>
        <translation>Ce mois civil</translation>
    </message>
    <message>
        <source>Seven days from today</source>
        <translation>Sept jours à partir d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>From one day to another, at most ten years</source>
        <translation>D&apos;un jour à un autre, dix ans au plus</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Add it to the database.</source>
        <translation>désolé, votre ville est introuvable... Ajoutez-la à la base de données.</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Rapport écrit : %1</translation>
    </message>
    <message>
        <source>The report was written to
%1
but no program could be found to open it.</source>
        <translation>Le rapport a été écrit dans
%1
mais aucun programme n&apos;a été trouvé pour l&apos;ouvrir.</translation>
    </message>
</context>
<context>
    <name>nuvar::SelectCityDialog</name>
    <message>
        <source>Select your city</source>
        <translation>Choisissez votre ville</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button: takes the city chosen in the lists.</extracomment>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Do you want to add it to the database?</source>
        <translation>désolé, votre ville est introuvable... Voulez-vous l&apos;ajouter à la base de données ?</translation>
    </message>
</context>
<context>
    <name>nuvar::SettingsWindow</name>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Chourouk</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Dhohr</translation>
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
        <translation>Icha</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crème</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Menthe</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Set Sounds</source>
        <translation>Régler les sons</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Interface Settings</source>
        <translation>Paramètres de l&apos;interface</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Clock Settings</source>
        <translation>Paramètres de l&apos;horloge</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Startup options</source>
        <translation>Options de démarrage</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>Méthode de calcul</translation>
    </message>
    <message>
        <source>Other file...</source>
        <translation>Autre fichier...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>Valeurs négatives pour l&apos;ouest </translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Hémisphère nord</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>Altitude en mètres</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Asr hanafi</translation>
    </message>
    <message>
        <source>Enable Adan</source>
        <extracomment>Adan: the call to prayer</extracomment>
        <translation>Activer l&apos;adhan</translation>
    </message>
    <message>
        <source>Play %1</source>
        <extracomment>The play button&apos;s name, for a screen reader; %1 is its list&apos;s caption (&quot;Select Adan&quot;)</extracomment>
        <translation>Écouter : %1</translation>
    </message>
    <message>
        <source>Select Adan</source>
        <extracomment>The file dialog&apos;s filter; %1 lists the patterns (*.mp3 *.wav ...)</extracomment>
        <translation>Choisir l&apos;adhan</translation>
    </message>
    <message>
        <source>Select Fajr Adan</source>
        <translation>Adhan du Fajr</translation>
    </message>
    <message>
        <source>Enable Warning</source>
        <translation>Activer l&apos;alerte</translation>
    </message>
    <message>
        <source>Warning Minutes before Adan</source>
        <translation>Minutes avant l&apos;adhan</translation>
    </message>
    <message>
        <source>Warning Text</source>
        <translation>Texte de l&apos;avertissement</translation>
    </message>
    <message>
        <source>Default Twilight Angle</source>
        <translation>Angle par défaut</translation>
    </message>
    <message>
        <source>Twilight Angle for Fajr</source>
        <translation>Angle pour le Fajr</translation>
    </message>
    <message>
        <source>Twilight Angle for Isha</source>
        <translation>Angle pour l&apos;Icha</translation>
    </message>
    <message>
        <source>Follow daylight saving time</source>
        <translation>Suivre l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Transparency Level</source>
        <translation>Niveau de transparence</translation>
    </message>
    <message>
        <source>Speak the greeting at start</source>
        <translation>Prononcer la salutation au démarrage</translation>
    </message>
    <message>
        <source>Animate the tray icon</source>
        <translation>Animer l&apos;icône de notification</translation>
    </message>
    <message>
        <source>&amp;Desktop notifications</source>
        <translation>Notifications du &amp;bureau</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Notifications du bureau</translation>
    </message>
    <message>
        <source>The warning and the adhan also show as notifications</source>
        <translation>L&apos;avertissement et l&apos;adhan s&apos;affichent aussi en notifications</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>Horloge 24 heures</translation>
    </message>
    <message>
        <source>Latin digits</source>
        <translation>Chiffres latins</translation>
    </message>
    <message>
        <source>Times and dates in the digits 0 to 9 in every language</source>
        <extracomment>Tooltip of &quot;Latin digits&quot;: times and dates in 0-9 rather than the language&apos;s own digits</extracomment>
        <translation>Heures et dates en chiffres de 0 à 9 dans toutes les langues</translation>
    </message>
    <message>
        <source>Hour Hand Color</source>
        <translation>Couleur de l&apos;aiguille des heures</translation>
    </message>
    <message>
        <source>Minute Hand Color</source>
        <translation>Couleur de l&apos;aiguille des minutes</translation>
    </message>
    <message>
        <source>Second Hand Color</source>
        <translation>Couleur de l&apos;aiguille des secondes</translation>
    </message>
    <message>
        <source>Clock Face </source>
        <translation>Cadran </translation>
    </message>
    <message>
        <source>Start at login?</source>
        <translation>Lancer à la connexion ?</translation>
    </message>
    <message>
        <source>Start Minimised?</source>
        <translation>Démarrer réduit ?</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Méthode</translation>
    </message>
    <message>
        <source>&amp;High latitudes</source>
        <translation>&amp;Haute latitude</translation>
    </message>
    <message>
        <source>Custom angles: Fajr</source>
        <translation>Angles choisis : Fajr</translation>
    </message>
    <message>
        <source>or Isha minutes after Maghrib</source>
        <translation>ou Icha, minutes après le Maghrib</translation>
    </message>
    <message>
        <source>Minutes added to each time</source>
        <translation>Minutes ajoutées à chaque horaire</translation>
    </message>
    <message>
        <source>Hijri date adjustment (days)</source>
        <translation>Décalage hégirien (jours)</translation>
    </message>
    <message>
        <source>Whole minutes from -30 to 30</source>
        <translation>Minutes entières de -30 à 30</translation>
    </message>
    <message>
        <source>Whole days from -2 to 2, after the local sighting</source>
        <translation>Jours entiers de -2 à 2, selon l&apos;observation locale du croissant</translation>
    </message>
    <message>
        <source>Classic (the Calculation tab&apos;s angles)</source>
        <translation>Classique (angles de l&apos;onglet Calcul)</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;The custom Fajr angle&quot;), %2 what it takes</extracomment>
        <translation>%1 accepte %2.</translation>
    </message>
    <message>
        <source>The custom Fajr angle</source>
        <translation>L&apos;angle personnalisé du Fajr</translation>
    </message>
    <message>
        <source>The custom Isha angle</source>
        <translation>L&apos;angle personnalisé de l&apos;Icha</translation>
    </message>
    <message>
        <source>The custom Isha minutes</source>
        <translation>Les minutes personnalisées de l&apos;Icha</translation>
    </message>
    <message>
        <source>The %1 offset</source>
        <extracomment>%1 is a prayer time&apos;s name (&quot;Fajr&quot;)</extracomment>
        <translation>Le décalage pour %1</translation>
    </message>
    <message>
        <source>The Hijri date adjustment</source>
        <translation>L&apos;ajustement de la date hégirienne</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <translation>Sons (%1)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>The settings were not stored.</source>
        <translation>Les paramètres n&apos;ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>Method&apos;s own: %1</source>
        <extracomment>The high-latitude rule that the chosen method uses; %1 is that rule (&quot;middle of the night&quot;)</extracomment>
        <translation>Selon la méthode : %1</translation>
    </message>
    <message>
        <source>This will cancel all setting changes!</source>
        <translation>Toutes les modifications des paramètres seront annulées !</translation>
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
        <translation>Chaque prière en son temps</translation>
    </message>
    <message>
        <source>Copyright (C) Brenlo Software</source>
        <translation>Copyright (C) Brenlo Software</translation>
    </message>
    <message>
        <source>Linux desktop</source>
        <translation>Bureau Linux</translation>
    </message>
    <message>
        <source>Free to use and to share. The times are computed from the Sun&apos;s position; check them against your local mosque before you rely on them.</source>
        <translation>Libre d&apos;utilisation et de partage. Les horaires sont calculés d&apos;après la position du Soleil ; vérifiez-les auprès de votre mosquée avant de vous y fier.</translation>
    </message>
    <message>
        <source>nuvar is starting</source>
        <translation>nuvar démarre</translation>
    </message>
</context>
<context>
    <name>nuvar::StarWindow</name>
    <message>
        <source>Nuvar Timings</source>
        <translation>Horaires Nuvar</translation>
    </message>
</context>
<context>
    <name>readCityRow</name>
    <message>
        <source>%1 %2 lies outside %3 to %4</source>
        <extracomment>%1 is a column&apos;s name (Latitude), %2 its stored value, %3 to %4 the range it must lie in.</extracomment>
        <translation>%1 %2 hors de l&apos;intervalle %3 à %4</translation>
    </message>
    <message>
        <source>the stored city %1 (CityId %2) is not used: its %3</source>
        <extracomment>%1 is a city&apos;s name, %2 its number in the database, %3 the numbers out of range.</extracomment>
        <translation>la ville enregistrée %1 (CityId %2) n&apos;est pas utilisée : %3</translation>
    </message>
</context>
</TS>
