<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>AlertNotifications</name>
    <message>
        <source>It is time for Adan.</source>
        <extracomment>The notification at the prayer&apos;s time; Adan is the call to prayer.</extracomment>
        <translation>Telah masuk waktu azan.</translation>
    </message>
    <message>
        <source>Stop adhan</source>
        <extracomment>The notification&apos;s button that stops the call to prayer being played.</extracomment>
        <translation>Hentikan azan</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Panggilan prosedur atau argumen tidak sah</translation>
    </message>
    <message>
        <source>Overflow</source>
        <extracomment>A number grew too large for its value.</extracomment>
        <translation>Limpahan</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Kehabisan memori</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>An index lies outside the list it points into.</extracomment>
        <translation>Subskrip di luar julat</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Pembahagian dengan sifar</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <extracomment>A value is not of the kind expected (a text where a number belongs).</extracomment>
        <translation>Jenis tidak sepadan</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nama atau nombor fail salah</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fail tidak ditemui</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Cakera penuh</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <extracomment>A file ended before everything expected in it was read.</extracomment>
        <translation>Input melepasi hujung fail</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Kebenaran ditolak</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Ralat capaian laluan/fail</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Laluan tidak ditemui</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <extracomment>An empty value where one is needed.</extracomment>
        <translation>Penggunaan Null tidak sah</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Format fail tidak sah</translation>
    </message>
    <message>
        <source>Object required</source>
        <extracomment>Something the program works with is missing.</extracomment>
        <translation>Objek diperlukan</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <extracomment>A picture file that cannot be loaded.</extracomment>
        <translation>Gambar tidak sah</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Ralat pangkalan data</translation>
    </message>
    <message>
        <source>No current record</source>
        <extracomment>No row of the database is chosen.</extracomment>
        <translation>Tiada rekod semasa</translation>
    </message>
    <message>
        <source>The city id belongs to another city in the database</source>
        <translation>Id bandar ini milik bandar lain dalam pangkalan data</translation>
    </message>
    <message>
        <source>Could not find the database file</source>
        <translation>Fail pangkalan data tidak ditemui</translation>
    </message>
    <message>
        <source>The database file is damaged or is not a database</source>
        <translation>Fail pangkalan data rosak atau bukan pangkalan data</translation>
    </message>
    <message>
        <source>The database has no such table</source>
        <translation>Pangkalan data tiada jadual sedemikian</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>Pangkalan data dikunci oleh program lain</translation>
    </message>
    <message>
        <source>Item not found in this collection</source>
        <extracomment>A column or value the program looks for is missing.</extracomment>
        <translation>Item tidak ditemui dalam koleksi ini</translation>
    </message>
    <message>
        <source>No speech engine is available</source>
        <extracomment>No text-to-speech engine is installed or running.</extracomment>
        <translation>Tiada enjin pertuturan tersedia</translation>
    </message>
</context>
<context>
    <name>Localisation</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Lihat</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Bar &amp;Alat</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Bar S&amp;tatus</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Segar Semula</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Pilihan...</translation>
    </message>
    <message>
        <source>&amp;Web Browser</source>
        <translation>Pelayar &amp;Web</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Alat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Bantuan</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Kandungan</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Cari Bantuan Mengenai...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <extracomment>The Help menu&apos;s item; the program&apos;s name follows it</extracomment>
        <translation>&amp;Perihal </translation>
    </message>
</context>
<context>
    <name>LocationStore</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>folder %1 tidak dapat dibuat</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 tidak dapat dibaca: %2</translation>
    </message>
    <message>
        <source>City not found in database</source>
        <translation>Bandar tidak ditemui dalam pangkalan data</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>Pilih bandar daripada pangkalan data</translation>
    </message>
</context>
<context>
    <name>MethodTitles</name>
    <message>
        <source>Muslim World League</source>
        <translation>Liga Muslim Sedunia</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>Pihak Berkuasa Ukur Am Mesir</translation>
    </message>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>Universiti Sains Islam, Karachi</translation>
    </message>
    <message>
        <source>Umm al-Qura University, Makkah</source>
        <translation>Universiti Umm al-Qura, Makkah</translation>
    </message>
    <message>
        <source>Dubai (UAE)</source>
        <translation>Dubai (UAE)</translation>
    </message>
    <message>
        <source>Moonsighting Committee Worldwide</source>
        <translation>Moonsighting Committee Worldwide</translation>
    </message>
    <message>
        <source>Islamic Society of North America</source>
        <translation>Islamic Society of North America (ISNA)</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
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
        <translation>Institut Geofizik, Universiti Tehran</translation>
    </message>
    <message>
        <source>Diyanet (Turkey)</source>
        <translation>Diyanet (Turki)</translation>
    </message>
    <message>
        <source>Union des Organisations Islamiques de France</source>
        <translation>Union des Organisations Islamiques de France</translation>
    </message>
    <message>
        <source>Spiritual Administration of Muslims of Russia</source>
        <translation>Lembaga Kerohanian Muslim Rusia</translation>
    </message>
    <message>
        <source>Ministry of Habous, Morocco</source>
        <translation>Kementerian Habous, Maghribi</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs and Wakfs, Algeria</source>
        <translation>Kementerian Agama dan Wakaf, Algeria</translation>
    </message>
    <message>
        <source>Ministry of Religious Affairs, Tunisia</source>
        <translation>Kementerian Hal Ehwal Agama, Tunisia</translation>
    </message>
    <message>
        <source>Ministry of Awqaf and Islamic Affairs, Jordan</source>
        <translation>Kementerian Wakaf, Jordan</translation>
    </message>
    <message>
        <source>Gulf region</source>
        <translation>Rantau Teluk</translation>
    </message>
    <message>
        <source>Custom angles</source>
        <extracomment>The method whose Fajr and Isha angles the user types</extracomment>
        <translation>Sudut tersuai</translation>
    </message>
    <message>
        <source>the method&apos;s own</source>
        <extracomment>The high-latitude rule: the one the chosen calculation method uses</extracomment>
        <translation>ikut kaedah</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The high-latitude rule: no rule</extracomment>
        <translation>tiada</translation>
    </message>
    <message>
        <source>middle of the night</source>
        <translation>pertengahan malam</translation>
    </message>
    <message>
        <source>one seventh of the night</source>
        <translation>satu pertujuh malam</translation>
    </message>
    <message>
        <source>twilight angle</source>
        <translation>sudut fajar/senja</translation>
    </message>
    <message>
        <source>seasonal minutes</source>
        <translation>minit bermusim</translation>
    </message>
</context>
<context>
    <name>PrayerAlerts</name>
    <message>
        <source>It is time for Adan. Adan is currently disabled. To hear adan change the settings. </source>
        <extracomment>Shown at the prayer&apos;s time; Adan is the call to prayer</extracomment>
        <translation>Telah masuk waktu azan. Azan sedang dilumpuhkan. Untuk mendengar azan, ubah tetapan. </translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Syuruk</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Zohor</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isyak</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes remain for %1</source>
        <extracomment>The spoken warning: %n is the number of minutes, %1 the prayer&apos;s name (or sunrise)</extracomment>
        <translation>
            <numerusform>%n minit lagi menjelang %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is now %n minutes for adan of %1 . Warnings are disabled. To enable warnings, select options.</source>
        <extracomment>Shown at the warning&apos;s minute: %n is the number of minutes, %1 the prayer&apos;s name; adan is the call to prayer</extracomment>
        <translation>
            <numerusform>Sekarang %n minit lagi menjelang azan %1 . Amaran dilumpuhkan. Untuk mendayakannya, buka pilihan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrayerWords</name>
    <message>
        <source>FAJR</source>
        <extracomment>The countdown&apos;s name of the dawn prayer, written in capitals in English.</extracomment>
        <translation>SUBUH</translation>
    </message>
    <message>
        <source>SUNRISE</source>
        <extracomment>The countdown&apos;s name of sunrise, written in capitals in English.</extracomment>
        <translation>SYURUK</translation>
    </message>
    <message>
        <source>ZUHR</source>
        <extracomment>The countdown&apos;s name of the noon prayer, written in capitals in English.</extracomment>
        <translation>ZOHOR</translation>
    </message>
    <message>
        <source>ASR</source>
        <extracomment>The countdown&apos;s name of the afternoon prayer, written in capitals in English.</extracomment>
        <translation>ASAR</translation>
    </message>
    <message>
        <source>MAGRIB</source>
        <extracomment>The countdown&apos;s name of the sunset prayer, written in capitals in English.</extracomment>
        <translation>MAGHRIB</translation>
    </message>
    <message>
        <source>ISHA</source>
        <extracomment>The countdown&apos;s name of the night prayer, written in capitals in English.</extracomment>
        <translation>ISYAK</translation>
    </message>
    <message>
        <source>Fajr</source>
        <extracomment>The dawn prayer, a column of the time table.</extracomment>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>Sun Rise</source>
        <extracomment>Sunrise, a column of the time table.</extracomment>
        <translation>Syuruk</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <extracomment>The noon prayer, a column of the time table.</extracomment>
        <translation>Zohor</translation>
    </message>
    <message>
        <source>Asr</source>
        <extracomment>The afternoon prayer, a column of the time table.</extracomment>
        <translation>Asar</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <extracomment>The sunset prayer, a column of the time table.</extracomment>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <extracomment>The night prayer, a column of the time table.</extracomment>
        <translation>Isyak</translation>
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
        <translation>Rabiulawal</translation>
    </message>
    <message>
        <source>Rabi Ul Akhar</source>
        <translation>Rabiulakhir</translation>
    </message>
    <message>
        <source>Jamad Ul Awwal</source>
        <translation>Jamadilawal</translation>
    </message>
    <message>
        <source>Jamad Ul Akhar</source>
        <translation>Jamadilakhir</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>Rejab</translation>
    </message>
    <message>
        <source>Sha&apos;aban</source>
        <translation>Syaaban</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <translation>Syawal</translation>
    </message>
    <message>
        <source>Dhul Qa&apos;ad</source>
        <translation>Zulkaedah</translation>
    </message>
    <message>
        <source>Dhul Hijja</source>
        <translation>Zulhijjah</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Jam</translation>
    </message>
    <message numerus="yes">
        <source>%n Hours</source>
        <extracomment>The hours of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n Jam</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 Minit</translation>
    </message>
    <message numerus="yes">
        <source>%n Minutes</source>
        <extracomment>The minutes of the countdown; %n is more than one.</extracomment>
        <translation>
            <numerusform>%n Minit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 for %3</source>
        <extracomment>The countdown: %1 the hours (&quot;2 Hours&quot;), %2 the minutes (&quot;15 Minutes&quot;), %3 the prayer.</extracomment>
        <translation>%1 %2 lagi menjelang %3</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>The countdown under an hour: %1 the minutes (&quot;15 Minutes&quot;), %2 the prayer.</extracomment>
        <translation>%1 lagi menjelang %2</translation>
    </message>
    <message>
        <source>Twilight lasts all night: Fajr and Isha follow the high-latitude rule</source>
        <translation>Senja berlarutan sepanjang malam: Subuh dan Isyak mengikut peraturan latitud tinggi</translation>
    </message>
    <message>
        <source>Twilight lasts all night: no Fajr or Isha time without a high-latitude rule</source>
        <translation>Senja berlarutan sepanjang malam: tanpa peraturan latitud tinggi tiada waktu Subuh atau Isyak</translation>
    </message>
    <message>
        <source>Polar day: the Sun does not set today</source>
        <translation>Siang kutub: Matahari tidak terbenam hari ini</translation>
    </message>
    <message>
        <source>Polar night: the Sun does not rise today</source>
        <translation>Malam kutub: Matahari tidak terbit hari ini</translation>
    </message>
    <message>
        <source>Qibla Direction= %1 Degrees from North Anticlockwise</source>
        <extracomment>%1 is an angle in degrees, such as 67.36.</extracomment>
        <translation>Arah Kiblat= %1 darjah dari Utara, lawan arah jam</translation>
    </message>
</context>
<context>
    <name>ProgramPaths</name>
    <message>
        <source>HOME is not set to a folder, so there is no place for the settings and the city database (set HOME, or XDG_CONFIG_HOME and XDG_DATA_HOME)</source>
        <translation>HOME tidak ditetapkan kepada sebuah folder, jadi tiada tempat untuk tetapan dan pangkalan data bandar (tetapkan HOME, atau XDG_CONFIG_HOME dan XDG_DATA_HOME)</translation>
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
        <translation>%1: perubahan ini akan menjadikannya lebih besar daripada %2 MB, saiz yang tidak dibaca oleh program</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a symbolic link, which the program does not follow</source>
        <translation>pautan simbolik, yang tidak diikuti oleh program</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>FIFO, bukan fail biasa</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>peranti, bukan fail biasa</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>folder, bukan fail biasa</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>soket, bukan fail biasa</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>bukan fail biasa</translation>
    </message>
    <message>
        <source>larger than %1 MB, not read</source>
        <extracomment>%1 is the largest size the program reads, in megabytes.</extracomment>
        <translation>lebih besar daripada %1 MB, tidak dibaca</translation>
    </message>
    <message numerus="yes">
        <source>another program has held the lock for %n s</source>
        <extracomment>%n is a number of seconds.</extracomment>
        <translation>
            <numerusform>program lain telah memegang kuncinya selama %n saat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPeriod</name>
    <message>
        <source>The last day lies before the first.</source>
        <translation>Hari terakhir jatuh sebelum hari pertama.</translation>
    </message>
    <message numerus="yes">
        <source>A report covers at most %n years.</source>
        <translation>
            <numerusform>Laporan meliputi paling lama %n tahun.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.</source>
        <translation>Data bandar daripada GeoNames (www.geonames.org), dilesenkan di bawah CC BY 4.0.</translation>
    </message>
    <message>
        <source>Nuvar Times for City %1</source>
        <extracomment>The title of the report page and of the calendar; %1 is the city&apos;s name.</extracomment>
        <translation>Waktu Nuvar bagi Bandar %1</translation>
    </message>
    <message>
        <source>Method</source>
        <extracomment>The caption of the calculation method&apos;s name.</extracomment>
        <translation>Kaedah</translation>
    </message>
    <message>
        <source>%1, Fajr %2, Isha %3</source>
        <extracomment>%1 the method&apos;s name, %2 the Sun&apos;s angle for Fajr, %3 Isha&apos;s angle or minutes.</extracomment>
        <translation>%1, Subuh %2, Isyak %3</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Latitud tinggi</translation>
    </message>
    <message>
        <source>Classic, Fajr %1, Isha %2</source>
        <extracomment>The program&apos;s own method: %1 and %2 the Sun&apos;s angles for Fajr and Isha.</extracomment>
        <translation>Klasik, Subuh %1, Isyak %2</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <extracomment>The caption of the minutes the user added to the times.</extracomment>
        <translation>Dilaraskan</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarikh</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Syuruk</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Zohor</translation>
    </message>
    <message>
        <source>Asr (Shafi)</source>
        <translation>Asar (Syafie)</translation>
    </message>
    <message>
        <source>Asr (Hanafi)</source>
        <translation>Asar (Hanafi)</translation>
    </message>
    <message>
        <source>Magrib</source>
        <extracomment>The sunset prayer, a column of the report (spelt &quot;Magrib&quot; there).</extracomment>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isyak</translation>
    </message>
    <message>
        <source>Made with nuvar %1, prayer times for the Linux desktop.</source>
        <translation>Dibuat dengan nuvar %1, waktu solat untuk desktop Linux.</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language (&quot;ar&quot;, &quot;de&quot;), written into the report page. Not shown.</extracomment>
        <translation>ms</translation>
    </message>
    <message numerus="yes">
        <source>%n min after Maghrib</source>
        <translation>
            <numerusform>%n minit selepas Maghrib</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no sound output was found</source>
        <translation>tiada output bunyi ditemui</translation>
    </message>
    <message>
        <source>the sound output &quot;%1&quot; cannot be opened</source>
        <extracomment>%1 is the name of the sound card or sound server&apos;s output.</extracomment>
        <translation>output bunyi &quot;%1&quot; tidak dapat dibuka</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <extracomment>%1 says why: &quot;no sound output was found&quot;, &quot;the sound back end ... is not installed&quot;.</extracomment>
        <translation>Tiada bunyi: %1</translation>
    </message>
</context>
<context>
    <name>WindowPlatform</name>
    <message>
        <source>This Wayland session does not let nuvar shape, place or keep its windows on top, nor make them translucent; with Xwayland it can.</source>
        <translation>Sesi Wayland ini tidak membenarkan nuvar membentuk, meletakkan atau mengekalkan tetingkapnya di atas, mahupun menjadikannya lut sinar; dengan Xwayland ia boleh.</translation>
    </message>
</context>
<context>
    <name>getField</name>
    <message>
        <source>Select Country</source>
        <translation>Pilih Negara</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Pilih Negeri</translation>
    </message>
    <message>
        <source>Select City</source>
        <translation>Pilih Bandar</translation>
    </message>
    <message>
        <source>Select %1</source>
        <extracomment>%1 is the name of a database column.</extracomment>
        <translation>Pilih %1</translation>
    </message>
    <message>
        <source>Please wait..... Loading Cities of the world...</source>
        <translation>Sila tunggu..... Memuatkan bandar-bandar dunia...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n Cities of the world...</source>
        <translation>
            <numerusform>%n bandar dunia dimuatkan...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>loadSettings</name>
    <message>
        <source>%1 does not convert; its default %2 is used</source>
        <translation>%1 tidak dapat ditukar; nilai lalainya %2 digunakan</translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1; they could not be kept aside, so the file is left as it is</source>
        <translation>
            <numerusform>%n baris tidak boleh dibaca dalam %1; baris itu tidak dapat diasingkan, jadi fail dibiarkan seperti sedia ada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable lines in %1, kept in %2</source>
        <translation>
            <numerusform>%n baris tidak boleh dibaca dalam %1, disimpan dalam %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>nuvar::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3: the program&apos;s version numbers</extracomment>
        <translation>Versi %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Maklumat &amp;Sistem...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name</extracomment>
        <translation>Perihal %1</translation>
    </message>
    <message>
        <source> Nuvar Timings and Qibla direction for anywhere in the Universe.Also calculates Lunar Phase for any day in this century or the next </source>
        <translation> Waktu Nuvar dan arah kiblat bagi mana-mana tempat di alam semesta. Juga mengira fasa bulan bagi mana-mana hari dalam abad ini atau abad berikutnya </translation>
    </message>
    <message>
        <source> If you like this software Please make Dua for the author. 
If you would like to show your appreciation, a gift to the author is welcome.</source>
        <translation> Jika anda menyukai perisian ini, sila doakan pembuatnya. 
Jika anda ingin menunjukkan penghargaan, hadiah kepada pembuatnya amat dialu-alukan.</translation>
    </message>
    <message>
        <source>City data from GeoNames (www.geonames.org), licensed under CC BY 4.0.
Built on Qt (LGPL 3), ICU (Unicode licence), SQLite (public domain) and flite (BSD-style licence).</source>
        <translation>Data bandar daripada GeoNames (www.geonames.org), dilesenkan di bawah CC BY 4.0.
Dibina atas Qt (LGPL 3), ICU (lesen Unicode), SQLite (domain awam) dan flite (lesen gaya BSD).</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Maklumat sistem tidak tersedia buat masa ini</translation>
    </message>
</context>
<context>
    <name>nuvar::CheckedBoxes</name>
    <message>
        <source>a number of degrees from -90 to 90</source>
        <translation>darjah dari -90 hingga 90</translation>
    </message>
    <message>
        <source>a number of degrees from -180 to 180</source>
        <translation>darjah dari -180 hingga 180</translation>
    </message>
    <message>
        <source>a number of hours from -12 to 14 or a time zone name such as Asia/Karachi</source>
        <translation>bilangan jam dari -12 hingga 14 atau nama zon waktu seperti Asia/Karachi</translation>
    </message>
    <message>
        <source>a number of metres from -500 to 9000</source>
        <translation>bilangan meter dari -500 hingga 9000</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>nombor bulat dari 0 hingga 255</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;Latitude&quot;), %2 what it takes (&quot;a number of degrees from -90 to 90&quot;)</extracomment>
        <translation>%1 menerima %2.</translation>
    </message>
    <message>
        <source>%1 Nothing was stored.</source>
        <extracomment>%1 says what the box takes (&quot;Latitude takes a number of degrees from -90 to 90.&quot;)</extracomment>
        <translation>%1 Tiada apa-apa yang disimpan.</translation>
    </message>
</context>
<context>
    <name>nuvar::CitySelectionFrame</name>
    <message>
        <source>Country</source>
        <translation>Negara</translation>
    </message>
    <message>
        <source>Region/State</source>
        <translation>Wilayah/Negeri</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Bandar</translation>
    </message>
    <message>
        <source>Selct your Country, Region or State and City</source>
        <translation>Pilih Negara, Wilayah atau Negeri, dan Bandar anda</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>Sila tunggu... Memuatkan bandar-bandar dunia...</translation>
    </message>
    <message>
        <source>Select a country first</source>
        <translation>Pilih negara terlebih dahulu</translation>
    </message>
    <message>
        <source>Select a country and region first</source>
        <translation>Pilih negara dan negeri terlebih dahulu</translation>
    </message>
</context>
<context>
    <name>nuvar::DegreesMinutesEdit</name>
    <message>
        <source>Degrees</source>
        <translation>Darjah</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minit</translation>
    </message>
</context>
<context>
    <name>nuvar::EditCityDialog</name>
    <message>
        <source>Edit City</source>
        <translation>Sunting Bandar</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Bandar</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Negeri</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Negara</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zon Waktu</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>Nilai negatif untuk Barat </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Simpan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Asar Hanafi</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Hemisfera Utara</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>Ketinggian (m)</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>Sudut</translation>
    </message>
    <message>
        <source>The city was not saved; the database is unchanged.</source>
        <translation>Bandar tidak disimpan; pangkalan data tidak berubah.</translation>
    </message>
</context>
<context>
    <name>nuvar::LocationsGridWindow</name>
    <message>
        <source>CityId</source>
        <translation>ID Bandar</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Bandar</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Negeri</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Negara</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <extracomment>Column heading: the time zone&apos;s offset from UTC in hours.</extracomment>
        <translation>Zon Waktu</translation>
    </message>
    <message>
        <source>MSL</source>
        <extracomment>Column heading: height in metres above mean sea level.</extracomment>
        <translation>Ketinggian</translation>
    </message>
    <message>
        <source>isHanafi</source>
        <extracomment>Column heading: whether Asr is reckoned by the Hanafi school.</extracomment>
        <translation>Hanafi</translation>
    </message>
    <message>
        <source>isNorthernHemisphere</source>
        <translation>Hemisfera Utara</translation>
    </message>
    <message>
        <source>TwilightAngle</source>
        <extracomment>Column heading: the Sun&apos;s depth below the horizon for Fajr and Isha.</extracomment>
        <translation>Sudut Fajar/Senja</translation>
    </message>
    <message>
        <source>ZoneName</source>
        <extracomment>Column heading: the time zone&apos;s name, such as Asia/Karachi.</extracomment>
        <translation>Nama Zon</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Pilih Lokasi</translation>
    </message>
    <message>
        <source>Type to find a city</source>
        <translation>Taip untuk mencari bandar</translation>
    </message>
    <message>
        <source>A city, region or country, or part of its name; accents and case do not matter. To narrow a city&apos;s name, add a comma and the region, then another and the country: &quot;Hyderabad, , Pakistan&quot;</source>
        <translation>Bandar, negeri atau negara, atau sebahagian namanya; aksen dan huruf besar/kecil tidak penting. Untuk mengecilkan carian nama bandar, tambah koma dan negeri, kemudian koma lagi dan negara: &quot;Hyderabad, , Pakistan&quot;</translation>
    </message>
    <message>
        <source>Select A City</source>
        <translation>Pilih Bandar</translation>
    </message>
    <message>
        <source>&amp;Select City</source>
        <translation>&amp;Pilih Bandar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>Set the current Location as %1?</source>
        <extracomment>%1 is the chosen city&apos;s name.</extracomment>
        <translation>Jadikan %1 sebagai lokasi semasa?</translation>
    </message>
    <message>
        <source>Current Location Changed!!</source>
        <translation>Lokasi semasa telah ditukar!!</translation>
    </message>
</context>
<context>
    <name>nuvar::MainWindow</name>
    <message>
        <source>Starting up...</source>
        <translation>Sedang bermula...</translation>
    </message>
    <message>
        <source>In the name of, Allah, the Beneficient, the Merciful</source>
        <extracomment>Spoken at the start.</extracomment>
        <translation>Dengan nama Allah Yang Maha Pemurah lagi Maha Penyayang</translation>
    </message>
    <message>
        <source>Location: %1
%2
Latitude: %3
 Longitude: %4
Hijri Date: %5</source>
        <extracomment>The location label&apos;s five lines: %1 the city, %2 its region and country, %3 the latitude, %4 the longitude, %5 the Hijri date (day, then month and year on a line of its own).</extracomment>
        <translation>Lokasi: %1
%2
Latitud: %3
 Longitud: %4
Tarikh Hijrah: %5</translation>
    </message>
    <message>
        <source>Brenlo Nuvar Information</source>
        <translation>Maklumat Brenlo Nuvar</translation>
    </message>
    <message>
        <source>Brenlo Software Zododurazid</source>
        <translation>Brenlo Software Zododurazid</translation>
    </message>
    <message>
        <source>The star clock is hidden: this screen has no room for it beside the main window&apos;s times</source>
        <translation>Jam bintang disembunyikan: skrin ini tiada ruang untuknya di sebelah waktu-waktu pada tetingkap utama</translation>
    </message>
    <message>
        <source>Please wait... Loading Cities of the world...</source>
        <translation>Sila tunggu... Memuatkan bandar-bandar dunia...</translation>
    </message>
    <message>
        <source>Select a City from database</source>
        <translation>Pilih bandar daripada pangkalan data</translation>
    </message>
    <message>
        <source>Bismilla</source>
        <extracomment>Spoken as the tray&apos;s menu opens: &quot;in the name of God&quot;.</extracomment>
        <translation>Bismillah</translation>
    </message>
    <message>
        <source>Nuvar is now Uninstalled!!(Will not start at login)</source>
        <translation>Nuvar kini telah dinyahpasang!! (Tidak akan bermula semasa log masuk)</translation>
    </message>
    <message>
        <source>nuvar help</source>
        <extracomment>The title of the help page (whose text stays in English), as the browser shows it.</extracomment>
        <translation>Bantuan nuvar</translation>
    </message>
    <message>
        <source>Select Country, Region, City</source>
        <translation>Pilih Negara, Negeri, Bandar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokasi</translation>
    </message>
    <message>
        <source>New (Your Latitude and  Longitude)</source>
        <translation>Baharu (Latitud dan Longitud Anda)</translation>
    </message>
    <message>
        <source>Open from Database</source>
        <translation>Buka daripada Pangkalan Data</translation>
    </message>
    <message>
        <source>Edit Existing Location</source>
        <translation>Sunting Lokasi Sedia Ada</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Laporan</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Minimumkan ke Dulang Sistem</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sentiasa di atas</translation>
    </message>
    <message>
        <source>Star &amp;Clock</source>
        <translation>&amp;Jam Bintang</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Nyahpasang</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Bunyi</translation>
    </message>
    <message>
        <source>Moon Phase</source>
        <translation>Fasa Bulan</translation>
    </message>
    <message>
        <source>&amp;SysTray</source>
        <translation>&amp;Dulang Sistem</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Pilihan</translation>
    </message>
    <message>
        <source>&amp;Stop Sound</source>
        <translation>&amp;Hentikan Bunyi</translation>
    </message>
    <message>
        <source>S&amp;tart Minimized</source>
        <translation>&amp;Mula Diminimumkan</translation>
    </message>
    <message>
        <source>Lunar Phase</source>
        <translation>Fasa Bulan</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Pulihkan</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>Mi&amp;nimumkan</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>A tray menu item that opens the About window.</extracomment>
        <translation>Perihal</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Pilihan...</translation>
    </message>
    <message>
        <source>Internet Browser</source>
        <translation>Pelayar Internet</translation>
    </message>
    <message>
        <source>Select City from Database</source>
        <translation>Pilih Bandar daripada Pangkalan Data</translation>
    </message>
    <message>
        <source>Edit Current City</source>
        <translation>Sunting Bandar Semasa</translation>
    </message>
    <message>
        <source>Create Reports of Nuvar Times</source>
        <translation>Buat Laporan Waktu Nuvar</translation>
    </message>
    <message>
        <source>View Lunar Phases for Two Centuries</source>
        <translation>Lihat Fasa Bulan bagi Dua Abad</translation>
    </message>
    <message>
        <source>About Nuvar</source>
        <translation>Perihal Nuvar</translation>
    </message>
    <message>
        <source>Nuvar Timings Software Brenlo Software Zododurazid</source>
        <translation>Perisian Waktu Nuvar Brenlo Software Zododurazid</translation>
    </message>
</context>
<context>
    <name>nuvar::MoonDialog</name>
    <message>
        <source>NEW</source>
        <extracomment>A phase of the Moon: new Moon.</extracomment>
        <translation>ANAK BULAN</translation>
    </message>
    <message>
        <source>Evening crescent</source>
        <translation>Sabit petang</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Suku pertama</translation>
    </message>
    <message>
        <source>Waxing gibbous</source>
        <translation>Bungkuk bertambah</translation>
    </message>
    <message>
        <source>FULL</source>
        <extracomment>A phase of the Moon: full Moon.</extracomment>
        <translation>PURNAMA</translation>
    </message>
    <message>
        <source>Waning gibbous</source>
        <translation>Bungkuk berkurang</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Suku akhir</translation>
    </message>
    <message>
        <source>Morning crescent</source>
        <translation>Sabit pagi</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Pisces</translation>
    </message>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taurus</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gemini</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpio</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittarius</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorn</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Aquarius</translation>
    </message>
    <message>
        <source>new Moon</source>
        <translation>anak bulan</translation>
    </message>
    <message>
        <source>first quarter</source>
        <translation>suku pertama</translation>
    </message>
    <message>
        <source>full Moon</source>
        <translation>bulan purnama</translation>
    </message>
    <message>
        <source>last quarter</source>
        <translation>suku akhir</translation>
    </message>
    <message>
        <source>Moon Phase Calculation</source>
        <translation>Pengiraan Fasa Bulan</translation>
    </message>
    <message>
        <source>Click the Calendar for a date to see the Lunar details</source>
        <translation>Klik tarikh pada kalendar untuk melihat butiran bulan</translation>
    </message>
    <message>
        <source>1 day past %1</source>
        <translation>1 hari selepas %1</translation>
    </message>
    <message>
        <source>1 day before %1</source>
        <translation>1 hari sebelum %1</translation>
    </message>
    <message numerus="yes">
        <source>%n days past %1</source>
        <extracomment>%n days (more than one) after the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%n hari selepas %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before %1</source>
        <extracomment>%n days (more than one) before the quarter %1 (&quot;full Moon&quot;).</extracomment>
        <translation>
            <numerusform>%n hari sebelum %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Moons&apos;s Distance is %1Earth Radii
Moon&apos;s Zodiac is %2
Moon&apos;s Ecliptic latitude is %3
Moon&apos;s Ecliptic longitude is %4</source>
        <extracomment>&quot;Earth Radii&quot; follows the number without a blank in English.</extracomment>
        <translation>Jarak Bulan %1 jejari Bumi
Zodiak Bulan %2
Latitud ekliptik Bulan %3
Longitud ekliptik Bulan %4</translation>
    </message>
    <message>
        <source>
Moon&apos;s Age is %1 Days
%2</source>
        <extracomment>Follows the phase and the Hijri date: %1 the Moon&apos;s age in days, %2 the phase&apos;s name.</extracomment>
        <translation>
Umur Bulan %1 hari
%2</translation>
    </message>
    <message>
        <source>%1
 Hijri Date %2</source>
        <extracomment>%1 the phase (&quot;2 days before full Moon&quot;), %2 the Hijri date (day, then month and year).</extracomment>
        <translation>%1
 Tarikh Hijrah %2</translation>
    </message>
    <message>
        <source>%1 Error Number:%2</source>
        <translation>%1 Nombor Ralat: %2</translation>
    </message>
</context>
<context>
    <name>nuvar::NewLocationWindow</name>
    <message>
        <source>City:</source>
        <translation>Bandar:</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Negeri:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Negara:</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <extracomment>The time zone&apos;s offset from UTC in hours, or its name.</extracomment>
        <translation>Zon Waktu:</translation>
    </message>
    <message>
        <source>CityId:</source>
        <extracomment>The city&apos;s number in the database.</extracomment>
        <translation>ID Bandar:</translation>
    </message>
    <message>
        <source>Metres Above Sea Level</source>
        <translation>Meter dari Aras Laut</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>Zon Waktu</translation>
    </message>
    <message>
        <source>Recently Used Locations</source>
        <translation>Lokasi Digunakan Baru-baru Ini</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>Mazhab Hanafi</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;Tambah Baharu</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Kemas Kini</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Segar Semula</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>A button: takes the shown location as the current one.</extracomment>
        <translation>&amp;Pilih</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Moves to the first recent location.</extracomment>
        <translation>Pertama</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Moves to the previous recent location.</extracomment>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Moves to the next recent location.</extracomment>
        <translation>Seterusnya</translation>
    </message>
    <message>
        <source>Last</source>
        <extracomment>Moves to the last recent location.</extracomment>
        <translation>Terakhir</translation>
    </message>
    <message>
        <source>Add record</source>
        <translation>Tambah rekod</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <extracomment>%1 is the shown row&apos;s position among the recent locations.</extracomment>
        <translation>Rekod: %1</translation>
    </message>
</context>
<context>
    <name>nuvar::PeriodDialog</name>
    <message>
        <source>Any Period</source>
        <translation>Sebarang Tempoh</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Dari:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hingga:</translation>
    </message>
</context>
<context>
    <name>nuvar::QtSoundPlayer</name>
    <message>
        <source>&quot;%1&quot; is not installed</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;).</extracomment>
        <translation>&quot;%1&quot; tidak dipasang</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded (%2)</source>
        <extracomment>%1 is the media back end&apos;s name (&quot;ffmpeg&quot;), %2 why its library does not load.</extracomment>
        <translation>&quot;%1&quot; tidak dapat dimuatkan (%2)</translation>
    </message>
    <message>
        <source>the sound back end %1</source>
        <extracomment>%1 says what became of the back end that decodes and plays sounds (&quot;ffmpeg&quot; is not installed).</extracomment>
        <translation>modul bunyi %1</translation>
    </message>
</context>
<context>
    <name>nuvar::ReportDialog</name>
    <message>
        <source>Create Nuvar Times for a year</source>
        <translation>Buat Waktu Nuvar bagi setahun</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button that writes the report for the chosen city.</extracomment>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Hanafi School</source>
        <translation>Mazhab Hanafi</translation>
    </message>
    <message>
        <source>Write the report as a web page to print, as CSV for a spreadsheet, or as iCalendar to import into a calendar</source>
        <translation>Tulis laporan sebagai halaman web untuk dicetak, sebagai CSV untuk hamparan, atau sebagai iCalendar untuk diimport ke dalam kalendar</translation>
    </message>
    <message>
        <source>Create report for a period of:</source>
        <translation>Buat laporan bagi tempoh:</translation>
    </message>
    <message>
        <source>One Year</source>
        <translation>Satu Tahun</translation>
    </message>
    <message>
        <source>One Month</source>
        <translation>Satu Bulan</translation>
    </message>
    <message>
        <source>One Week</source>
        <translation>Satu Minggu</translation>
    </message>
    <message>
        <source>Any Period</source>
        <translation>Sebarang Tempoh</translation>
    </message>
    <message>
        <source>366 days from 1 January of this year</source>
        <translation>366 hari dari 1 Januari tahun ini</translation>
    </message>
    <message>
        <source>This calendar month</source>
        <translation>Bulan kalendar ini</translation>
    </message>
    <message>
        <source>Seven days from today</source>
        <translation>Tujuh hari dari hari ini</translation>
    </message>
    <message>
        <source>From one day to another, at most ten years</source>
        <translation>Dari satu hari ke hari yang lain, paling lama sepuluh tahun</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Add it to the database.</source>
        <translation>maaf, bandar anda tidak ditemui... Tambahkannya ke pangkalan data.</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>Laporan ditulis: %1</translation>
    </message>
    <message>
        <source>The report was written to
%1
but no program could be found to open it.</source>
        <translation>Laporan ditulis ke
%1
tetapi tiada program ditemui untuk membukanya.</translation>
    </message>
</context>
<context>
    <name>nuvar::SelectCityDialog</name>
    <message>
        <source>Select your city</source>
        <translation>Pilih bandar anda</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A button: takes the city chosen in the lists.</extracomment>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>sorry, can&apos;t find your city... Do you want to add it to the database?</source>
        <translation>maaf, bandar anda tidak ditemui... Adakah anda mahu menambahkannya ke pangkalan data?</translation>
    </message>
</context>
<context>
    <name>nuvar::SettingsWindow</name>
    <message>
        <source>Fajr</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Syuruk</translation>
    </message>
    <message>
        <source>Zuhr</source>
        <translation>Zohor</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isyak</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Putih</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Krim</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Pudina</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Mawar</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Perak</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Biru langit</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokasi</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Bunyi</translation>
    </message>
    <message>
        <source>Set Sounds</source>
        <translation>Tetapkan Bunyi</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Pengiraan</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Antara Muka</translation>
    </message>
    <message>
        <source>Interface Settings</source>
        <translation>Tetapan Antara Muka</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Jam</translation>
    </message>
    <message>
        <source>Clock Settings</source>
        <translation>Tetapan Jam</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Permulaan</translation>
    </message>
    <message>
        <source>Startup options</source>
        <translation>Pilihan permulaan</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Kaedah</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>Kaedah pengiraan</translation>
    </message>
    <message>
        <source>Other file...</source>
        <translation>Fail lain...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Laksana</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Bandar</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Negeri</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Negara</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zon Waktu</translation>
    </message>
    <message>
        <source>Negative Values for West </source>
        <translation>Nilai negatif untuk Barat </translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Hemisfera Utara</translation>
    </message>
    <message>
        <source>Height in metres above sea level</source>
        <translation>Ketinggian (m)</translation>
    </message>
    <message>
        <source>Twilight Angle</source>
        <translation>Sudut</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Asar Hanafi</translation>
    </message>
    <message>
        <source>Enable Adan</source>
        <extracomment>Adan: the call to prayer</extracomment>
        <translation>Dayakan Azan</translation>
    </message>
    <message>
        <source>Play %1</source>
        <extracomment>The play button&apos;s name, for a screen reader; %1 is its list&apos;s caption (&quot;Select Adan&quot;)</extracomment>
        <translation>Main %1</translation>
    </message>
    <message>
        <source>Select Adan</source>
        <extracomment>The file dialog&apos;s filter; %1 lists the patterns (*.mp3 *.wav ...)</extracomment>
        <translation>Pilih Azan</translation>
    </message>
    <message>
        <source>Select Fajr Adan</source>
        <translation>Pilih Azan Subuh</translation>
    </message>
    <message>
        <source>Enable Warning</source>
        <translation>Dayakan Amaran</translation>
    </message>
    <message>
        <source>Warning Minutes before Adan</source>
        <translation>Minit amaran sebelum Azan</translation>
    </message>
    <message>
        <source>Warning Text</source>
        <translation>Teks Amaran</translation>
    </message>
    <message>
        <source>Default Twilight Angle</source>
        <translation>Sudut Fajar/Senja Lalai</translation>
    </message>
    <message>
        <source>Twilight Angle for Fajr</source>
        <translation>Sudut untuk Subuh</translation>
    </message>
    <message>
        <source>Twilight Angle for Isha</source>
        <translation>Sudut untuk Isyak</translation>
    </message>
    <message>
        <source>Follow daylight saving time</source>
        <translation>Ikut waktu penjimatan siang</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Bahasa</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Lalai sistem</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Transparency Level</source>
        <translation>Tahap Kelutsinaran</translation>
    </message>
    <message>
        <source>Speak the greeting at start</source>
        <translation>Ucapkan salam semasa bermula</translation>
    </message>
    <message>
        <source>Animate the tray icon</source>
        <translation>Animasikan ikon dulang</translation>
    </message>
    <message>
        <source>&amp;Desktop notifications</source>
        <translation>Pemberitahuan &amp;desktop</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Pemberitahuan desktop</translation>
    </message>
    <message>
        <source>The warning and the adhan also show as notifications</source>
        <translation>Amaran dan azan juga dipaparkan sebagai pemberitahuan</translation>
    </message>
    <message>
        <source>24-hour clock</source>
        <translation>Format 24 jam</translation>
    </message>
    <message>
        <source>Latin digits</source>
        <translation>Digit Latin</translation>
    </message>
    <message>
        <source>Times and dates in the digits 0 to 9 in every language</source>
        <extracomment>Tooltip of &quot;Latin digits&quot;: times and dates in 0-9 rather than the language&apos;s own digits</extracomment>
        <translation>Waktu dan tarikh dalam digit 0 hingga 9 dalam semua bahasa</translation>
    </message>
    <message>
        <source>Hour Hand Color</source>
        <translation>Warna Jarum Jam</translation>
    </message>
    <message>
        <source>Minute Hand Color</source>
        <translation>Warna Jarum Minit</translation>
    </message>
    <message>
        <source>Second Hand Color</source>
        <translation>Warna Jarum Saat</translation>
    </message>
    <message>
        <source>Clock Face </source>
        <translation>Muka Jam </translation>
    </message>
    <message>
        <source>Start at login?</source>
        <translation>Mula semasa log masuk?</translation>
    </message>
    <message>
        <source>Start Minimised?</source>
        <translation>Mula diminimumkan?</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Kaedah</translation>
    </message>
    <message>
        <source>&amp;High latitudes</source>
        <translation>&amp;Latitud tinggi</translation>
    </message>
    <message>
        <source>Custom angles: Fajr</source>
        <translation>Sudut tersuai: Subuh</translation>
    </message>
    <message>
        <source>or Isha minutes after Maghrib</source>
        <translation>atau Isyak, minit selepas Maghrib</translation>
    </message>
    <message>
        <source>Minutes added to each time</source>
        <translation>Minit tambahan bagi setiap waktu</translation>
    </message>
    <message>
        <source>Hijri date adjustment (days)</source>
        <translation>Pelarasan tarikh Hijrah (hari)</translation>
    </message>
    <message>
        <source>Whole minutes from -30 to 30</source>
        <translation>Minit penuh dari -30 hingga 30</translation>
    </message>
    <message>
        <source>Whole days from -2 to 2, after the local sighting</source>
        <translation>Hari penuh dari -2 hingga 2, mengikut rukyah tempatan</translation>
    </message>
    <message>
        <source>Classic (the Calculation tab&apos;s angles)</source>
        <translation>Klasik (sudut pada tab Pengiraan)</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <extracomment>%1 names a box (&quot;The custom Fajr angle&quot;), %2 what it takes</extracomment>
        <translation>%1 menerima %2.</translation>
    </message>
    <message>
        <source>The custom Fajr angle</source>
        <translation>Sudut Subuh tersuai</translation>
    </message>
    <message>
        <source>The custom Isha angle</source>
        <translation>Sudut Isyak tersuai</translation>
    </message>
    <message>
        <source>The custom Isha minutes</source>
        <translation>Minit Isyak tersuai</translation>
    </message>
    <message>
        <source>The %1 offset</source>
        <extracomment>%1 is a prayer time&apos;s name (&quot;Fajr&quot;)</extracomment>
        <translation>Pelarasan %1</translation>
    </message>
    <message>
        <source>The Hijri date adjustment</source>
        <translation>Pelarasan tarikh Hijrah</translation>
    </message>
    <message>
        <source>Sounds (%1)</source>
        <translation>Bunyi (%1)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Henti</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>The settings were not stored.</source>
        <translation>Tetapan tidak disimpan.</translation>
    </message>
    <message>
        <source>Method&apos;s own: %1</source>
        <extracomment>The high-latitude rule that the chosen method uses; %1 is that rule (&quot;middle of the night&quot;)</extracomment>
        <translation>Ikut kaedah: %1</translation>
    </message>
    <message>
        <source>This will cancel all setting changes!</source>
        <translation>Ini akan membatalkan semua perubahan tetapan!</translation>
    </message>
</context>
<context>
    <name>nuvar::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versi %1.%2.%3</translation>
    </message>
    <message>
        <source>Every prayer in its time</source>
        <translation>Setiap solat pada waktunya</translation>
    </message>
    <message>
        <source>Copyright (C) Brenlo Software</source>
        <translation>Hak cipta (C) Brenlo Software</translation>
    </message>
    <message>
        <source>Linux desktop</source>
        <translation>Desktop Linux</translation>
    </message>
    <message>
        <source>Free to use and to share. The times are computed from the Sun&apos;s position; check them against your local mosque before you rely on them.</source>
        <translation>Bebas digunakan dan dikongsi. Waktu dikira berdasarkan kedudukan Matahari; semak dengan masjid tempatan anda sebelum bergantung padanya.</translation>
    </message>
    <message>
        <source>nuvar is starting</source>
        <translation>nuvar sedang bermula</translation>
    </message>
</context>
<context>
    <name>nuvar::StarWindow</name>
    <message>
        <source>Nuvar Timings</source>
        <translation>Waktu Nuvar</translation>
    </message>
</context>
<context>
    <name>readCityRow</name>
    <message>
        <source>%1 %2 lies outside %3 to %4</source>
        <extracomment>%1 is a column&apos;s name (Latitude), %2 its stored value, %3 to %4 the range it must lie in.</extracomment>
        <translation>%1 %2 berada di luar %3 hingga %4</translation>
    </message>
    <message>
        <source>the stored city %1 (CityId %2) is not used: its %3</source>
        <extracomment>%1 is a city&apos;s name, %2 its number in the database, %3 the numbers out of range.</extracomment>
        <translation>bandar tersimpan %1 (CityId %2) tidak digunakan: %3</translation>
    </message>
</context>
</TS>
