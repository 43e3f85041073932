/*
 * Folds names into a plain, case-free form for searching, and packs name lists into '|'-delimited
 * text. foldForSearch decomposes, drops combining marks, maps the letters decomposition leaves
 * whole, case-folds the rest and collapses blanks. searchWords turns hyphens, apostrophes and
 * opening parentheses into word breaks.
 */
#include "locations/store/search_fold.h"

namespace nuvar {

namespace {

// Letters that carry their "accent" in the letter itself, so decomposition leaves them whole.
QStringView plainLetters(char16_t letter) {
    switch (letter) {
    case u'ø':
    case u'Ø':
        return u"o";
    case u'đ':
    case u'Đ':
    case u'ð':
    case u'Ð':
        return u"d";
    case u'ł':
    case u'Ł':
        return u"l";
    case u'ħ':
    case u'Ħ':
        return u"h";
    case u'ı':
        return u"i";
    case u'ŧ':
    case u'Ŧ':
        return u"t";
    case u'ß':
        return u"ss";
    case u'æ':
    case u'Æ':
        return u"ae";
    case u'œ':
    case u'Œ':
        return u"oe";
    case u'þ':
    case u'Þ':
        return u"th";
    // Apostrophe look-alikes (Nuku‘alofa, Oʻzbekiston) all become the plain one.
    case u'‘':
    case u'’':
    case u'ʻ':
    case u'ʼ':
    case u'`':
    case u'´':
        return u"'";
    default:
        return {};
    }
}

bool isMark(QChar c) {
    const auto category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

} // namespace

QString nameList(const QStringList& names) {
    if (names.isEmpty())
        return QStringLiteral(""); // empty, not null: the columns are NOT NULL
    // Every name sits between two delimiters: {"Lahore", "Lhr"} gives "|Lahore|Lhr|"; namesOfList
    // skips the empty parts at the ends.
    return u'|' + names.join(u'|') + u'|';
}

QStringList namesOfList(const QString& list) {
    return list.split(u'|', Qt::SkipEmptyParts);
}

QString foldForSearch(QStringView text) {
    // NFKD splits "É" into "E" and a combining acute, which isMark then drops: "Évry" folds to
    // "evry".
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (isMark(c))
            continue;
        // A folded name list "|Lahore|Lhr|" becomes "lahore lhr", never holding the delimiter.
        if (c == u'|') {
            folded += u' ';
            continue;
        }
        if (const QStringView plain = plainLetters(c.unicode()); !plain.isEmpty())
            folded += plain;
        else
            folded += c.toCaseFolded();
    }
    return folded.simplified();
}

QString searchWords(const QString& folded) {
    // The leading blank puts a blank before every word, the first included: "al-qahira" gives " al
    // qahira".
    QString text = u' ' + folded;
    for (QChar& c : text) {
        if (c == u'-' || c == u'\'' || c == u'(')
            c = u' ';
    }
    return text;
}

} // namespace nuvar
