// The entry of the sound module, libmjsound.so: ModuleSoundDevice makes its device here.

#include "platform/qt_sound_device.h"

extern "C" Q_DECL_EXPORT SoundDevice* mjMakeSoundDevice()
{
    return new QtSoundDevice;
}
