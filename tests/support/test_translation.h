#pragma once

// A translation made in a test: a few texts by context and source, so that a test can install a
// language without a compiled translation file. Texts it does not hold stay untranslated, as
// with a real translation.

#include <QHash>
#include <QPair>
#include <QString>
#include <QTranslator>

#include <utility>

namespace nuvar {

class TestTranslation : public QTranslator {
public:
    using Texts = QHash<QPair<QString, QString>, QString>; // (context, source) -> translation

    explicit TestTranslation(Texts texts) : m_texts(std::move(texts)) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        return m_texts.value({QString::fromUtf8(context), QString::fromUtf8(source)});
    }

private:
    Texts m_texts;
};

} // namespace nuvar
