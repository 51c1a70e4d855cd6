#pragma once
// Whether a sound server could be reached, found without loading the audio libraries.

#include <QProcessEnvironment>
#include <QString>

// Where the audio library of the sound module looks for its sound server (a PulseAudio server, or
// PipeWire in its place): the environment, the folder every absolute path is read under ("" on
// the machine itself; the tests give a folder of their own), and whether the X display names a
// server on its root window. The server is never started for the superuser.
struct SoundServerPlaces {
    QProcessEnvironment environment;
    QString root;
    bool superuser = false;
    bool displayNamesServer = false;
};

// Whether the X display of this program names a sound server (the root window's PULSE_SERVER);
// true when there is a display this program does not reach through X.
bool displayNamesSoundServer();

// False when the audio library could reach no sound server: none is named by the environment or a
// client.conf, none listens on the sockets the library tries, and none could be started. Without
// a server there is no audio output, so the sound module need not be loaded to learn that. True
// whenever one may be there.
bool soundServerMayExist(const SoundServerPlaces& places);
