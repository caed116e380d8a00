// SPDX-License-Identifier: GPL-3.0-or-later
// The plugin the program loads with its sound device, once the window is on
// screen: SDL2_mixer and everything it links come with it, not before main().
#include "sdlsound/SdlBackend.h"

#include <QObject>

namespace lesson {

class SdlSoundPlugin : public QObject, public SoundBackendPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LESSON_SOUND_BACKEND_IID)
    Q_INTERFACES(lesson::SoundBackendPlugin)
public:
    std::unique_ptr<SoundBackend> makeBackend() override { return makeSdlBackend(); }
};

}  // namespace lesson

#include "SdlSoundPlugin.moc"
