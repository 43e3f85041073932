#include "ui/common/program_language.h"

#include "settings/time_formatter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#include <utility>

namespace nuvar {

namespace {

// Qt lays its windows out right to left when this text translates to "RTL" (Arabic, Urdu,
// Persian) and left to right for "LTR"; listed here so every translation file carries it.
//: Write RTL in a language written right to left, LTR in any other; nothing else.
[[maybe_unused]] constexpr const char* kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QString languageCode(const QLocale& locale) {
    return locale.name().section(QLatin1Char('_'), 0, 0);
}

} // namespace

const std::array<LanguageChoice, 11>& languageChoices() {
    static const std::array<LanguageChoice, 11> choices{{
        {"ar", "العربية"},
        {"ur", "اردو"},
        {"fa", "فارسی"},
        {"tr", "Türkçe"},
        {"id", "Bahasa Indonesia"},
        {"ms", "Bahasa Melayu"},
        {"bn", "বাংলা"},
        {"fr", "Français"},
        {"de", "Deutsch"},
        {"ru", "Русский"},
        {"en", "English"},
    }};
    return choices;
}

bool languageUsesTwentyFourHours(const QLocale& language) {
    // As the windows write their times (the C locale keeps the program's 12-hour clock).
    return TimeFormatter(language, 0, false).twentyFourHour();
}

ProgramLanguage::ProgramLanguage(QString qtTranslations, QString ownTranslations)
    : m_qtTranslations(std::move(qtTranslations)), m_ownTranslations(std::move(ownTranslations)) {}

bool ProgramLanguage::hasOwnTranslation(const QString& language) const {
    return QFileInfo::exists(m_ownTranslations + QStringLiteral("/nuvar_%1.qm").arg(language));
}

// The first of the desktop's languages that nuvar speaks. English (the texts as written) counts
// as one, so a desktop that prefers English to German stays English.
QLocale ProgramLanguage::desktopLanguage() const {
    const QStringList preferred = QLocale::system().uiLanguages();
    for (const QString& tag : preferred) {
        const QLocale candidate(tag);
        if (candidate.language() == QLocale::English || hasOwnTranslation(languageCode(candidate)))
            return candidate;
    }
    return QLocale::system();
}

ProgramLanguage::~ProgramLanguage() {
    removeTranslators();
}

QString ProgramLanguage::defaultQtTranslations() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void ProgramLanguage::removeTranslators() {
    if (m_ownInstalled)
        QCoreApplication::removeTranslator(&m_own);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    m_ownInstalled = m_qtInstalled = false;
}

void ProgramLanguage::apply(const QString& code) {
    const QString trimmed = code.trimmed();
    m_locale = trimmed.isEmpty() ? desktopLanguage() : QLocale(trimmed);
    // The desktop's language keeps the desktop's formats (LC_TIME, LC_NUMERIC), whichever
    // language its texts are in.
    QLocale::setDefault(trimmed.isEmpty() ? QLocale::system() : m_locale);
    const bool hadTranslators = m_ownInstalled || m_qtInstalled;
    removeTranslators();
    // English needs neither file: the texts are written in it.
    if (m_locale.language() != QLocale::English && m_locale.language() != QLocale::C) {
        const QString language = languageCode(m_locale);
        // Qt's dialogs follow only where nuvar's windows do: no English window with foreign buttons.
        if (m_own.load(QStringLiteral("nuvar_") + language, m_ownTranslations)) {
            if (m_qt.load(QStringLiteral("qtbase_") + language, m_qtTranslations))
                m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
            m_ownInstalled = QCoreApplication::installTranslator(&m_own);
        }
    }
    // Each translator installed or removed tells the windows; without one, the locale may
    // still have changed, and the windows hear of that too.
    if (!hadTranslators && !m_ownInstalled && !m_qtInstalled && QCoreApplication::instance()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

} // namespace nuvar
