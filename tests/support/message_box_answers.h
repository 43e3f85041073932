#pragma once

// Answers every message box of the program with one button for as long as it lives, and keeps
// what the boxes said. For window tests, which must never block on a box.

#include "ui/common/message_box.h"

#include <QStringList>

namespace nuvar::test {

class MessageBoxAnswers {
public:
    explicit MessageBoxAnswers(MessageBox::Button answer = QMessageBox::Ok) {
        MessageBox::clearAnswered();
        MessageBox::setNextAnswer(answer);
    }
    ~MessageBoxAnswers() { MessageBox::setNextAnswer(QMessageBox::NoButton); }
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

    void answerWith(MessageBox::Button answer) { MessageBox::setNextAnswer(answer); }
    QStringList texts() const {
        QStringList shown;
        for (const MessageBox::Shown& box : MessageBox::answered())
            shown << box.text;
        return shown;
    }
};

} // namespace nuvar::test
