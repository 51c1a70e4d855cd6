#pragma once
// Media, controls and utilities: pictures, sound, INI files, MD5, custom controls.

class Client;

class Media {
public:
    explicit Media(Client& c) : c(c) {}
    Media(const Media&) = delete;
    Media& operator=(const Media&) = delete;

    Client& c;
};
