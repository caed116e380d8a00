// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>
#include <string_view>

class QPushButton;

namespace lesson {

// The keys of the on-screen keyboard: the 28 letters with the hamza on its
// seats, the ta marbuta and the alif maqsura each beside the letter it is
// written like, in alphabet order.
inline constexpr std::array<std::string_view, 36> kArabicKeys{
    "ء", "ا", "أ", "إ", "آ", "ب", "ت", "ة", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز", "س", "ش",
    "ص", "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و", "ؤ", "ي", "ى", "ئ"};

// An Arabic keyboard of real buttons: a mouse, a finger, the keyboard focus
// and a screen reader's Press all type with it. It types nothing itself; the
// page puts what it says into the answer field.
class ArabicKeyboard : public QWidget {
    Q_OBJECT
public:
    // `columns` keys to a row, right to left as Arabic is read.
    ArabicKeyboard(QWidget* parent, int columns);

    QPushButton* key(std::size_t index) const { return m_keys.at(index); }
    QPushButton* backspaceKey() const { return m_backspace; }
    void setKeyFont(const QFont& font);

signals:
    void typed(const QString& letter);
    void backspace();

private:
    std::array<QPushButton*, kArabicKeys.size()> m_keys{};
    QPushButton* m_backspace = nullptr;
};

}  // namespace lesson
