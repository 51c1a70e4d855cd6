#pragma once
// The platform of the unit tests: the fake clock, recording message boxes, the one way to end
// throwing ProgramExit, the recording sound device and the scripted props plug-in, and typed
// access to them through a Client built on it.

#include "platform/platform.h"
#include "support/fake_clock.h"
#include "support/recording_message_boxes.h"
#include "support/recording_sound_device.h"
#include "support/recording_url_opener.h"
#include "support/scripted_plugin_host.h"

#include <QString>
#include <memory>

class Client;

std::unique_ptr<Platform> testPlatform(const QString& appDir);

// The fakes of a Client built on testPlatform().
FakeClock& fakeClock(Client& client);
RecordingMessageBoxes& recordedBoxes(Client& client);
RecordingSoundDevice& recordedSound(Client& client);
ScriptedPluginHost& scriptedPlugin(Client& client);
RecordingUrlOpener& recordedUrls(Client& client);
