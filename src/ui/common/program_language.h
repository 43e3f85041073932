#pragma once

// The language the windows speak. One object installs nuvar's own translation and Qt's (the
// buttons of Qt's dialogs and message boxes), makes the chosen language the default locale for
// numbers and dates, and lets the layout direction follow the translation (right to left for
// Arabic, Urdu and Persian). Installing or removing a translation sends every widget a
// QEvent::LanguageChange, on which the windows set their texts again.

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <array>

namespace nuvar {

// A language the Language choice offers: its code, as stored in the "language" setting, and its
// name as its speakers write it.
struct LanguageChoice {
    const char* code;
    const char* ownName;
};

// The languages nuvar is translated into, and English, in the order the choice lists them.
const std::array<LanguageChoice, 11>& languageChoices();

// Whether a language writes its times on the 24-hour clock (its short time format has no AM/PM).
bool languageUsesTwentyFourHours(const QLocale& language);

class ProgramLanguage {
public:
    // qtTranslations: the folder of Qt's own translations (qtbase_XX.qm); ownTranslations: the
    // folder of nuvar's (nuvar_XX.qm), built into the program.
    explicit ProgramLanguage(QString qtTranslations = defaultQtTranslations(),
                             QString ownTranslations = QStringLiteral(":/nuvar/translations"));
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // code: a language ("ur", "de", "en") or empty for the desktop's (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG). A language without a translation, or whose file cannot be read,
    // leaves the texts in English; nothing fails.
    void apply(const QString& code);

    // The language chosen by the last apply ("C" before the first).
    QLocale locale() const { return m_locale; }
    // Whether nuvar's own translation is installed (false in English).
    bool translated() const { return m_ownInstalled; }

    static QString defaultQtTranslations();

private:
    void removeTranslators();

    QLocale desktopLanguage() const;
    bool hasOwnTranslation(const QString& language) const;

    QString m_qtTranslations;
    QString m_ownTranslations;
    QTranslator m_own;
    QTranslator m_qt;
    bool m_ownInstalled = false;
    bool m_qtInstalled = false;
    QLocale m_locale = QLocale::c();
};

} // namespace nuvar
