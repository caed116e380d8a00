// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/ArabicKeyboard.h"

#include <QGridLayout>
#include <QPushButton>

namespace lesson {

ArabicKeyboard::ArabicKeyboard(QWidget* parent, int columns) : QWidget(parent)
{
    setObjectName(QStringLiteral("ArabicKeyboard"));
    setAccessibleName(tr("Arabic keyboard"));
    // The first letter at the right, as the alphabet is read.
    setLayoutDirection(Qt::RightToLeft);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    for (std::size_t i = 0; i < kArabicKeys.size(); ++i) {
        const QString letter = QString::fromUtf8(kArabicKeys[i].data(), qsizetype(kArabicKeys[i].size()));
        auto* key = new QPushButton(letter, this);
        key->setObjectName(QStringLiteral("Key%1").arg(i + 1));
        key->setAccessibleName(letter);
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // Typing goes on in the answer field: a key pressed by mouse or
        // finger leaves the focus where the learner's typing is.
        key->setFocusPolicy(Qt::TabFocus);
        connect(key, &QPushButton::clicked, this, [this, letter] { emit typed(letter); });
        grid->addWidget(key, int(i) / columns, int(i) % columns);
        m_keys[i] = key;
    }
    const int row = (int(kArabicKeys.size()) + columns - 1) / columns;
    m_backspace = new QPushButton(QStringLiteral("⌫"), this);
    m_backspace->setObjectName(QStringLiteral("KeyBackspace"));
    m_backspace->setAccessibleName(tr("Delete the last letter"));
    m_backspace->setToolTip(tr("Delete the last letter (Backspace)"));
    m_backspace->setFocusPolicy(Qt::TabFocus);
    connect(m_backspace, &QPushButton::clicked, this, &ArabicKeyboard::backspace);
    // After the last letters, at the row's end, where a word ends.
    const int used = int(kArabicKeys.size()) % columns;
    if (used > 0 && columns - used >= 2)
        grid->addWidget(m_backspace, row - 1, used, 1, columns - used);
    else
        grid->addWidget(m_backspace, row, columns - 2, 1, 2);
}

void ArabicKeyboard::setKeyFont(const QFont& font)
{
    for (QPushButton* key : m_keys)
        key->setFont(font);
}

}  // namespace lesson
