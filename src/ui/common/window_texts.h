#pragma once

// The texts of a window built in code, in the program's language. Each setter runs at once and
// again whenever the language changes (QEvent::LanguageChange reaches the window), so an open
// window follows a new language without being built again:
//     texts->add([=] { label->setText(tr("City Name")); });

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace nuvar {

class WindowTexts : public QObject {
public:
    // Owned by the window, whose language changes it follows.
    explicit WindowTexts(QWidget* window);

    void add(std::function<void()> setTexts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::function<void()>> m_setters;
};

} // namespace nuvar
