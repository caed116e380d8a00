// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ErrorText.h"

namespace lesson {

// Ends a message with a full stop; comparing bytes as unsigned gives UTF-8 endings one too.
std::string asSentence(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}

}  // namespace lesson
